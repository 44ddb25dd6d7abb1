# Writes OUT as the files PARTS (a list) one after the other.
#   cmake -DOUT=file "-DPARTS=a;b;c" -P concatenate.cmake
file(WRITE ${OUT} "")
foreach(part IN LISTS PARTS)
  file(READ ${part} text)
  file(APPEND ${OUT} "${text}")
endforeach()
