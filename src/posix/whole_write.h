// The one way this program writes to a file descriptor.
#pragma once

#include <string_view>

namespace longdiv {

// Writes all of bytes. An interrupted call is repeated; a descriptor that
// another program left non-blocking is waited on until it takes more. False
// on any other failure, with errno telling why.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace longdiv
