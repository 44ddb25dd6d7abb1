# Sourced by the shell tests in this folder: what they share.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# lintian on a Debian package, its output in LOG: no error or warning, and,
# for a package built as Debian builds it (STRICT 1), no word for information
# either but that its Hungarian texts read as misspelt English.
#   lintian_finds_nothing DEB LOG STRICT
lintian_finds_nothing() {
  lintian --fail-on error,warning --display-info "$1" >"$2" 2>&1 ||
    { cat "$2"; fail "lintian on $(basename "$1")"; }
  if [ "$3" = 1 ] && grep -v 'spelling-error-in-binary' "$2" | grep -q '^I: '; then
    cat "$2"
    fail "lintian has more to say about $(basename "$1"), built as Debian builds it"
  fi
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
