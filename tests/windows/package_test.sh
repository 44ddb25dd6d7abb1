#!/bin/sh
# The ZIP that make package-windows builds: longdiv.exe, OLVASSEL.txt, the
# licences and the changes, the texts as Notepad reads them, no DLL beside the
# program nor any it would need, and the program in it runs, its version
# resource naming the version.
# Arguments: the Windows build folder, a scratch folder, the version.
set -eu
build=$1
scratch=$2
version=$3
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || { echo "no $objdump"; exit 77; }

rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$build" && cpack -G ZIP -B "$scratch" >/dev/null)
zip=$scratch/longdiv-$version-win64.zip
test -f "$zip" || { echo "no $zip"; exit 1; }

listed=$(cd "$scratch" && cmake -E tar tf "$zip" | grep -v '/$' | sort | tr '\n' ' ')
dir=longdiv-$version-win64
expected="$dir/LICENSE.txt $dir/NEWS.txt $dir/OLVASSEL.txt $dir/licenses/GPL-2.txt"
expected="$expected $dir/licenses/GPL-3.txt $dir/licenses/LGPL-2.1.txt $dir/licenses/LGPL-2.txt"
expected="$expected $dir/licenses/gcc-runtime.txt $dir/licenses/mingw-w64.txt $dir/longdiv.exe "
if [ "$listed" != "$expected" ]; then
  echo "the ZIP holds: $listed"
  echo "expected:      $expected"
  exit 1
fi

(cd "$scratch" && cmake -E tar xf "$zip")
exe=$scratch/longdiv-$version-win64/longdiv.exe
# Every text, the licences too: UTF-8 with the byte-order mark, every line
# ended by CR LF and no other CR.
for text in $(cd "$scratch" && find "$dir" -name '*.txt' | sort); do
  file=$scratch/$text
  if [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' \n')" != efbbbf ]; then
    echo "$text does not begin with the UTF-8 byte-order mark"
    exit 1
  fi
  iconv -f UTF-8 -t UTF-8 "$file" >/dev/null || { echo "$text is not UTF-8"; exit 1; }
  lines=$(tr -cd '\n' <"$file" | wc -c)
  crs=$(tr -cd '\r' <"$file" | wc -c)
  crlfs=$(grep -c "$(printf '\r')\$" "$file" || true)
  if [ "$lines" -eq 0 ] || [ "$crs" -ne "$lines" ] || [ "$crlfs" -ne "$lines" ] ||
    [ "$(tail -c 1 "$file" | od -An -tx1 | tr -d ' \n')" != 0a ]; then
    echo "$text: $lines LF, $crs CR, $crlfs lines ending in CR LF"
    exit 1
  fi
done
# The licences themselves, not a Debian system's pointers to them.
if grep -l /usr/share/ "$scratch/$dir"/licenses/*.txt; then
  echo "these licences point to files that Windows has not"
  exit 1
fi
grep -q "GCC RUNTIME LIBRARY EXCEPTION" "$scratch/$dir/licenses/gcc-runtime.txt" ||
  { echo "gcc-runtime.txt lacks the GCC Runtime Library Exception"; exit 1; }
grep -q "GNU GENERAL PUBLIC LICENSE" "$scratch/$dir/licenses/GPL-3.txt" ||
  { echo "GPL-3.txt is not the GPL"; exit 1; }
text=$scratch/$dir/OLVASSEL.txt
grep -q "longdiv $version " "$text" || { echo "OLVASSEL.txt lacks the version"; exit 1; }

# Windows' own libraries only: nothing of the compiler's runtime.
imports=$("$objdump" -p "$exe" | sed -n 's/^.*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
if [ "$imports" != "kernel32.dll msvcrt.dll " ]; then
  echo "longdiv.exe needs: $imports"
  exit 1
fi

windres=x86_64-w64-mingw32-windres
resources=$("$windres" -i "$exe" -O rc)
for value in "FileVersion\", \"$version\"" "ProductVersion\", \"$version\"" \
    'LegalCopyright", "Copyright (c) 2026 the longdiv authors' 'RT_ICON' 'RT_MANIFEST'; do
  case $resources in
    *"$value"*) ;;
    *) echo "longdiv.exe's resources lack: $value"; exit 1 ;;
  esac
done

got=$(wine "$exe" --version)
if [ "$got" != "longdiv $version változat" ]; then
  echo "--version gave: $got"
  exit 1
fi
echo "ok: $zip"
