#!/usr/bin/env bash
# make run on a machine with a compiler and CMake but none of the test
# libraries: in a mount namespace where the headers, CMake and pkg-config
# files and libraries of GoogleTest, Google Benchmark and libvterm are out of
# sight, a copy of the source tree builds the program and runs it. With CMake
# out of sight too, make run names the apt-get line for someone who is not
# root (root gets it installed).
#   make_run_test.sh SOURCE_DIR SCRATCH_DIR [JOBS]
set -euo pipefail
source "$(dirname "$0")/lib.sh"

if [ "${1-}" != --inside ]; then
  source_dir=$1
  scratch=$2
  jobs=${3:-2}
  rm -rf "$scratch"
  copy_source_tree "$source_dir" "$scratch/tree" --exclude=./web/node_modules
  scratch=$(cd "$scratch" && pwd)
  for namespace in "--mount" "--user --map-root-user --mount"; do
    # shellcheck disable=SC2086 # the options, word by word
    if unshare $namespace true 2>/dev/null; then
      exec unshare $namespace --propagation private bash "$0" --inside "$scratch" "$jobs"
    fi
  done
  echo "SKIP: no mount namespace to be had (unshare)"
  exit 77
fi
scratch=$2
jobs=$3
tree=$scratch/tree

# Each folder that holds something to hide gets an overlay whose upper layer
# whites it out (a 0:0 character device), parents before their children, so
# that a child's overlay lies on its parent's.
hide() {
  local -A names
  local path
  for path in "$@"; do
    [ -e "$path" ] || [ -L "$path" ] || continue
    names[$(dirname "$path")]+=" $(basename "$path")"
  done
  local layers dir name n=0
  layers=$(mktemp -d "$scratch/layers.XXXXXX")
  mount -t tmpfs tmpfs "$layers"
  while IFS= read -r dir; do
    n=$((n + 1))
    mkdir "$layers/upper$n" "$layers/work$n"
    for name in ${names[$dir]}; do
      mknod "$layers/upper$n/$name" c 0 0
    done
    mount -t overlay overlay -o "lowerdir=$dir,upperdir=$layers/upper$n,workdir=$layers/work$n" "$dir" ||
      fail "cannot lay an overlay over $dir"
  done < <(printf '%s\n' "${!names[@]}" | awk '{ print length, $0 }' | sort -n | cut -d' ' -f2-)
}

shopt -s nullglob
hide /usr/include/{gtest,gmock,benchmark} /usr/include/vterm*.h \
  /usr/lib/*/cmake/{GTest,benchmark} /usr/lib/*/pkgconfig/{gtest,gmock,benchmark,vterm}*.pc \
  /usr/lib/*/lib{gtest,gmock,benchmark,vterm}*.{a,so} /usr/src/{googletest,gtest}
shopt -u nullglob
run_env=(env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS -u CXXFLAGS -u LDFLAGS LANG=C.UTF-8)

# Out of sight indeed: the build with the tests cannot be configured.
if (cd "$tree" && cmake --preset default -B "$scratch/with-tests") >"$scratch/with-tests.log" 2>&1; then
  fail "the test libraries are still in sight: the tests' build configures"
fi

# The first make run configures and builds: those lines go to standard
# error, and standard output is the program's alone, byte for byte.
got=$(cd "$tree" && printf '172:19\n\n' | "${run_env[@]}" make run JOBS="$jobs" 2>"$scratch/make_run.err") ||
  fail "make run failed:"$'\n'"$got"$'\n'"$(cat "$scratch/make_run.err")"
expected=$(printf '172:19\n\n' | "$tree/build-program/longdiv")
[ "$got" = "$expected" ] || fail "make run's standard output:"$'\n'"$got"$'\n'"expected:"$'\n'"$expected"
for line in "Configuring done" "Built target longdiv"; do
  grep -qF "$line" "$scratch/make_run.err" || fail "make run's standard error lacks \"$line\""
done
echo "ok: make run without the test libraries, standard output the program's alone"

# Only root can become someone else here; in a user namespace the rest is
# not to be had.
if [ "$(id -u)" = 0 ] && [ "$(awk '{ print $1 }' /proc/self/uid_map)" = 0 ] &&
  [ "$(awk '{ print $3 }' /proc/self/uid_map)" -gt 65534 ]; then
  # Gone from PATH and from dpkg's list of what is installed.
  hide "$(command -v cmake)"
  command -v cmake >/dev/null && fail "cmake is still in sight: $(command -v cmake)"
  status=$(mktemp "$scratch/status.XXXXXX")
  awk -v RS= -v ORS='\n\n' '!/^Package: cmake\n/' /var/lib/dpkg/status >"$status"
  mount --bind "$status" /var/lib/dpkg/status
  # The Makefile alone, where that user surely may read it.
  alone=$(mktemp -d)
  trap 'rm -rf "$alone"' EXIT
  chmod 755 "$alone"
  cp "$tree/Makefile" "$alone/"
  if got=$(cd "$alone" && setpriv --reuid=65534 --regid=65534 --clear-groups \
    "${run_env[@]}" HOME=/nonexistent make run </dev/null 2>&1); then
    fail "make run without CMake succeeded:"$'\n'"$got"
  fi
  grep -qE '^ +sudo apt-get install cmake$' <<<"$got" ||
    fail "make run without CMake does not name its apt-get line:"$'\n'"$got"
  echo "ok: make run without CMake names its apt-get line"
fi
