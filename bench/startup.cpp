// Start-up: from the program's start on a fresh pseudo-terminal until the
// title's box begins to arrive, its first frame. The page's figure beside it
// (bench/web_figures.js) runs this one for its peer.
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "figures.h"
#include "pty_process.h"

namespace longdiv::bench {

bool MeasureStartup(const Setup& setup) {
  using namespace std::chrono_literals;
  constexpr int kRuns = 7;
  constexpr std::string_view kTitleCorner = "\xe2\x95\x94";  // the box's top-left
  std::vector<double> milliseconds;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = PtyProcess::Clock::now();
    PtyProcess process({setup.longdiv}, setup.env);
    if (!process.ReadUntilContains(kTitleCorner, 10s)) {
      throw std::runtime_error("longdiv showed no title");
    }
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(process.LastArrival() - start).count());
  }
  std::printf("Start to the title's first frame, median of %d runs:\n  longdiv %.1f ms\n", kRuns,
              Median(milliseconds));
  return true;
}

}  // namespace longdiv::bench
