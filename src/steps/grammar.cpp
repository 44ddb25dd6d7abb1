#include "steps/grammar.h"

#include <iterator>

#include "text/code_page.h"
#include "text/short_text.h"

namespace longdiv::steps {
namespace {

// The last spoken word of a number read out.
enum class Word {
  kNulla,
  kEgy,
  kKetto,
  kHarom,
  kNegy,
  kOt,
  kHat,
  kHet,
  kNyolc,
  kKilenc,
  kTiz,
  kHusz,
  kHarminc,
  kNegyven,
  kOtven,
  kHatvan,
  kHetven,
  kNyolcvan,
  kKilencven,
  kSzaz,
  kEzer,
  kMillio,
  kMilliard,
};

// How each word takes the endings.
struct Endings {
  Word word;
  char vowels;  // b(ack), f(ront) or r(ounded): -ban/-ben, -szor/-szer/-ször
  ShortText with;
  ShortText accusative;
};

constexpr Endings kEndings[] = {
    {Word::kNulla, 'b', codepage::Text("val"), codepage::Text("t")},
    {Word::kEgy, 'f', codepage::Text("gyel"), codepage::Text("et")},
    {Word::kKetto, 'f', codepage::Text("vel"), codepage::Text("t")},
    {Word::kHarom, 'b', codepage::Text("mal"), codepage::Text("at")},
    {Word::kNegy, 'f', codepage::Text("gyel"), codepage::Text("et")},
    {Word::kOt, 'r', codepage::Text("tel"), codepage::Text("öt")},
    {Word::kHat, 'b', codepage::Text("tal"), codepage::Text("ot")},
    {Word::kHet, 'f', codepage::Text("tel"), codepage::Text("et")},
    {Word::kNyolc, 'b', codepage::Text("cal"), codepage::Text("at")},
    {Word::kKilenc, 'f', codepage::Text("cel"), codepage::Text("et")},
    {Word::kTiz, 'f', codepage::Text("zel"), codepage::Text("et")},
    {Word::kHusz, 'b', codepage::Text("szal"), codepage::Text("at")},
    {Word::kHarminc, 'b', codepage::Text("cal"), codepage::Text("at")},
    {Word::kNegyven, 'f', codepage::Text("nel"), codepage::Text("et")},
    {Word::kOtven, 'f', codepage::Text("nel"), codepage::Text("et")},
    {Word::kHatvan, 'b', codepage::Text("nal"), codepage::Text("at")},
    {Word::kHetven, 'f', codepage::Text("nel"), codepage::Text("et")},
    {Word::kNyolcvan, 'b', codepage::Text("nal"), codepage::Text("at")},
    {Word::kKilencven, 'f', codepage::Text("nel"), codepage::Text("et")},
    {Word::kSzaz, 'b', codepage::Text("zal"), codepage::Text("at")},
    {Word::kEzer, 'f', codepage::Text("rel"), codepage::Text("et")},
    {Word::kMillio, 'b', codepage::Text("val"), codepage::Text("t")},
    {Word::kMilliard, 'b', codepage::Text("dal"), codepage::Text("ot")},
};

constexpr bool InOrder() {
  for (int i = 0; i < static_cast<int>(std::size(kEndings)); ++i) {
    if (static_cast<int>(kEndings[i].word) != i) return false;
  }
  return true;
}
static_assert(InOrder(), "kEndings is looked up by the word");

// |number| without overflow, also for the most negative value.
std::uint64_t Size(std::int64_t number) {
  const auto bits = static_cast<std::uint64_t>(number);
  return number < 0 ? ~bits + 1 : bits;
}

// Its units digit if not 0, else its tens, else száz, else the lowest group
// of three that is not 0: ezer, millió, milliárd, billió, billiárd...
Word LastWord(std::int64_t number) {
  const std::uint64_t n = Size(number);
  if (n == 0) return Word::kNulla;
  if (n % 10 != 0) return static_cast<Word>(n % 10);
  if (n / 10 % 10 != 0) return static_cast<Word>(static_cast<int>(Word::kTiz) + n / 10 % 10 - 1);
  if (n / 100 % 10 != 0) return Word::kSzaz;
  std::uint64_t groups = n / 1000;
  int group = 1;
  while (groups % 1000 == 0) {
    groups /= 1000;
    ++group;
  }
  if (group == 1) return Word::kEzer;
  return group % 2 == 0 ? Word::kMillio : Word::kMilliard;  // -ió, -iárd by turns
}

const Endings& EndingsOf(std::int64_t number) {
  return kEndings[static_cast<int>(LastWord(number))];
}

constexpr ShortText kNal = codepage::Text("nál");
constexpr ShortText kNel = codepage::Text("nél");
constexpr ShortText kSzor = codepage::Text("szor");
constexpr ShortText kSzer = codepage::Text("szer");
constexpr ShortText kSzor2 = codepage::Text("ször");

}  // namespace

std::string_view InSuffix(std::int64_t number) {
  return EndingsOf(number).vowels == 'b' ? "ban" : "ben";
}

std::string_view AtSuffix(std::int64_t number) {
  return EndingsOf(number).vowels == 'b' ? kNal.View() : kNel.View();
}

std::string_view TimesSuffix(std::int64_t number) {
  switch (EndingsOf(number).vowels) {
    case 'b':
      return kSzor.View();
    case 'f':
      return kSzer.View();
    default:
      return kSzor2.View();
  }
}

std::string_view WithSuffix(std::int64_t number) { return EndingsOf(number).with.View(); }

std::string_view AccusativeSuffix(std::int64_t number) {
  return EndingsOf(number).accusative.View();
}

// A reading starts with a vowel for a first digit 5 (öt...), or a first
// digit 1 that is read egy or ezer: 1, 1xxx, 1xxxxxx, 1xxxxxxxxx (egy,
// ezer, egymillió, egymilliárd) and so on every three digits.
std::string_view Article(std::int64_t number) {
  if (number <= 0) return "a";  // nulla, mínusz
  auto n = static_cast<std::uint64_t>(number);
  int digits = 1;
  while (n >= 10) {
    n /= 10;
    ++digits;
  }
  const bool vowel = n == 5 || (n == 1 && digits % 3 == 1);
  return vowel ? "az" : "a";
}

}  // namespace longdiv::steps
