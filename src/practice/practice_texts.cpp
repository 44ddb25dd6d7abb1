#include "practice/practice_texts.h"

#include "steps/grammar.h"
#include "steps/phrases.h"
#include "text/code_page.h"

namespace longdiv::practice {
namespace {

constexpr ShortText kTitle =
    codepage::Text("Gyakorlás: Ön végzi el az osztást, a program ellenőrzi.");
constexpr ShortText kExampleHead = codepage::Text("Írjon be egy osztást (pl. \"7452");
constexpr ShortText kExampleTail =
    codepage::Text("23\"), vagy \"u\" új feladat, \"u2\", \"u3\" nehezebb!");
constexpr ShortText kExit = codepage::Text("Kiléphet, ha nem ír be semmit!");
constexpr ShortText kInput = codepage::Text("Feladat>>");
constexpr ShortText kRefused =
    codepage::Text("Ez az osztás nem gyakorolható: csak számjegyek, és legfeljebb 21 sor.");
constexpr ShortText kRight = codepage::Text("Jó.");
constexpr ShortText kAskQuotient = codepage::Text("Írja be a hányados következő jegyét!");
constexpr ShortText kAskRemainder = codepage::Text("Írja be a maradékot, és nyomja meg az Entert!");
constexpr ShortText kTooBig = codepage::Text("Túl nagy: ");
constexpr ShortText kMoreThan = codepage::Text(", az több, mint ");
constexpr ShortText kTooSmall = codepage::Text("Túl kicsi: ");
constexpr const ShortText& kTheRemainder = steps::phrases::kRemainder;
constexpr ShortText kNotSmaller = codepage::Text(" még nem kisebb ");
constexpr ShortText kCommaAtDividend = steps::phrases::Joined(
    steps::phrases::kReachedComma, codepage::Text(": most tizedesvessző jön."));
constexpr ShortText kCommaAtEnd =
    steps::phrases::Joined(steps::phrases::kUsedUp, codepage::Text(": most tizedesvessző jön."));
constexpr ShortText kDigitDue = codepage::Text("Most még egy jegy jön, nem tizedesvessző.");
constexpr ShortText kWrongRemainder =
    steps::phrases::Joined(codepage::Text("Nem jó. "), steps::phrases::kMultiplyBack);
constexpr ShortText kDone = codepage::Text("Kész! ");
constexpr ShortText kSteps = codepage::Text(" lépésből ");
constexpr ShortText kFirstTry = codepage::Text(" elsőre sikerült. Nyomjon meg egy billentyűt!");
constexpr ShortText kWithRemainder = codepage::Text(" (maradék: ");
using steps::phrases::kCheck;
using steps::phrases::kTimes;

std::string Number(std::int64_t value) { return std::to_string(value); }

// "4-szer 23 az 92": the multiplication back, as the steps say it.
std::string Product(std::int32_t digit, std::int32_t divisor) {
  std::string text = Number(digit) + "-";
  text += steps::TimesSuffix(digit);
  text += " " + Number(divisor) + std::string(steps::phrases::kProductIs.View()) +
          Number(std::int64_t{digit} * divisor);
  return text;
}

}  // namespace

std::string PromptRow(int row, unsigned char sign) {
  switch (row) {
    case 1:
      return std::string(kTitle.View());
    case 2: {
      std::string text(kExampleHead.View());
      text.push_back(static_cast<char>(sign));
      return text.append(kExampleTail.View());
    }
    case 3:
      return std::string(kExit.View());
    default:
      return std::string(kInput.View());
  }
}

std::string RefusedText() { return std::string(kRefused.View()); }
std::string Right() { return std::string(kRight.View()); }
std::string AskQuotient() { return std::string(kAskQuotient.View()); }
std::string AskRemainder() { return std::string(kAskRemainder.View()); }

std::string TooBig(std::int32_t digit, std::int32_t divisor, std::int32_t partial) {
  return std::string(kTooBig.View()) + Product(digit, divisor) + std::string(kMoreThan.View()) +
         Number(partial) + ".";
}

std::string TooSmall(std::int32_t digit, std::int32_t divisor, std::int32_t partial) {
  std::string text =
      std::string(kTooSmall.View()) + Product(digit, divisor) + std::string(kTheRemainder.View()) +
      Number(partial - std::int64_t{digit} * divisor) + std::string(kNotSmaller.View());
  text += steps::Article(divisor);
  text += " " + Number(divisor) + "-";
  text += steps::AtSuffix(divisor);
  return text + ".";
}

std::string CommaDue(bool dividendComma) {
  return std::string(dividendComma ? kCommaAtDividend.View() : kCommaAtEnd.View());
}

std::string DigitDue() { return std::string(kDigitDue.View()); }

std::string WrongRemainder(std::int32_t quotient, std::int32_t divisor, std::int64_t product,
                           std::int32_t partial) {
  return std::string(kWrongRemainder.View()) + Product(quotient, divisor) + "; mennyi " +
         Number(partial) + " - " + Number(product) + "?";
}

std::string DoneText(int answered, int firstTry) {
  return std::string(kDone.View()) + Number(answered) + std::string(kSteps.View()) +
         Number(firstTry) + std::string(kFirstTry.View());
}

std::string ResultText(const std::string& dividend, unsigned char sign, std::int32_t divisor,
                       const std::string& quotient, const std::string& remainder) {
  std::string text = dividend + static_cast<char>(sign) + Number(divisor) + " = " + quotient;
  if (!remainder.empty()) text += std::string(kWithRemainder.View()) + remainder + ")";
  return text + ".";
}

std::string CheckText(const std::string& dividend, std::int32_t divisor,
                      const std::string& quotient, const std::string& remainder) {
  std::string text =
      std::string(kCheck.View()) + quotient + std::string(kTimes.View()) + Number(divisor);
  if (!remainder.empty()) text += " + " + remainder;
  return text + " = " + dividend + ".";
}

}  // namespace longdiv::practice
