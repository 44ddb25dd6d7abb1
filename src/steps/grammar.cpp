#include "steps/grammar.h"

#include "text/code_page.h"
#include "text/short_text.h"

namespace longdiv::steps {
namespace {

// Which set of endings the last spoken word takes.
enum class Harmony { kBack, kFront, kRounded };

// By units digit, then by tens digit: egy..kilenc, tíz..kilencven.
constexpr Harmony kUnits[10] = {
    Harmony::kBack,    Harmony::kFront, Harmony::kFront, Harmony::kBack, Harmony::kFront,
    Harmony::kRounded, Harmony::kBack,  Harmony::kFront, Harmony::kBack, Harmony::kFront};
constexpr Harmony kTens[10] = {Harmony::kBack,  Harmony::kFront, Harmony::kBack, Harmony::kBack,
                               Harmony::kFront, Harmony::kFront, Harmony::kBack, Harmony::kFront,
                               Harmony::kBack,  Harmony::kFront};

// |number| without overflow, also for the most negative value.
std::uint64_t Size(std::int64_t number) {
  const auto bits = static_cast<std::uint64_t>(number);
  return number < 0 ? ~bits + 1 : bits;
}

Harmony HarmonyOf(std::int64_t number) {
  const std::uint64_t n = Size(number);
  if (n == 0) return Harmony::kBack;  // nulla
  if (n % 10 != 0) return kUnits[n % 10];
  if (n / 10 % 10 != 0) return kTens[n / 10 % 10];
  if (n / 100 % 10 != 0) return Harmony::kBack;  // száz
  // The lowest group of three that is not 0: ezer, then millió, milliárd...
  std::uint64_t groups = n / 1000;
  int group = 1;
  while (groups % 1000 == 0) {
    groups /= 1000;
    ++group;
  }
  return group == 1 ? Harmony::kFront : Harmony::kBack;
}

constexpr ShortText kNal = codepage::Text("nál");
constexpr ShortText kNel = codepage::Text("nél");
constexpr ShortText kSzor = codepage::Text("szor");
constexpr ShortText kSzer = codepage::Text("szer");
constexpr ShortText kSzor2 = codepage::Text("ször");

}  // namespace

std::string_view InSuffix(std::int64_t number) {
  return HarmonyOf(number) == Harmony::kBack ? "ban" : "ben";
}

std::string_view AtSuffix(std::int64_t number) {
  return HarmonyOf(number) == Harmony::kBack ? kNal.View() : kNel.View();
}

std::string_view TimesSuffix(std::int64_t number) {
  switch (HarmonyOf(number)) {
    case Harmony::kBack:
      return kSzor.View();
    case Harmony::kFront:
      return kSzer.View();
    case Harmony::kRounded:
      break;
  }
  return kSzor2.View();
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
