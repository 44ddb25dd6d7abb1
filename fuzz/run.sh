#!/usr/bin/env bash
# Runs every fuzz target for a bounded time on its seed corpus.
#   fuzz/run.sh BUILD_DIR SECONDS [grow]
# The targets are those BUILD_DIR/fuzz/fuzzers.txt names (fuzz/CMakeLists.txt
# writes it). With "grow", new finds are merged into fuzz/corpus/<target>;
# otherwise the committed corpus is only read (the runs work on a scratch
# copy). A run that finds a fault prints its whole report and stops; the
# input that caused it is kept in BUILD_DIR/fuzz/ as <target>-crash-... .
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
grow=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
list=$build/fuzz/fuzzers.txt
[ -f "$list" ] || { echo "$list is missing: configure BUILD_DIR with the fuzz preset" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
while IFS= read -r target; do
  [ -n "$target" ] || continue
  corpus="$here/corpus/$target"
  mkdir -p "$corpus" "$scratch/$target"
  echo "== $target: ${seconds}s"
  log="$scratch/$target.log"
  if ! (cd "$scratch" && "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz/$target-" \
    "$scratch/$target" "$corpus" </dev/null >"$log" 2>&1); then
    cat "$log"
    exit 1
  fi
  # A clean run's last lines are its final figures.
  tail -n 4 "$log"
  if [ "$grow" = grow ]; then
    "$build/fuzz/$target" -merge=1 "$corpus" "$scratch/$target" </dev/null >/dev/null 2>&1
  fi
done <"$list"
