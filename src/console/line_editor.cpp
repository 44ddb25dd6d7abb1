/*
 * Turns each key into an edit of one buffer and the bytes that echo it. length_ ends the visible
 * line and held_ the restorable characters, so length_ never exceeds held_.
 */
#include "console/line_editor.h"

#include <algorithm>

namespace longdiv {
namespace {

using namespace ascii;

void Emit(LineEditor::Echo& echo, unsigned char c) {
  // The longest echo, Esc on a full line, is 126 * 3 = 378 bytes, which fits the array's 380.
  echo.bytes[static_cast<std::size_t>(echo.count++)] = c;
}

}  // namespace

void LineEditor::Put(Echo& echo, unsigned char c) {
  if (length_ == kMaxLength) return;
  buffer_[static_cast<std::size_t>(length_++)] = c;
  // Typing replaces held characters one for one: with 1234 held, 9 and then Ctrl-D give 92.
  held_ = std::max(held_, length_);
  Emit(echo, c);
}

void LineEditor::Erase(Echo& echo) {
  if (length_ == 0) return;
  // The character stays in buffer_ below held_, where Restore finds it.
  --length_;
  Emit(echo, kBackspace);
  Emit(echo, ' ');
  Emit(echo, kBackspace);
}

void LineEditor::Restore(Echo& echo) {
  if (length_ == held_) return;
  Emit(echo, buffer_[static_cast<std::size_t>(length_++)]);
}

LineEditor::Echo LineEditor::Feed(Key key) {
  Echo echo;
  // Keys without a character, both their codes, do nothing here.
  if (key.kind != Key::Kind::Char) return echo;
  const unsigned char c = key.code;
  if (c >= 32) {
    Put(echo, c);
    return echo;
  }
  switch (c) {
    case kBackspace:
    case kCtrlS:
      Erase(echo);
      break;
    case kEsc:
    case kCtrlA:
      while (length_ > 0) Erase(echo);
      break;
    case kCtrlD:
      Restore(echo);
      break;
    case kCtrlF:
      while (length_ < held_) Restore(echo);
      break;
    case kCr:
      // What the next line can bring back is this line, nothing older.
      held_ = length_;
      Emit(echo, kCr);
      Emit(echo, kLf);
      echo.done = true;
      break;
    default:
      break;
  }
  return echo;
}

ShortText LineEditor::Line() const {
  ShortText line;
  // Held characters past length_ are left out.
  std::copy_n(buffer_.begin(), length_, line.chars.begin());
  line.length = static_cast<std::uint8_t>(length_);
  return line;
}

}  // namespace longdiv
