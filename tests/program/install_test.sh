#!/usr/bin/env bash
# make install's script into a DESTDIR and PREFIX under a scratch folder:
# exactly the program, stripped, its manual page and its documents, the
# program runs from there, and the page is valid man(7), dated and carrying
# the version. Then make uninstall's leaves each root as it found it.
#   install_test.sh BUILD_DIR SCRATCH_DIR VERSION
set -euo pipefail
source "$(dirname "$0")/lib.sh"
scripts=$(cd "$(dirname "$0")/../../cmake" && pwd)
build_test_arguments "$@"
root=$scratch/root
under_root=/opt/longdiv
prefix=$root$under_root
mkdir "$root"
DESTDIR=$root "$scripts/install.sh" "$build" "$under_root" >"$scratch/install.log"

files=$(cd "$prefix" && find . ! -type d | sort)
expected=$'./bin/longdiv\n./share/doc/longdiv/changelog.gz\n./share/doc/longdiv/copyright'
expected+=$'\n./share/man/man1/longdiv.1.gz'
[ "$files" = "$expected" ] || fail "installed files:"$'\n'"$files"$'\n'"expected:"$'\n'"$expected"
[ -x "$prefix/bin/longdiv" ] || fail "bin/longdiv is not executable"
sections=$(readelf -S "$prefix/bin/longdiv")
for section in .debug_info .symtab .comment; do
  ! grep -qF " $section " <<<"$sections" || fail "bin/longdiv is not stripped: it keeps $section"
done

got=$("$prefix/bin/longdiv" --version)
[ "$got" = "longdiv $version változat" ] || fail "--version gave: $got"
got=$(printf '172:19\n' | "$prefix/bin/longdiv" | head -n 1)
[ "$got" = "172:19=9,052631578947368" ] || fail "batch run gave: $got"

page=$scratch/longdiv.1
zcat "$prefix/share/man/man1/longdiv.1.gz" >"$page"
grep -qE "^\.TH LONGDIV 1 \"[0-9]{4}-[0-9]{2}-[0-9]{2}\" \"longdiv $version\"" "$page" ||
  fail "the page's .TH lacks the date or version $version: $(grep '^\.TH' "$page")"
if command -v mandoc >/dev/null; then
  lint=$(mandoc -T lint "$page" 2>&1) || fail "mandoc -T lint:"$'\n'"$lint"
else
  echo "mandoc not found: the page is not linted"
fi
if command -v groff >/dev/null; then
  warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns about the page:"$'\n'"$warnings"
  text=$(groff -man -Tutf8 "$page" 2>/dev/null | sed 's/.\x08//g')
  # What the page must tell: the sections, and the limits. Justified lines
  # may stretch any space, so the phrases are looked for with single spaces.
  squeezed=$(tr -s ' ' <<<"$text")
  for needed in NAME SYNOPSIS KEYS 'BATCH USE' 'EXIT STATUS' LIMITS \
      '124' '1 to 32767' '1 to 15 decimal places' '126 characters'; do
    grep -qF -- "$needed" <<<"$squeezed" || fail "the rendered page lacks \"$needed\""
  done
  # Two spaces stand only where a sentence ends, before a capital: troff
  # takes a source line that ends in ".", "!" or "?" for a sentence's end.
  unfilled=$(groff -man -Tutf8 -dAD=l -rLL=1000n "$page" 2>/dev/null | sed 's/.\x08//g')
  doubled=$(grep -E '[^ ]  +[[:lower:]]' <<<"$unfilled" || true)
  [ -z "$doubled" ] || fail "two spaces within a sentence:"$'\n'"$doubled"
  environment=$(sed -n '/^ENVIRONMENT$/,/^[A-Z]/p' <<<"$text")
  for variable in LC_ALL LANG TERM; do
    grep -qw "$variable" <<<"$environment" || fail "ENVIRONMENT does not name $variable"
  done
  for status in 0 1 2 255; do
    grep -qE "^ +$status( |$)" <<<"$text" || fail "the page lists no exit status $status"
  done
else
  echo "groff not found: the page is not rendered"
fi
echo "installed: $(tr '\n' ' ' <<<"$files")"

"$scripts/uninstall.sh" "$build" >"$scratch/uninstall.log"
left=$(cd "$root" && find . -mindepth 1)
[ -z "$left" ] || fail "make uninstall left behind:"$'\n'"$left"

# Installed into a root that holds some of its folders already, once or
# twice: uninstalling leaves exactly what was there, the folders it found
# empty or not, and nothing that it made.
#   name|installs|what is there first, under the prefix (a trailing / is a folder)
cases=(
  "its bin/ there, empty|1|bin/"
  "share/ holding another's files|1|share/doc/other/notes share/man/"
  "installed twice|2|"
  "the prefix there|2|./"
)
n=0
for case in "${cases[@]}"; do
  IFS='|' read -r name installs paths <<<"$case"
  n=$((n + 1))
  top=$scratch/case$n
  mkdir -p "$top"
  for path in $paths; do
    if [[ $path == */ ]]; then
      mkdir -p "$top$under_root/$path"
    else
      mkdir -p "$(dirname "$top$under_root/$path")"
      echo kept >"$top$under_root/$path"
    fi
  done
  before=$(cd "$top" && find . | sort)
  for _ in $(seq "$installs"); do
    DESTDIR=$top "$scripts/install.sh" "$build" "$under_root" >>"$scratch/install.log"
  done
  "$scripts/uninstall.sh" "$build" >>"$scratch/uninstall.log"
  after=$(cd "$top" && find . | sort)
  [ "$before" = "$after" ] || fail "$name: after make uninstall"$'\n'"$after"$'\n'"expected:"$'\n'"$before"
done
