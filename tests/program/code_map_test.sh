#!/usr/bin/env bash
# Holds docs/CODE-MAP.md to the tree: every file of src/ and tests/support/,
# and every script, style sheet, HTML page and template of web/, has its
# line there, and every file the map names exists. Each fault is named with
# the file's path, so the map can be put right from the message alone.
#   code_map_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
map=docs/CODE-MAP.md
cd "$source_dir" || exit 1
[ -f "$map" ] || { echo "FAIL: $map is missing"; exit 1; }

# A heading "## `FOLDER/`..." opens a folder; each entry "- `NAME`: ..."
# under it names FOLDER/NAME. Any other heading closes the folder.
listed() {
  awk '
    /^#+ `[^`]*\/`/ {
      match($0, /`[^`]*`/)
      folder = substr($0, RSTART + 1, RLENGTH - 2)
      next
    }
    /^#/ { folder = ""; next }
    folder != "" && /^- `[^`]+`/ {
      match($0, /`[^`]+`/)
      print folder substr($0, RSTART + 1, RLENGTH - 2)
    }
  ' "$map" | LC_ALL=C sort
}

# The files that need a line. Hidden files (an editor's) and the page's
# installed packages are none of the source.
required() {
  {
    find src tests/support -name '.*' -prune -o -type f -print
    find web -name node_modules -prune -o -name '.*' -prune -o -type f \
      \( -name '*.js' -o -name '*.html' -o -name '*.css' -o -name '*.in' \) -print
  } | LC_ALL=C sort
}

failures=0
while IFS= read -r file; do
  echo "FAIL: $map has no line for $file (an entry under its folder's heading, ## \`$(dirname "$file")/\`)"
  failures=$((failures + 1))
done < <(LC_ALL=C comm -23 <(required) <(listed | uniq))
while IFS= read -r file; do
  if [ ! -f "$file" ]; then
    echo "FAIL: $map lists $file, which does not exist (moved or removed?)"
    failures=$((failures + 1))
  fi
done < <(listed | uniq)
while IFS= read -r file; do
  echo "FAIL: $map lists $file more than once"
  failures=$((failures + 1))
done < <(listed | uniq -d)

if [ "$failures" -gt 0 ]; then
  echo "$failures fault(s) in $map"
  exit 1
fi
echo "$map names all $(listed | wc -l) files, each of which exists"
