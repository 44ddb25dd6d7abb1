// Character sets other than UTF-8 for the tests: text converted with iconv,
// and locales in them built with localedef for the test's run alone.
#pragma once

#include <iconv.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace longdiv::testing {

// The text in another set; none where iconv cannot convert all of it.
inline std::optional<std::string> Converted(const char* to, const char* from,
                                            std::string_view text) {
  const iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(text.size() * 4 + 8, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

// Locales built from the system's sources into a folder of their own
// (LOCPATH), removed with it.
class BuiltLocales {
 public:
  BuiltLocales() {
    std::string pattern = std::filesystem::temp_directory_path() / "longdiv-locale-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) directory_ = pattern;
  }
  ~BuiltLocales() {
    std::error_code ignored;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
  }
  BuiltLocales(const BuiltLocales&) = delete;
  BuiltLocales& operator=(const BuiltLocales&) = delete;

  // The locale `name` from the sources of `input` in `charmap`
  // (hu_HU, ISO-8859-2), unless built already; false where localedef
  // cannot build it.
  bool Build(const std::string& input, const std::string& charmap, const std::string& name) {
    if (directory_.empty()) return false;
    if (std::filesystem::exists(directory_ + "/" + name + "/LC_CTYPE")) return true;
    const std::string command = "localedef -i " + input + " -f " + charmap + " '" + directory_ +
                                "/" + name + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 &&
           std::filesystem::exists(directory_ + "/" + name + "/LC_CTYPE");
  }
  const std::string& Directory() const { return directory_; }

 private:
  std::string directory_;
};

}  // namespace longdiv::testing
