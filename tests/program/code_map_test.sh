#!/usr/bin/env bash
# Holds docs/CODE-MAP.md to the tree: every file of src/ and tests/support/,
# and every script, style sheet, HTML page and template of web/, has its
# line there, and every file the map names exists; and its arrows between
# the libraries are the links that src/'s CMakeLists.txt files make. Each
# fault is named with the file's path or library, so the map can be put
# right from the message alone.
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

# The arrows as the map draws them, one "NAME<TAB>A, B" a library or program
# (a program by its main source), the names after the arrow sorted. Read
# from the first block after the section's heading: "steps -> calc", a
# chain "calc -> console -> text", or "longdiv (src/main.cpp) -> start, posix".
drawn() {
  awk '
    /^## The libraries and their direction/ { section = 1; next }
    section && /^```/ { if (block) exit; block = 1; next }
    block && / -> / {
      parts = split($0, part, / *-> */)
      for (p = 1; p < parts; ++p) {
        name = part[p]
        if (match(name, /\([^)]*\)/)) name = substr(name, RSTART + 1, RLENGTH - 2)
        gsub(/^ +| +$/, "", name)
        n = split(part[p + 1], each, / *, */)
        for (i = 1; i <= n; ++i) if (each[i] != "") print name "\t" each[i]
      }
    }
  ' "$map" | group
}

# The same from the links: target_link_libraries of each longdiv_<folder>
# library and of each program in src/. A link through a variable cannot be
# read here and is a fault of its own.
linked() {
  awk '
    FNR == 1 { dir = FILENAME; sub(/\/CMakeLists\.txt$/, "", dir) }
    { sub(/#.*/, "") }
    /^[ \t]*longdiv_library\(/ {
      w = $0; sub(/.*longdiv_library\( */, "", w); sub(/[ )].*/, "", w)
      library["longdiv_" w] = w
    }
    /^[ \t]*add_executable\(/ {
      w = $0; sub(/.*add_executable\( */, "", w)
      split(w, f, /[ \t)]+/)
      program[f[1]] = dir "/" f[2]
    }
    /^[ \t]*target_link_libraries\(/ { links = ""; open = 1 }
    open {
      links = links " " $0
      if (index($0, ")")) { open = 0; Take(links) }
    }
    function Take(text,   n, w, i, name) {
      sub(/.*target_link_libraries\( */, "", text); sub(/\).*/, "", text)
      n = split(text, w, /[ \t]+/)
      if (w[1] in library) name = library[w[1]]
      else if (w[1] in program) name = program[w[1]]
      else return
      for (i = 2; i <= n; ++i) {
        if (w[i] ~ /\$/) print name "\tUNREADABLE " w[i]
        else if (w[i] in library) print name "\t" library[w[i]]
      }
    }
  ' src/CMakeLists.txt src/*/CMakeLists.txt | group
}

# "NAME<TAB>A" lines to one "NAME<TAB>A, B" line a name, A, B sorted.
group() {
  LC_ALL=C sort -u | awk -F '\t' '
    $1 != name { if (name != "") print name "\t" to; name = $1; to = $2; next }
    { to = to ", " $2 }
    END { if (name != "") print name "\t" to }
  '
}

while IFS=$'\t' read -r name map_to cmake_to; do
  [ "$map_to" = "$cmake_to" ] && continue
  case $map_to/$cmake_to in
    *UNREADABLE*) echo "FAIL: src/ links $name through a variable (${cmake_to//UNREADABLE /}): name the libraries, so this test can read the arrow" ;;
    none/*) echo "FAIL: $map draws no arrow from $name, but src/'s CMakeLists.txt links $name -> $cmake_to" ;;
    */none) echo "FAIL: $map draws $name -> $map_to, but src/'s CMakeLists.txt links $name to no library" ;;
    *) echo "FAIL: $map draws $name -> $map_to, but src/'s CMakeLists.txt links $name -> $cmake_to" ;;
  esac
  failures=$((failures + 1))
done < <(LC_ALL=C join -t $'\t' -a 1 -a 2 -e none -o 0,1.2,2.2 <(drawn) <(linked))

if [ "$failures" -gt 0 ]; then
  echo "$failures fault(s) in $map"
  exit 1
fi
echo "$map names all $(listed | wc -l) files, each of which exists, and draws the $(linked | wc -l) libraries' and programs' links as src/ makes them"
