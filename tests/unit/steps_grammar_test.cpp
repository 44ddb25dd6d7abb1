// The endings and the article that a number takes in the step sentences.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "steps/grammar.h"
#include "support/cp852.h"

namespace longdiv::steps {
namespace {

struct GrammarCase {
  std::int64_t number;
  const char* in;     // -ban/-ben
  const char* times;  // -szor/-szer/-ször
  const char* article;
};

TEST(StepsGrammar, EndingsAndArticleByHowTheNumberIsRead) {
  const GrammarCase cases[] = {
      // nulla, then egy..húsz
      {0, "ban", "szor", "a"},
      {1, "ben", "szer", "az"},
      {2, "ben", "szer", "a"},
      {3, "ban", "szor", "a"},
      {4, "ben", "szer", "a"},
      {5, "ben", "ször", "az"},
      {6, "ban", "szor", "a"},
      {7, "ben", "szer", "a"},
      {8, "ban", "szor", "a"},
      {9, "ben", "szer", "a"},
      {10, "ben", "szer", "a"},
      {11, "ben", "szer", "a"},
      {12, "ben", "szer", "a"},
      {13, "ban", "szor", "a"},
      {14, "ben", "szer", "a"},
      {15, "ben", "ször", "a"},
      {16, "ban", "szor", "a"},
      {17, "ben", "szer", "a"},
      {18, "ban", "szor", "a"},
      {19, "ben", "szer", "a"},
      {20, "ban", "szor", "a"},
      // the tens
      {30, "ban", "szor", "a"},
      {40, "ben", "szer", "a"},
      {50, "ben", "szer", "az"},
      {60, "ban", "szor", "a"},
      {70, "ben", "szer", "a"},
      {80, "ban", "szor", "a"},
      {90, "ben", "szer", "a"},
      // száz, ezer, millió, milliárd, and what stands in front of them
      {100, "ban", "szor", "a"},
      {101, "ben", "szer", "a"},
      {500, "ban", "szor", "az"},
      {1000, "ben", "szer", "az"},
      {1100, "ban", "szor", "az"},
      {5000, "ben", "szer", "az"},
      {10000, "ben", "szer", "a"},
      {100000, "ben", "szer", "a"},
      {1000000, "ban", "szor", "az"},
      {2000000, "ban", "szor", "a"},
      {1001000, "ben", "szer", "az"},
      {1000000000, "ban", "szor", "az"},
      {2147483647, "ben", "szer", "a"},
      // mínusz ..., read by its size
      {-1, "ben", "szer", "a"},
      {-5, "ben", "ször", "a"},
      {-30, "ban", "szor", "a"},
      {-1000, "ben", "szer", "a"},
      {-2147483648, "ban", "szor", "a"},
  };
  for (const GrammarCase& c : cases) {
    EXPECT_EQ(InSuffix(c.number), c.in) << c.number;
    EXPECT_EQ(TimesSuffix(c.number), testing::Cp852(c.times)) << c.number;
    EXPECT_EQ(Article(c.number), c.article) << c.number;
  }
}

}  // namespace
}  // namespace longdiv::steps
