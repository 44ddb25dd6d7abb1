// longdiv.exe under wine, as the Windows build's tests hand it over: its path
// in LONGDIV_EXE, the wine prefix of the run in WINEPREFIX.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace longdiv::testing {

inline std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The environment wine runs in: the run's prefix, no display, quiet.
inline std::vector<std::string> WineEnvironment(std::vector<std::string> env) {
  env.push_back("WINEPREFIX=" + FromEnvironment("WINEPREFIX"));
  env.push_back("WINEDEBUG=-all");
  env.push_back("HOME=" + FromEnvironment("HOME"));
  return env;
}

// Fails the test where the run was not set up by the Windows build.
inline ::testing::AssertionResult WineRunSetUp() {
  if (FromEnvironment("LONGDIV_EXE").empty() || FromEnvironment("WINEPREFIX").empty()) {
    return ::testing::AssertionFailure()
           << "LONGDIV_EXE and WINEPREFIX unset: run these through ctest --preset windows";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace longdiv::testing
