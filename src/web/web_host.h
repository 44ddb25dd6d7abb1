// What the page does for the browser device: the calls from WebAssembly into
// the page's JavaScript host (web/page/host.js). The waits return to the browser's
// event loop until they end (ASYNCIFY), so the page stays alive meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace longdiv::webhost {

// Hands the bytes to the terminal widget.
void Write(std::string_view bytes);
// The bytes still to be taken of the oldest typed chunk (one key, or one
// paste), or -1 where nothing was typed.
int ChunkSize();
// Takes the next count bytes of that chunk (count <= ChunkSize()).
void TakeChunk(unsigned char* to, std::size_t count);
// A Ctrl-C among the bytes not taken yet, of any chunk.
bool BreakTyped();
// Waits until something has been typed.
void WaitForChunk();
void Sleep(std::uint16_t milliseconds);
// A division's steps for the page: one line a sentence (see WebSteps).
void Steps(std::string_view lines);
// The division on screen, for the page's link to it: the typed line in
// UTF-8 and the places it was worked to.
void Division(std::string_view line, int places);

// A worksheet and its key, as JSON in UTF-8 (see RunWorksheet).
void Worksheet(std::string_view json);
// The pupil's record in the page's storage, under key: false where there is
// none. A write gives why it failed, in Hungarian (UTF-8), else "".
bool RecordRead(std::string_view key, std::string& text);
std::string RecordWrite(std::string_view key, std::string_view text);
void RecordRemove(std::string_view key);

// Words for the screen reader, in UTF-8, said with the screen at the next wait.
void Say(std::string_view utf8);
// 0 silences it.
void Tone(std::uint16_t hertz);
// The program has ended with this code: the page offers a restart, with a
// fresh module. This one waits for good, so that nothing of it runs again.
[[noreturn]] void End(int code);

}  // namespace longdiv::webhost
