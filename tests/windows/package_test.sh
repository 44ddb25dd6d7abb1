#!/bin/sh
# The ZIP that make package-windows builds: longdiv.exe and the README, no
# DLL beside the program nor any it would need, and the program in it runs.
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
expected="longdiv-$version-win64/README.md longdiv-$version-win64/longdiv.exe "
if [ "$listed" != "$expected" ]; then
  echo "the ZIP holds: $listed"
  echo "expected:      $expected"
  exit 1
fi

(cd "$scratch" && cmake -E tar xf "$zip")
exe=$scratch/longdiv-$version-win64/longdiv.exe
# Windows' own libraries only: nothing of the compiler's runtime.
imports=$("$objdump" -p "$exe" | sed -n 's/^.*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
if [ "$imports" != "kernel32.dll msvcrt.dll " ]; then
  echo "longdiv.exe needs: $imports"
  exit 1
fi

got=$(wine "$exe" --version)
if [ "$got" != "longdiv $version változat" ]; then
  echo "--version gave: $got"
  exit 1
fi
echo "ok: $zip"
