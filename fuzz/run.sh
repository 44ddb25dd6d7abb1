#!/usr/bin/env bash
# Runs every fuzz target for a bounded time on its seed corpus.
#   fuzz/run.sh BUILD_DIR SECONDS [grow]
# With "grow", new finds are merged into fuzz/corpus/<target>; otherwise the
# committed corpus is only read (the runs work on a scratch copy).
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
grow=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in fuzz_text_to_whole fuzz_key_input fuzz_calculator; do
  corpus="$here/corpus/$target"
  mkdir -p "$corpus" "$scratch/$target"
  echo "== $target: ${seconds}s"
  (cd "$scratch" && "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$scratch/$target" "$corpus" 2>&1 | tail -n 4)
  if [ "$grow" = grow ]; then
    "$build/fuzz/$target" -merge=1 "$corpus" "$scratch/$target" >/dev/null 2>&1
  fi
done
