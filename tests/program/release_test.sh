#!/usr/bin/env bash
# make release twice, of the same commit, in two folders, at two times, with
# different umasks, time zones and locales around it: dist/ must come out byte
# for byte the same. Then every artefact must be there and show the one
# version of CMakeLists.txt's project(), the package the maintainer given,
# nothing shipped may name a source map it lacks, and the tarball must build
# and run as it is.
#   release_test.sh SCRATCH_DIR [JOBS]
set -euo pipefail
scratch=$1
jobs=${2:-2}
repo=$(cd "$(dirname "$0")/../.." && pwd -P)
# An unpacked tarball has no commit to release.
if [ "$(git -C "$repo" rev-parse --show-toplevel 2>/dev/null)" != "$repo" ]; then
  echo "SKIP: $repo is not a git checkout, so there is no release to build"
  exit 0
fi
cd "$repo"
source tests/program/lib.sh
source cmake/release_lib.sh
# Passed on to the package, and so to be found in it.
export MAINTAINER="Teszt Elek <elek@example.org>"

rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)

# Each release's umask, time zone, locale, and its dist/ and work folders
# under the scratch folder. The second's path holds a blank, as a checkout's
# may, and lies a level deeper.
settings=(
  "022|UTC|C.UTF-8|a/dist|a/work"
  "077|Pacific/Kiritimati|POSIX|second run/dist|second run/build/work"
)
first=
for setting in "${settings[@]}"; do
  IFS='|' read -r mask zone locale dist work <<<"$setting"
  [ -z "$first" ] || sleep 2
  (umask "$mask" && TZ=$zone LANG=$locale cmake/release.sh "$scratch/$dist" "$scratch/$work" "$jobs") ||
    fail "the release with umask $mask, TZ=$zone, LANG=$locale in \"$scratch/$work\" failed"
  if [ -z "$first" ]; then
    first=$scratch/$dist
  elif ! diff -u "$first/SHA256SUMS" "$scratch/$dist/SHA256SUMS"; then
    fail "two builds of the release differ (diffoscope shows where)"
  fi
done
(cd "$first" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match dist/"

dist=$first
version=$(project_version .)
name=longdiv-$version
said="longdiv $version változat"
expected="SHA256SUMS $name-web.zip $name-win64.zip $name.tar.gz longdiv_${version}_$(dpkg --print-architecture).deb"
got=$(cd "$dist" && LC_ALL=C ls | tr '\n' ' ')
[ "$got" = "$expected " ] || fail "dist/ holds: $got"$'\n'"expected:    $expected"
check=$scratch/check
mkdir -p "$check"

# NEWS.md's newest section is this version (make release refuses any
# other), and its date dates the manual page.
news=$(newest_news .)
[ "${news% *}" = "$version" ] || fail "NEWS.md's newest section is ${news% *}"
date=${news#* }

# The page's npm files ship in the tarball: no version of their own to drift
# from project(), and the licence of LICENSE, not npm's "UNLICENSED".
node -e '
  for (const file of process.argv.slice(1)) {
    const json = JSON.parse(require("fs").readFileSync(file, "utf8"));
    const root = json.packages ? json.packages[""] : json;
    if (json.version !== undefined || root.version !== undefined || root.license !== "MIT") {
      console.error(`${file}: version ${json.version ?? root.version}, licence ${root.license}`);
      process.exit(1);
    }
  }' web/package.json web/package-lock.json || fail "the page's npm files disagree with project() or LICENSE"

# The Debian package: its version, the manual page's header, the program.
deb=$dist/longdiv_${version}_$(dpkg --print-architecture).deb
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's Version: $(dpkg-deb -f "$deb" Version)"
lintian_finds_nothing "$deb" "$check/lintian.log" 1
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$MAINTAINER" ] ||
  fail "the package's Maintainer: $(dpkg-deb -f "$deb" Maintainer)"
dpkg-deb -x "$deb" "$check/deb"
zcat "$check/deb/usr/share/doc/longdiv/changelog.gz" | grep -qF -- " -- $MAINTAINER  " ||
  fail "the package's changelog is not signed by $MAINTAINER"
th=$(zcat "$check/deb/usr/share/man/man1/longdiv.1.gz" | grep '^\.TH')
[ "$th" = ".TH LONGDIV 1 \"$date\" \"longdiv $version\" \"User Commands\"" ] || fail "the manual page's header: $th"
[ "$("$check/deb/usr/bin/longdiv" --version)" = "$said" ] || fail "the package's program says another version"

# The Windows ZIP: the version resource, the manifest, the program itself.
unzip -q "$dist/$name-win64.zip" -d "$check/win"
exe=$check/win/$name-win64/longdiv.exe
resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc)
for value in "FileVersion\", \"$version\"" "ProductVersion\", \"$version\"" \
    "assemblyIdentity type=\"\"win32\"\" name=\"\"longdiv\"\" version=\"\"$version.0\"\""; do
  grep -qF -- "$value" <<<"$resources" || fail "longdiv.exe's resources lack: $value"
done
numeric="${version//./, }, 0"
for field in FILEVERSION PRODUCTVERSION; do
  grep -qxF " $field $numeric" <<<"$resources" || fail "longdiv.exe's $field is not $numeric"
done
export WINEPREFIX WINEDEBUG=-all
WINEPREFIX=$(mktemp -d "$check/wine.XXXXXX")
got=$(DISPLAY='' wine "$exe" --version 2>/dev/null) || fail "longdiv.exe --version under wine failed"
wineserver -k 2>/dev/null || true
[ "$got" = "$said" ] || fail "longdiv.exe --version gave: $got"

# The page: its version line, the one-file page's and the manifest's.
unzip -q "$dist/$name-web.zip" -d "$check/web"
page=$check/web/$name-web
for file in index.html longdiv.html manifest.json; do
  [ -f "$page/$file" ] || fail "the page's ZIP lacks $file"
done
grep -qF "$said" "$page/index.html" || fail "the page does not say: $said"
grep -qF "$said" "$page/longdiv.html" || fail "the one-file page does not say: $said"
grep -qE "\"version\": *\"$version\"" "$page/manifest.json" || fail "the page's manifest has another version"
for license in longdiv xterm dejavu-fonts emscripten; do
  [ -s "$page/licenses/$license.txt" ] || fail "the page lacks licenses/$license.txt"
done

# Nothing shipped names a source map that is not shipped beside it.
while IFS=: read -r file map; do
  [ -f "$(dirname "$file")/$map" ] || fail "${file#"$check/"} names the source map $map, which is not shipped"
done < <(grep -rIo 'sourceMappingURL=[^ *"]*' "$check/deb" "$check/win" "$check/web" | sed 's/:sourceMappingURL=/:/')

# The tarball as a newcomer gets it: make run builds and runs the program.
tar -xzf "$dist/$name.tar.gz" -C "$check"
got=$(cd "$check/$name" && printf '172:19\n' | env -u MAKEFLAGS -u MAKELEVEL make run JOBS="$jobs" 2>&1) ||
  fail "make run in the unpacked tarball failed:"$'\n'"$got"
grep -qxF "172:19=9,052631578947368" <<<"$got" || fail "make run in the unpacked tarball gave:"$'\n'"$got"
echo "ok: the release of $version, twice the same:"
cat "$dist/SHA256SUMS"
