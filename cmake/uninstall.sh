#!/usr/bin/env bash
# make uninstall: removes the files that make install (install.sh) put in
# place, then those of the folders it made that are left empty, the deepest
# first. A folder that was there before stays, empty or not.
#   uninstall.sh BUILD_DIR
set -euo pipefail
build=$1
files=$build/install_files.txt
folders=$build/install_folders.txt

if [ ! -f "$files" ]; then
  echo "uninstall: nothing to remove: $build holds no record of make install" >&2
  exit 0
fi
while IFS= read -r file; do
  if [ -e "$file" ] || [ -L "$file" ]; then
    echo "-- Removing: $file"
    rm -f -- "$file"
  fi
done <"$files"
if [ -f "$folders" ]; then
  # Reverse order puts each folder before its parent.
  while IFS= read -r folder; do
    if [ -d "$folder" ] && [ -z "$(ls -A -- "$folder")" ]; then
      echo "-- Removing: $folder/"
      rmdir -- "$folder"
    fi
  done < <(LC_ALL=C sort -r "$folders")
fi
rm -f -- "$files" "$folders"
