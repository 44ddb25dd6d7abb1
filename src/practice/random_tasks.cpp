#include "practice/random_tasks.h"

#include "text/conversions.h"

namespace longdiv::practice {

// splitmix64: small, and the same numbers wherever it runs, unlike the
// standard library's distributions.
std::uint64_t RandomTasks::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::int32_t RandomTasks::Between(std::int32_t low, std::int32_t high) {
  const auto span = static_cast<std::uint64_t>(high - low) + 1;
  // Draws past the last whole multiple of span are thrown back, so that
  // every value is as likely as any other.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return low + static_cast<std::int32_t>(draw % span);
}

ShortText RandomTasks::Task(int level, unsigned char sign) {
  struct Range {
    std::int32_t low, high;
  };
  static constexpr Range kDividends[] = {{1000, 9999}, {1000, 9999}, {10000, 99999}};
  static constexpr Range kDivisors[] = {{2, 9}, {11, 99}, {101, 999}};
  const auto index = static_cast<std::size_t>(level - 1);
  ShortText line = WholeToText(Between(kDividends[index].low, kDividends[index].high));
  Append(line, sign);
  Append(line, WholeToText(Between(kDivisors[index].low, kDivisors[index].high)));
  return line;
}

int RandomTaskLevel(const ShortText& line) {
  if (line.Empty() || UpperCaseChar(line.At(1)) != 'U') return 0;
  if (line.Length() == 1) return 1;
  if (line.Length() == 2 && (line.At(2) == '2' || line.At(2) == '3')) return line.At(2) - '0';
  return 0;
}

}  // namespace longdiv::practice
