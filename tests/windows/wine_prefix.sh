#!/bin/sh
# make PREFIX: a fresh wine prefix, with a wine server that stays up for the
# tests that share it; remove PREFIX: the server stopped and the prefix gone.
set -eu
prefix=$2
export WINEPREFIX="$prefix"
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
    ;;
  remove)
    wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    ;;
esac
