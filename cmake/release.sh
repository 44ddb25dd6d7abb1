#!/usr/bin/env bash
# make release: the source tarball of the commit, and the Debian package,
# the Windows ZIP and the page, each built from that tarball unpacked, with
# SHA256SUMS over them. The same commit gives the same bytes wherever and
# whenever it is built: times come from the commit, paths are mapped away,
# archive members are sorted and owned by nobody in particular.
# MAINTAINER, where set, names the Debian package's maintainer.
#   release.sh DIST_DIR WORK_DIR [JOBS]
set -euo pipefail
dist=$1
work=$2
jobs=${3:-2}

fail() {
  echo "release: $*" >&2
  exit 1
}

# The tree this script is in must be a git checkout of its own: an unpacked
# tarball inside another checkout is not that checkout's release.
repo=$(cd "$(dirname "$0")/.." && pwd -P)
[ "$(git -C "$repo" rev-parse --show-toplevel 2>/dev/null)" = "$repo" ] ||
  fail "$repo is not a git checkout: a release is made of a commit"
cd "$repo"
source cmake/release_lib.sh
version=$(project_version .)
[ -n "$version" ] || fail "no version in CMakeLists.txt's project()"
news=$(newest_news .) || fail "NEWS.md has no newest section to release"
[ "${news% *}" = "$version" ] || fail "NEWS.md's newest section is ${news% *}, not $version"
commit=$(git rev-parse HEAD)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release: the tree has uncommitted changes; the release is of commit $commit without them" >&2
fi

export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export TZ=UTC LC_ALL=C.UTF-8
umask 022

name=longdiv-$version
mkdir -p "$dist" "$work"
dist=$(cd "$dist" && pwd)
work=$(cd "$work" && pwd)
rm -rf "$dist"/longdiv-* "$dist"/longdiv_* "$dist/SHA256SUMS" "$work/$name" "$work/stage" "$work/zip"

# git archive orders the members as the commit does, with the commit's time
# and owner 0; gzip -n leaves out the name and time of its own.
git -c tar.umask=0022 archive --format=tar --prefix="$name/" "$commit" | gzip -9n >"$dist/$name.tar.gz"
tar -xzf "$dist/$name.tar.gz" -C "$work"
src=$work/$name

# SOURCE_DATE_EPOCH, above, also has the build map every path under the
# unpacked tree, in debug data and in __FILE__, to one relative to it
# (CMakeLists.txt).
log=$work/build.log
: >"$log"
step() {
  echo "release: $1" >&2
  shift
  "$@" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; fail "failed: $*"; }
}

# A ZIP of DIR's folder TOP: members sorted, one time for all, modes only
# as the umask above allows, no owners or extra fields (zip -X).
zip_folder() {
  local dir=$1 top=$2 zip=$3
  chmod -R u=rwX,go=rX "$dir/$top"
  find "$dir/$top" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  (cd "$dir" && find "$top" | LC_ALL=C sort | zip -X -q -@ "$zip")
}

step "the Debian package" make -C "$src" package JOBS="$jobs" ${MAINTAINER:+MAINTAINER="$MAINTAINER"}
cp "$src"/build-program/longdiv_"$version"_*.deb "$dist/"

# The program alone, without the tests that the windows preset builds too.
step "the Windows program" cmake -E chdir "$src" cmake --preset windows-program
step "the Windows program" cmake --build "$src/build-windows-program" -j "$jobs" --target longdiv
step "the Windows ZIP" cmake -E chdir "$src/build-windows-program" cpack -G ZIP -B "$work/zip"
mkdir -p "$work/stage/windows"
(cd "$work/stage/windows" && cmake -E tar xf "$work/zip/$name-win64.zip")
zip_folder "$work/stage/windows" "$name-win64" "$dist/$name-win64.zip"

step "the page" make -C "$src" web JOBS="$jobs"
mkdir -p "$work/stage/web/$name-web"
# What the README promises the page's ZIP holds.
for file in site/index.html site/manifest.json longdiv.html; do
  [ -f "$src/build-web/$file" ] || fail "make web built no build-web/$file"
done
cp -R "$src/build-web/site/." "$work/stage/web/$name-web/"
cp "$src/build-web/longdiv.html" "$work/stage/web/$name-web/"
zip_folder "$work/stage/web" "$name-web" "$dist/$name-web.zip"

(cd "$dist" && sha256sum -- "$name".tar.gz longdiv_*.deb "$name"-win64.zip "$name"-web.zip >SHA256SUMS)
echo "release: $commit in $dist:" >&2
cat "$dist/SHA256SUMS" >&2
