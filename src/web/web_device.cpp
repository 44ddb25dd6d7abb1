#include "web/web_device.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "web/web_host.h"

namespace longdiv {
namespace {

// Past the decoder's patience for a lone Esc and for a late tail alike, so
// that no chunk reaches into the next one.
constexpr std::uint64_t kChunkStepMs = KeyDecoder::kEscTimeoutMs + KeyDecoder::kLateTailMs + 1;

}  // namespace

WebDevice::WebDevice() : glyphs_(GlyphTable::Utf8()), output_(glyphs_), steps_(glyphs_) {
  output_.SetSize(Screen::kColumns, Screen::kRows);
  webhost::Write(VtRenderer::kAutowrapOff);
}

// xterm.js hands over each key's bytes, or a whole paste, as one chunk: a
// chunk that ends in a lone ESC is the Esc key, settled at once, and nothing
// of one chunk joins the next.
void WebDevice::TakeTyped(KeySink& sink) {
  std::array<unsigned char, 256> bytes{};
  const bool queued = &sink == &queue_;
  for (int left = webhost::ChunkSize(); left >= 0; left = webhost::ChunkSize()) {
    if (queued && queue_.ByteBudget() == 0) {
      // The keys before a Ctrl-C no longer matter: it ends the program.
      if (webhost::BreakTyped()) queue_.breakSeen = true;
      return;
    }
    const std::size_t budget = queued ? queue_.ByteBudget() : bytes.size();
    const std::size_t count = std::min({bytes.size(), budget, static_cast<std::size_t>(left)});
    webhost::TakeChunk(bytes.data(), count);
    decoder_.Feed(std::span(bytes.data(), count), clockMs_, sink);
    if (count == static_cast<std::size_t>(left)) {
      clockMs_ += kChunkStepMs;
      decoder_.Tick(clockMs_, sink);
    }
  }
}

void WebDevice::Flush() {
  steps_.SendNew();
  if (screen_ == nullptr) return;
  webhost::Write(output_.Render(*screen_));
  screen_ = nullptr;
}

void WebDevice::Announce(std::string_view text) {
  std::string utf8;
  AppendGlyphs(utf8, glyphs_, text);
  webhost::Say(utf8);
}

// The display catches up when the program waits or ends: one write per wait.
void WebDevice::Show(const Screen& screen) { screen_ = &screen; }

bool WebDevice::KeyWaiting() {
  TakeTyped(queue_);
  return !queue_.Empty() || queue_.breakSeen;
}

bool WebDevice::BreakPending() {
  TakeTyped(queue_);
  return queue_.breakSeen;
}

Key WebDevice::ReadKey() {
  Flush();
  return queue_.Next([this] { TakeTyped(queue_); }, [] { webhost::WaitForChunk(); });
}

void WebDevice::Pause(std::uint16_t milliseconds) {
  Flush();
  webhost::Sleep(milliseconds);
}

void WebDevice::ToneOn(std::uint16_t hertz) {
  Flush();
  webhost::Tone(hertz);
}

void WebDevice::ToneOff() { webhost::Tone(0); }

void WebDevice::DropKeys() {
  DiscardKeys discard;
  TakeTyped(discard);
  queue_.Clear();
  queue_.breakSeen = false;
}

void WebDevice::Exit(int code) {
  Flush();
  webhost::Write(output_.Leave());
  webhost::Tone(0);
  webhost::End(code);
}

}  // namespace longdiv
