// Random tasks for practice, from a generator of its own, so that a seed
// gives the same tasks on every platform and in the tests.
#pragma once

#include <cstdint>

#include "text/short_text.h"

namespace longdiv::practice {

class RandomTasks {
 public:
  explicit RandomTasks(std::uint64_t seed) : state_(seed) {}

  // Uniform in low..high.
  std::int32_t Between(std::int32_t low, std::int32_t high);
  // "u": 1000..9999 by 2..9; "u2": 1000..9999 by 11..99; "u3": 10000..99999
  // by 101..999; written with sign.
  ShortText Task(int level, unsigned char sign);

 private:
  std::uint64_t Next();
  std::uint64_t state_;
};

// 1, 2 or 3 for a line that asks for a random task ("u", "U2", ...), else 0.
int RandomTaskLevel(const ShortText& line);

}  // namespace longdiv::practice
