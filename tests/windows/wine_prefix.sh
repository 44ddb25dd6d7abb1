#!/bin/sh
# make PREFIX: a fresh wine prefix, with a wine server that stays up for the
# tests that share it; remove PREFIX: the server stopped and the prefix gone.
set -eu
prefix=$2
export WINEPREFIX="$prefix"
# Wine's desktop process of this prefix runs.
desktop_up() {
  for pid in $(pgrep -f 'system32.explorer\.exe /desktop'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$prefix" && return 0
  done
  return 1
}

case $1 in
  make)
    rm -rf "$prefix"
    mkdir -p "$prefix"
    # The server first: it stays up, and holds none of our streams open.
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot -i </dev/null >/dev/null 2>&1
    # Wine's desktop process, up for the whole run. Where the first console
    # program of a prefix has to start it, it starts on that program's
    # terminal, gets a console of its own there and takes typed keys away.
    setsid wine explorer.exe /desktop=default </dev/null >/dev/null 2>&1 &
    # Up before the first test: wait for it, then a moment for its desktop.
    tries=0
    until desktop_up; do
      tries=$((tries + 1))
      [ "$tries" -lt 100 ] || { echo "wine's desktop did not start"; exit 1; }
      sleep 0.1
    done
    sleep 1
    ;;
  remove)
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    ;;
esac
