// The line editor behind ReadLine. Pure: keys in, bytes to echo out.
#pragma once

#include <array>
#include <cstdint>

#include "console/key.h"
#include "text/short_text.h"

namespace longdiv {

class LineEditor {
 public:
  static constexpr int kMaxLength = 126;

  struct Echo {
    // Enough for Esc erasing a full line (three bytes per character). Only
    // the first count are set: zeroing it all for every key cost a batch of
    // divisions a tenth of its time.
    std::array<unsigned char, 3 * kMaxLength + 2> bytes;
    int count = 0;
    bool done = false;  // Enter: the line is complete
  };

  // Starts a new line. The line entered last stays held, so Ctrl-D and
  // Ctrl-F can bring back its rest.
  void Begin() { length_ = 0; }
  Echo Feed(Key key);
  ShortText Line() const;

 private:
  void Put(Echo& echo, unsigned char c);
  void Erase(Echo& echo);
  void Restore(Echo& echo);

  std::array<unsigned char, kMaxLength> buffer_{};
  int length_ = 0;  // characters in the line
  // Characters held in the buffer, past the line's end too: those erased
  // from this line, or else the rest of the line entered last.
  int held_ = 0;
};

}  // namespace longdiv
