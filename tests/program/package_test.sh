#!/usr/bin/env bash
# The Debian package: CPack builds it, lintian finds nothing to warn about,
# its control fields and file list are as meant, and the program runs once
# unpacked into a scratch root.
#   package_test.sh BUILD_DIR SCRATCH_DIR VERSION
set -euo pipefail
source "$(dirname "$0")/lib.sh"

for tool in cpack dpkg-deb dpkg-shlibdeps lintian readelf hardening-check; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool here"; exit 77; }
done
build_test_arguments "$@"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
shopt -s nullglob
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "longdiv_${version}_$arch.deb" ] || fail "package file $(basename "$deb")"

# A build as Debian builds it (the ci and program-only presets) is hardened
# and linked against the system's C++ runtime; any other is neither.
debian_build=0
grep -qx 'LONGDIV_DEBIAN_BUILD:BOOL=ON' "$build/CMakeCache.txt" && debian_build=1
lintian_finds_nothing "$deb" "$scratch/lintian.log" "$debian_build"

# hardening-check on the packaged program, line by line. Two checks can only
# say what the binary shows: the stack clash probe it looks for is the loop of
# a frame of many pages, which no function here has (the probes of a frame of
# one or two pages are unrolled), and the control flow marking is dropped
# where the C runtime's start files lack it. There the flag itself must be in
# the unstripped build's compile records.
#   check_hardening PACKAGED BUILT
check_hardening() {
  local report line name value
  report=$(hardening-check "$1") || true
  local producers
  producers=$(readelf --debug-dump=info "$2" 2>/dev/null | grep DW_AT_producer | sort -u)
  [ -n "$producers" ] || fail "$2 has no compile records (DW_AT_producer)"
  local -A accepted=(
    ["Position Independent Executable"]="yes"
    ["Stack protected"]="yes"
    ["Fortify Source functions"]="yes (some protected functions found)"
    ["Read-only relocations"]="yes"
    ["Immediate binding"]="yes"
    ["Stack clash protection"]="yes|unknown, no -fstack-clash-protection instructions found"
    ["Control flow integrity"]="yes"
  )
  cet_start_files || accepted["Control flow integrity"]="no, not found!"
  local -A flag=(["Stack clash protection"]=-fstack-clash-protection
    ["Control flow integrity"]=-fcf-protection)
  for name in "${!accepted[@]}"; do
    line=$(grep -F " $name: " <<<"$report") || fail "hardening-check has no line for $name:"$'\n'"$report"
    value=${line#*: }
    grep -qxF -- "$value" < <(tr '|' '\n' <<<"${accepted[$name]}") ||
      fail "hardening-check: $name: $value (expected: ${accepted[$name]})"
    if [ -n "${flag[$name]-}" ] && grep -qv -- " ${flag[$name]}" <<<"$producers"; then
      fail "a part of the program was compiled without ${flag[$name]}:"$'\n'"$producers"
    fi
  done
}

# Whether a program linked here with -fcf-protection can carry the marking:
# the C runtime's own start files must have it too.
cet_start_files() {
  local cxx
  cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
  echo 'int main() { return 0; }' >"$scratch/cet.cpp"
  "$cxx" -fcf-protection "$scratch/cet.cpp" -o "$scratch/cet" || fail "cannot link a program with $cxx"
  readelf -n "$scratch/cet" | grep -q 'x86 feature: IBT, SHSTK'
}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = longdiv ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Section)" = math ] || fail "Section: $(field Section)"
# Computed from the binary, so the C runtime is in it, and the C++ runtime
# where the program is linked against the system's.
depends=$(field Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
libraries=(libc6)
[ "$debian_build" = 0 ] || libraries+=(libstdc++6 libgcc-s1)
for library in "${libraries[@]}"; do
  grep -qxF "$library" <<<"$names" || fail "Depends lacks $library: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
expected=$'./usr/bin/longdiv\n./usr/share/doc/longdiv/changelog.gz\n./usr/share/doc/longdiv/copyright'
expected+=$'\n./usr/share/man/man1/longdiv.1.gz'
[ "$files" = "$expected" ] || fail "package files:"$'\n'"$files"$'\n'"expected:"$'\n'"$expected"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
# Stripped, of the compilers' notes too, yet its build id kept, so that a
# debugger finds the symbols.
readelf -n "$root/usr/bin/longdiv" | grep -q 'Build ID' || fail "the program has no build id"
! readelf -S "$root/usr/bin/longdiv" | grep -qF .comment || fail "the program keeps its .comment"
[ "$debian_build" = 0 ] || check_hardening "$root/usr/bin/longdiv" "$build/longdiv"
head=$(zcat "$root/usr/share/doc/longdiv/changelog.gz" | head -n 1)
[ "$head" = "longdiv ($version) unstable; urgency=medium" ] || fail "changelog begins: $head"
got=$("$root/usr/bin/longdiv" --version)
[ "$got" = "longdiv $version változat" ] || fail "--version gave: $got"
got=$(printf '172:19\n' | "$root/usr/bin/longdiv" | head -n 1)
[ "$got" = "172:19=9,052631578947368" ] || fail "batch run gave: $got"
echo "$(basename "$deb"): Depends: $depends"
