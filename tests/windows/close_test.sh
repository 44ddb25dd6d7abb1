#!/bin/sh
# longdiv.exe's console window closed, under wine in a virtual X display, so
# that the console has a real window: a display and a wine prefix of its
# own, both gone afterwards. Each case is one run of console_close.exe.
# Arguments: longdiv.exe, console_close.exe, a scratch folder.
set -eu
exe=$1
tool=$2
scratch=$3
command -v Xvfb >/dev/null || { echo "no Xvfb (Debian package xvfb)"; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all
xvfb=
cleanup() {
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# The first free display number, which Xvfb writes once it listens.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" \
  </dev/null >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
tries=0
until [ -s "$scratch/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start:"
    cat "$scratch/xvfb.log"
    exit 1
  fi
  sleep 0.1
done
export DISPLAY=":$(cat "$scratch/display")"

# No Mono or Gecko installer to wait for.
WINEDLLOVERRIDES="mscoree,mshtml=" timeout 120 wineboot -i </dev/null >/dev/null 2>&1
program=$(winepath -w "$exe")
status=0
for event in close logoff shutdown window; do
  printf '%s: ' "$event"
  timeout 60 wine "$tool" "$event" "$program" </dev/null || status=1
done
exit $status
