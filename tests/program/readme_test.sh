#!/usr/bin/env bash
# Runs every command of README.md, in order, on a copy of the source tree, so
# that the README cannot go stale.
#
# A command is a line that begins with "$ " inside a fenced block tagged sh
# (the fence at the start of the line). The lines after it, up to the next
# command or the end of the block, are its standard output, compared exactly;
# a command with no lines after it is only run. Each command must succeed.
# Commands get empty standard input (so `make run` runs a batch of nothing),
# LANG=C.UTF-8 and a scratch HOME.
#   readme_test.sh SOURCE_DIR SCRATCH_DIR
set -uo pipefail
source_dir=$1
scratch=$2

# Commands not run here, each with its reason. Anything else is run, also the
# slow ones (make fuzz takes its seconds from the environment below).
skip_reason() {
  case $1 in
    "make test"*) echo "the test suite itself, which runs this test: it would recurse" ;;
    sudo\ *) echo "changes the system; the package test installs into a scratch root" ;;
    "make release"* | "cd dist"*) echo "needs a git checkout, which the copy is not; make release-test runs it" ;;
    *) return 1 ;;
  esac
}

source "$(dirname "$0")/lib.sh"

rm -rf "$scratch"
tree=$scratch/tree
mkdir -p "$scratch/home"
copy_source_tree "$source_dir" "$tree"

run_env=(env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS -u DESTDIR
  -u LC_ALL -u LC_CTYPE HOME="$scratch/home" LANG=C.UTF-8 FUZZ_SECONDS=5 FUZZ_TEST_SECONDS=5)
commands=0
failures=0
expected=$scratch/expected
got=$scratch/got

# Runs the pending command, if any, and compares its output.
finish_command() {
  [ -n "${command-}" ] || return 0
  commands=$((commands + 1))
  local reason
  if reason=$(skip_reason "$command"); then
    echo "== skipped: $command ($reason)"
  else
    echo "== $command"
    local start=$SECONDS
    if ! (cd "$tree" && "${run_env[@]}" bash -c "$command" </dev/null >"$got"); then
      echo "FAIL: the command failed"
      cat "$got"
      failures=$((failures + 1))
    elif [ "$has_output" = 1 ] && ! diff -u "$expected" "$got" >"$scratch/diff"; then
      echo "FAIL: its output is not what the README shows"
      cat "$scratch/diff"
      failures=$((failures + 1))
    fi
    echo "   ($((SECONDS - start)) s)"
  fi
  command=
}

in_sh_block=0
in_other_block=0
command=
while IFS= read -r line || [ -n "$line" ]; do
  if [ "$in_sh_block" = 1 ]; then
    if [[ $line == '```'* ]]; then
      finish_command
      in_sh_block=0
    elif [[ $line == '$ '* ]]; then
      finish_command
      command=${line#\$ }
      has_output=0
      : >"$expected"
    elif [ -n "$command" ]; then
      printf '%s\n' "$line" >>"$expected"
      has_output=1
    fi
  elif [ "$in_other_block" = 1 ]; then
    [[ $line == '```'* ]] && in_other_block=0
  elif [[ $line =~ ^\`\`\`sh[[:space:]]*$ ]]; then
    in_sh_block=1
  elif [[ $line == '```'* ]]; then
    in_other_block=1
  fi
done <"$tree/README.md"

if [ "$commands" = 0 ]; then
  echo "FAIL: README.md has no commands in sh blocks"
  exit 1
fi
echo "$commands commands, $failures failed"
[ "$failures" = 0 ]
