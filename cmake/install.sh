#!/usr/bin/env bash
# make install: the build's install rules under PREFIX (and DESTDIR, if set),
# the program stripped as the Debian package has it. What it installs, and
# the folders it had to make, are added to the build folder's record, which
# make uninstall (uninstall.sh) reads: CPack rewrites install_manifest.txt
# with its own staging paths, so that file cannot be the record.
#   install.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1
prefix=$2
case $prefix in
  /*) ;;
  *) prefix=$PWD/$prefix ;;
esac
destdir=${DESTDIR-}

# The folders it will install into, from an install into a scratch folder
# first: each one missing now, up to the root, is one that this install makes.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
made=()
while IFS= read -r folder; do
  folder=${folder#"$stage"}
  [ -e "$destdir$folder" ] || made+=("$destdir$folder")
done < <(find "$stage" -mindepth 1 -type d)

cmake --install "$build" --prefix "$prefix" --strip

# Kept from earlier installs too, so that installing again leaves nothing out.
record() {
  local file=$build/$1
  shift
  { [ ! -f "$file" ] || cat "$file"; printf '%s\n' "$@"; } | LC_ALL=C sort -u >"$file.new"
  mv "$file.new" "$file"
}
# The manifest leaves DESTDIR out; the record holds the paths as they lie.
mapfile -t files <"$build/install_manifest.txt"
record install_files.txt "${files[@]/#/$destdir}"
[ ${#made[@]} = 0 ] || record install_folders.txt "${made[@]}"
