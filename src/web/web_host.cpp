/*
 * Carries the C++ side's calls over to the page's JavaScript host and brings its answers back.
 * Each wrapper in webhost that sends text splits the string_view into a pointer and a length, and
 * the EM_JS function it calls reads those bytes from the module's heap. The EM_ASYNC_JS calls
 * suspend the module until the awaited promise settles; the others run straight through. A typed
 * chunk and a stored record each come in two calls, first the size, then the bytes.
 */
#include "web/web_host.h"

#include <emscripten.h>

// The page hands its host to the module as Module.host; every call below is
// one method of it. Copies, never views, of the heap go out: the terminal
// keeps its input until it has parsed it. (JavaScript, kept from clang-format.)
// clang-format off
EM_JS(void, longdiv_host_write, (const char* bytes, int size), {
  Module["host"].write(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(int, longdiv_host_chunk_size, (), {
  return Module["host"].chunkSize();
});
// Copies whatever the host returns, so the buffer at to must have room for count bytes.
EM_JS(void, longdiv_host_take_chunk, (unsigned char* to, int count), {
  HEAPU8.set(Module["host"].takeChunk(count), to);
});
EM_JS(int, longdiv_host_break_typed, (), {
  return Module["host"].breakTyped() ? 1 : 0;
});
EM_ASYNC_JS(void, longdiv_host_wait_for_chunk, (), {
  await Module["host"].waitForChunk();
});
EM_ASYNC_JS(void, longdiv_host_sleep, (int milliseconds), {
  await Module["host"].sleep(milliseconds);
});
EM_JS(void, longdiv_host_steps, (const char* bytes, int size), {
  Module["host"].steps(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, longdiv_host_division, (const char* line, int size, int places), {
  Module["host"].division(HEAPU8.slice(line, line + size), places);
});
EM_JS(void, longdiv_host_worksheet, (const char* json, int size), {
  Module["host"].worksheet(HEAPU8.slice(json, json + size));
});

EM_JS(void, longdiv_host_say, (const char* bytes, int size), {
  Module["host"].say(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, longdiv_host_tone, (int hertz), {
  Module["host"].tone(hertz);
});
// Never settles: the module stays suspended for good.
EM_ASYNC_JS(void, longdiv_host_end, (int code), {
  Module["host"].ended(code);
  await new Promise(function() {});
});
// The record's bytes are fetched, then copied into the module's buffer.
EM_JS(int, longdiv_host_record_size, (const char* key, int size), {
  return Module["host"].recordFetch(HEAPU8.slice(key, key + size));
});
// No size is passed: the bytes are those of the fetch before it, so that call must come first and
// the buffer be sized by its answer.
EM_JS(void, longdiv_host_record_take, (char* to), {
  HEAPU8.set(Module["host"].recordFetched(), to);
});
EM_JS(int, longdiv_host_record_write, (const char* key, int size, const char* bytes, int count), {
  return Module["host"].recordWrite(HEAPU8.slice(key, key + size), HEAPU8.slice(bytes, bytes + count));
});
EM_JS(void, longdiv_host_record_remove, (const char* key, int size), {
  Module["host"].recordRemove(HEAPU8.slice(key, key + size));
});
// clang-format on

namespace longdiv::webhost {

void Write(std::string_view bytes) {
  if (!bytes.empty()) longdiv_host_write(bytes.data(), static_cast<int>(bytes.size()));
}

int ChunkSize() { return longdiv_host_chunk_size(); }

void TakeChunk(unsigned char* to, std::size_t count) {
  longdiv_host_take_chunk(to, static_cast<int>(count));
}

bool BreakTyped() { return longdiv_host_break_typed() != 0; }

void WaitForChunk() { longdiv_host_wait_for_chunk(); }

void Sleep(std::uint16_t milliseconds) { longdiv_host_sleep(milliseconds); }

void Say(std::string_view utf8) { longdiv_host_say(utf8.data(), static_cast<int>(utf8.size())); }

// Unlike Write, passes empty text on as well: that is how an empty list reaches the page to empty
// its panel.
void Steps(std::string_view lines) {
  longdiv_host_steps(lines.data(), static_cast<int>(lines.size()));
}

void Division(std::string_view line, int places) {
  longdiv_host_division(line.data(), static_cast<int>(line.size()), places);
}

void Worksheet(std::string_view json) {
  longdiv_host_worksheet(json.data(), static_cast<int>(json.size()));
}

bool RecordRead(std::string_view key, std::string& text) {
  const int size = longdiv_host_record_size(key.data(), static_cast<int>(key.size()));
  // Emptied before the test, so that a missing record never leaves the caller's old text behind.
  text.clear();
  // Below 0 means no record; 0 is a record that exists but is empty, which gives true and no text.
  if (size < 0) return false;
  text.resize(static_cast<std::size_t>(size));
  if (size > 0) longdiv_host_record_take(text.data());
  return true;
}

std::string RecordWrite(std::string_view key, std::string_view text) {
  // The page answers with a number: 0 is success, and one without a case of its own, a negative
  // one too, falls to the last message.
  switch (longdiv_host_record_write(key.data(), static_cast<int>(key.size()), text.data(),
                                    static_cast<int>(text.size()))) {
    case 0:
      return {};
    case 1:
      return "betelt a böngésző tárhelye";
    case 2:
      return "a böngésző nem engedi";
    default:
      return "a böngésző nem ad tárhelyet";
  }
}

void RecordRemove(std::string_view key) {
  longdiv_host_record_remove(key.data(), static_cast<int>(key.size()));
}

void Tone(std::uint16_t hertz) { longdiv_host_tone(hertz); }

void End(int code) {
  // The awaited promise never settles, so the first pass does not end; the loop keeps the
  // [[noreturn]] promise, as the call itself is declared like one that returns.
  for (;;) longdiv_host_end(code);
}

}  // namespace longdiv::webhost
