// The one way this program writes to a file descriptor.
#pragma once

#include <string_view>

namespace longdiv {

// Writes all of bytes. An interrupted call is repeated; a descriptor that
// another program left non-blocking is waited on until it takes more. False
// on any other failure, with errno telling why.
//
// Where stop is given it is asked each time the descriptor does not take
// everything at once (a short write, EINTR, EAGAIN); once it holds, the rest
// is given up: false with errno EINTR.
bool WriteAll(int fd, std::string_view bytes, bool (*stop)() = nullptr);

}  // namespace longdiv
