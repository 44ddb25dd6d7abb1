// The endings and the article that a number takes in the step sentences.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "steps/grammar.h"
#include "support/cp852.h"

namespace longdiv::steps {
namespace {

// One number with the endings and article it must get. The number is 64 bits wide, so that the
// size of -2147483648 can be formed without overflow.
struct GrammarCase {
  std::int64_t number;
  const char* in;     // -ban/-ben
  const char* at;     // -nál/-nél
  const char* times;  // -szor/-szer/-ször
  const char* article;
};

TEST(StepsGrammar, EndingsAndArticleByHowTheNumberIsRead) {
  // The last word read decides the endings and the first decides the article. 1100 starts with
  // "ezer" and so takes "az", but ends in "száz" and so takes "ban". 5 and 50 both start with a
  // vowel, yet only 5 takes "ször", since 50 is read "ötven". A negative number starts with
  // "mínusz" and always takes "a", while its endings stay those of its size: -5 keeps "ször".
  const GrammarCase cases[] = {
      // nulla, then egy..húsz
      {0, "ban", "nál", "szor", "a"},
      {1, "ben", "nél", "szer", "az"},
      {2, "ben", "nél", "szer", "a"},
      {3, "ban", "nál", "szor", "a"},
      {4, "ben", "nél", "szer", "a"},
      {5, "ben", "nél", "ször", "az"},
      {6, "ban", "nál", "szor", "a"},
      {7, "ben", "nél", "szer", "a"},
      {8, "ban", "nál", "szor", "a"},
      {9, "ben", "nél", "szer", "a"},
      {10, "ben", "nél", "szer", "a"},
      {11, "ben", "nél", "szer", "a"},
      {12, "ben", "nél", "szer", "a"},
      {13, "ban", "nál", "szor", "a"},
      {14, "ben", "nél", "szer", "a"},
      {15, "ben", "nél", "ször", "a"},
      {16, "ban", "nál", "szor", "a"},
      {17, "ben", "nél", "szer", "a"},
      {18, "ban", "nál", "szor", "a"},
      {19, "ben", "nél", "szer", "a"},
      {20, "ban", "nál", "szor", "a"},
      // the tens
      {30, "ban", "nál", "szor", "a"},
      {40, "ben", "nél", "szer", "a"},
      {50, "ben", "nél", "szer", "az"},
      {60, "ban", "nál", "szor", "a"},
      {70, "ben", "nél", "szer", "a"},
      {80, "ban", "nál", "szor", "a"},
      {90, "ben", "nél", "szer", "a"},
      // száz, ezer, millió, milliárd, and what stands in front of them
      {100, "ban", "nál", "szor", "a"},
      {101, "ben", "nél", "szer", "a"},
      {500, "ban", "nál", "szor", "az"},
      {1000, "ben", "nél", "szer", "az"},
      {1100, "ban", "nál", "szor", "az"},
      {5000, "ben", "nél", "szer", "az"},
      {10000, "ben", "nél", "szer", "a"},
      {100000, "ben", "nél", "szer", "a"},
      {1000000, "ban", "nál", "szor", "az"},
      {2000000, "ban", "nál", "szor", "a"},
      {1001000, "ben", "nél", "szer", "az"},
      {1000000000, "ban", "nál", "szor", "az"},
      {2147483647, "ben", "nél", "szer", "a"},
      // mínusz ..., read by its size
      {-1, "ben", "nél", "szer", "a"},
      {-5, "ben", "nél", "ször", "a"},
      {-30, "ban", "nál", "szor", "a"},
      {-1000, "ben", "nél", "szer", "a"},
      {-2147483648, "ban", "nál", "szor", "a"},
  };
  // The number goes into each message, since one loop covers the whole table and a failure does
  // not stop it.
  for (const GrammarCase& c : cases) {
    EXPECT_EQ(InSuffix(c.number), c.in) << c.number;
    // These endings can hold accented letters, so the expected text is converted to code page 852
    // first. "ban", "ben", "a" and "az" are plain ASCII, the same in both encodings, and are
    // compared as they stand.
    EXPECT_EQ(AtSuffix(c.number), testing::Cp852(c.at)) << c.number;
    EXPECT_EQ(TimesSuffix(c.number), testing::Cp852(c.times)) << c.number;
    EXPECT_EQ(Article(c.number), c.article) << c.number;
  }
}

struct WordCase {
  std::int64_t number;  // one whose reading ends in the word
  const char* with;     // -val/-vel
  const char* accusative;
};

// -val/-vel and the accusative, by the last spoken word.
TEST(StepsGrammar, WithAndAccusativeByTheLastWord) {
  const WordCase cases[] = {
      {0, "val", "t"},              // nulla
      {1, "gyel", "et"},            // egy
      {21, "gyel", "et"},           // huszonegy
      {2, "vel", "t"},              // kettő
      {3, "mal", "at"},             // három
      {4, "gyel", "et"},            // négy
      {5, "tel", "öt"},             // öt
      {6, "tal", "ot"},             // hat
      {7, "tel", "et"},             // hét
      {8, "cal", "at"},             // nyolc
      {9, "cel", "et"},             // kilenc
      {10, "zel", "et"},            // tíz
      {20, "szal", "at"},           // húsz
      {30, "cal", "at"},            // harminc
      {40, "nel", "et"},            // negyven
      {50, "nel", "et"},            // ötven
      {60, "nal", "at"},            // hatvan
      {70, "nel", "et"},            // hetven
      {80, "nal", "at"},            // nyolcvan
      {90, "nel", "et"},            // kilencven
      {100, "zal", "at"},           // száz
      {700, "zal", "at"},           // hétszáz
      {1000, "rel", "et"},          // ezer
      {30000, "rel", "et"},         // harmincezer
      {1000000, "val", "t"},        // millió
      {1000000000, "dal", "ot"},    // milliárd
      {1000000000000, "val", "t"},  // billió
      {-4, "gyel", "et"},           // mínusz négy
  };
  for (const WordCase& c : cases) {
    EXPECT_EQ(WithSuffix(c.number), testing::Cp852(c.with)) << c.number;
    EXPECT_EQ(AccusativeSuffix(c.number), testing::Cp852(c.accusative)) << c.number;
  }
}

}  // namespace
}  // namespace longdiv::steps
