// Batch use in locales whose characters take several bytes: each line reads
// as the same line typed in UTF-8 would, every character whole, and what is
// written is in the locale's set.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/other_charsets.h"
#include "support/program_run.h"

namespace longdiv::testing {
namespace {

struct MultibyteCase {
  const char* locale;
  const char* charmap;
  const char* input;  // in UTF-8
  const char* shows;
};

// A trail byte read as ASCII made 1⌂:5 into 167:5, 1ő:5 into 102:5, ╔1:7
// into X1:7, and 172許19 with the sign \ into 172\19.
constexpr MultibyteCase kCases[] = {
    {"zh_CN", "GB18030", "1⌂:5\n1ő:5\n╔1:7\né:3\n",
     "four-byte and two-byte characters, a box and a letter"},
    {"zh_TW", "BIG5", ":\n\\\n172許19\n7\\2\n",
     "with the sign \\, 許 (whose second byte is \\) is a character the code page lacks"},
};

TEST(BatchMultibyteLocale, LinesReadAsInUtf8) {
  BuiltLocales locales;
  for (const MultibyteCase& c : kCases) {
    SCOPED_TRACE(c.charmap);
    const std::string name = std::string(c.locale) + "." + c.charmap;
    if (!locales.Build(c.locale, c.charmap, name)) {
      GTEST_SKIP() << "localedef cannot build " << name << " here";
    }
    ProgramRun utf8;
    utf8.env = {"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"};
    utf8.input = c.input;
    const ProgramOutput expected = RunLongdiv(utf8);

    ProgramRun run;
    run.env = {"LOCPATH=" + locales.Directory(), "LC_ALL=" + name, "PATH=/usr/bin:/bin"};
    run.input = Converted(c.charmap, "UTF-8", c.input).value_or("");
    ASSERT_FALSE(run.input.empty());
    const ProgramOutput got = RunLongdiv(run);
    EXPECT_EQ(std::optional(got.out), Converted(c.charmap, "UTF-8", expected.out)) << c.shows;
    EXPECT_EQ(std::optional(got.err), Converted(c.charmap, "UTF-8", expected.err)) << c.shows;
    EXPECT_EQ(got.end, expected.end) << c.shows;
  }
}

}  // namespace
}  // namespace longdiv::testing
