# Copies a script without the closing line that names its source map, which
# is not shipped beside it (a browser's developer tools would ask for it).
#   cmake -DIN=xterm.js -DOUT=site/xterm.js -P strip_source_map.cmake
file(READ ${IN} text)
string(REGEX REPLACE "\n//# sourceMappingURL=[^\n]*\n?$" "\n" text "${text}")
file(WRITE ${OUT} "${text}")
