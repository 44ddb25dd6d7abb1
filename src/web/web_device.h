// The device in a browser: xterm.js shows the screen through the same VT
// renderer as a terminal, in UTF-8, and its typed chunks go through the same
// key decoder. Every wait returns to the browser until it ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/device.h"
#include "text/glyph_table.h"
#include "vt/key_decoder.h"
#include "vt/key_queue.h"
#include "vt/vt_renderer.h"
#include "web/web_steps.h"

namespace longdiv {

class WebDevice final : public Device {
 public:
  WebDevice();
  WebDevice(const WebDevice&) = delete;
  WebDevice& operator=(const WebDevice&) = delete;

  void Show(const Screen& screen) override;
  bool KeyWaiting() override;
  Key ReadKey() override;
  bool BreakPending() override;
  void Pause(std::uint16_t milliseconds) override;
  void ToneOn(std::uint16_t hertz) override;
  void ToneOff() override;
  void DropKeys() override;
  [[noreturn]] void Exit(int code) override;
  void Announce(std::string_view text) override;
  // A practice task's steps done so far, for the page's panel.
  void ShowSteps(const std::vector<steps::Sentence>& sentences) const { steps_.Show(sentences); }

 private:
  void TakeTyped(KeySink& sink);
  void Flush();

  GlyphTable glyphs_;
  KeyDecoder decoder_;
  VtRenderer output_;
  KeyQueue queue_;                  // the page keeps what does not fit, but for a Ctrl-C
  const Screen* screen_ = nullptr;  // changed since the last flush
  // The decoder's clock: each chunk is one moment, settled before the next.
  std::uint64_t clockMs_ = 0;
  WebSteps steps_;
};

}  // namespace longdiv
