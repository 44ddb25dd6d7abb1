// RunDivision on the scripted device and the conversion it leans on. Each
// division starts from the hand-over, as the main cycle leaves it; HandOver
// shows what that costs on its own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/division_state.h"
#include "calc/long_division.h"
#include "console/console.h"
#include "support/scripted_device.h"
#include "text/conversions.h"

namespace longdiv {
namespace {

// The longest dividend a typed line allows: 126 characters less ":7".
std::string LongestLine() {
  std::string line;
  for (int i = 0; i < 124; ++i) line.push_back(static_cast<char>('1' + i % 9));
  return line + ":7";
}

// The state right after the main cycle's hand-over, screen included.
void HandOver(const ShortText& line) {
  ResetDivisionState();
  DivisionStateRecord& s = DivisionState;
  s.InputLine = line;
  const int sign = PositionOf(':', line);
  s.DividendText = Substring(line, 1, static_cast<std::int16_t>(sign - 1));
  s.DivisorText = Substring(line, static_cast<std::int16_t>(sign + 1), 255);
  ClearScreen();
  WriteText(line);
  WriteChar('=');
  s.QuotientCol = CursorColumn();
  s.QuotientRow = CursorRow();
}

void BM_HandOver(benchmark::State& state, std::string_view text) {
  ScriptedDevice device;
  AttachConsole(device);
  const ShortText line(text);
  for (auto _ : state) {
    HandOver(line);
    benchmark::DoNotOptimize(DivisionState);
  }
}

// Timed by hand around RunDivision alone, the hand-over left out.
void BM_RunDivision(benchmark::State& state, std::string_view text) {
  using Clock = std::chrono::steady_clock;
  ScriptedDevice device;
  AttachConsole(device);
  const ShortText line(text);
  std::int64_t steps = 0;
  double seconds = 0;
  for (auto _ : state) {
    HandOver(line);
    const int start = DivisionState.QuotientCol;
    const auto begin = Clock::now();
    RunDivision();
    const std::chrono::duration<double> took = Clock::now() - begin;
    state.SetIterationTime(took.count());
    seconds += took.count();
    // One quotient column per step, and one more where the comma went.
    steps += DivisionState.QuotientCol - start - 1;
    benchmark::DoNotOptimize(DivisionState);
  }
  state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
  state.counters["ns_per_step"] = seconds * 1e9 / static_cast<double>(steps);
}

void BM_TextToWhole(benchmark::State& state, std::string_view text) {
  const ShortText input(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextToWhole(input));
  }
}

const std::string kLongest = LongestLine();

BENCHMARK_CAPTURE(BM_HandOver, 172_19, "172:19");
BENCHMARK_CAPTURE(BM_HandOver, longest_124_digits, kLongest);
BENCHMARK_CAPTURE(BM_RunDivision, 172_19, "172:19")->UseManualTime();
BENCHMARK_CAPTURE(BM_RunDivision, longest_124_digits, kLongest)->UseManualTime();
BENCHMARK_CAPTURE(BM_TextToWhole, partial_190, "190");
BENCHMARK_CAPTURE(BM_TextToWhole, divisor_32767, "32767");
BENCHMARK_CAPTURE(BM_TextToWhole, min_int, "-2147483648");
BENCHMARK_CAPTURE(BM_TextToWhole, not_a_number, "12x");

}  // namespace
}  // namespace longdiv

BENCHMARK_MAIN();
