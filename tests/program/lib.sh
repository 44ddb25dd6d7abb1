# Sourced by the shell tests in this folder: what they share.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The install and package tests' arguments, BUILD_DIR SCRATCH_DIR VERSION:
# sets build, scratch (emptied) and version, in the C.UTF-8 locale.
build_test_arguments() {
  [ $# = 3 ] || fail "usage: $0 BUILD_DIR SCRATCH_DIR VERSION"
  build=$1
  scratch=$2
  version=$3
  export LC_ALL=C.UTF-8
  rm -rf "$scratch"
  mkdir -p "$scratch"
}

# The source tree as it stands, without git and without any build directory
# (one holds a CMakeCache.txt), wherever it is: a build inside the source tree
# holds the copy too, and copying it would never end. Further tar excludes
# may follow.
#   copy_source_tree SOURCE_DIR COPY_DIR [--exclude=./PATH ...]
copy_source_tree() {
  local source_dir=$1 copy=$2
  shift 2
  local excludes=(--exclude=./.git --exclude=./build --exclude='./build-*' "$@")
  local cache
  while IFS= read -r cache; do
    excludes+=("--exclude=./$(dirname "${cache#"$source_dir"/}")")
  done < <(find "$source_dir" -maxdepth 3 -name CMakeCache.txt -not -path "$copy/*")
  mkdir -p "$copy"
  tar -C "$source_dir" "${excludes[@]}" -cf - . | tar -C "$copy" -xf - ||
    fail "cannot copy the source tree"
}
