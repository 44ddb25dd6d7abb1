// Batch throughput: 3,000 random divisions through longdiv in batch use
// against bc computing the same quotients at scale 15, each a whole process
// from fork to exit, taken in turns. Both answers are checked to agree first.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures.h"
#include "support/child_process.h"

namespace longdiv::bench {
namespace {

constexpr int kDivisions = 3000;
constexpr int kRuns = 15;
constexpr int kPlaces = 15;

struct Division {
  std::string dividend;
  std::string divisor;
};

// Dividends of 1 to 12 digits, each length as likely; divisors 1..32767.
std::vector<Division> RandomDivisions() {
  std::mt19937_64 random(20240607);
  std::uniform_int_distribution<int> length(1, 12);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> divisor(1, 32767);
  std::vector<Division> divisions;
  for (int i = 0; i < kDivisions; ++i) {
    std::string dividend(1, static_cast<char>('1' + digit(random) % 9));
    const int digits = length(random);
    while (static_cast<int>(dividend.size()) < digits) {
      dividend.push_back(static_cast<char>('0' + digit(random)));
    }
    divisions.push_back({dividend, std::to_string(divisor(random))});
  }
  return divisions;
}

std::string WriteInput(const std::string& text, const char* name) {
  const std::string path = "/tmp/longdiv-bench-" + std::to_string(getpid()) + "-" + name;
  std::ofstream(path) << text;
  return path;
}

// Runs the program on the file; its output goes to `outPath` (or /dev/null).
// Returns the wall time in milliseconds.
double Run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
           const std::string& inPath, const char* outPath) {
  std::vector<std::string> args = argv;
  std::vector<std::string> vars = env;
  const std::vector<char*> argp = testing::ExecPointers(args);
  const std::vector<char*> envp = testing::ExecPointers(vars);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    const int in = open(inPath.c_str(), O_RDONLY);
    const int out = open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int null = open("/dev/null", O_WRONLY);
    testing::ExecWithStreams(in, out, null, argp.data(), envp.data());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(argv[0] + " failed on the throughput input");
  }
  return took.count();
}

// bc's quotient as longdiv writes it: "," for ".", "0" before a leading
// point, no trailing zeros of the fraction and no comma without them.
std::string AsLongdivWrites(std::string quotient) {
  const auto point = quotient.find('.');
  if (point == std::string::npos) return quotient;
  while (quotient.back() == '0') quotient.pop_back();
  if (quotient.back() == '.') {
    quotient.pop_back();
    return quotient.empty() ? "0" : quotient;
  }
  quotient[point] = ',';
  return point == 0 ? "0" + quotient : quotient;
}

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each screen ends with an empty line. Where it did not scroll, its row 1 is
// "a:b=q" and q begins with bc's quotient (a remainder that wrapped past the
// last row may stand right behind it).
// Returns how many it compared.
int CheckSameQuotients(const std::vector<Division>& divisions, const std::string& oursPath,
                       const std::string& bcPath) {
  std::vector<std::string> firstRows;
  bool screenStart = true;
  for (const std::string& line : Lines(oursPath)) {
    if (screenStart) firstRows.push_back(line);
    screenStart = line.empty();
  }
  const std::vector<std::string> theirs = Lines(bcPath);
  int compared = 0;
  if (firstRows.size() != divisions.size() || theirs.size() != divisions.size()) {
    throw std::runtime_error("longdiv or bc gave the wrong number of answers");
  }
  for (std::size_t i = 0; i < divisions.size(); ++i) {
    const std::string head = divisions[i].dividend + ":" + divisions[i].divisor + "=";
    if (firstRows[i].rfind(head, 0) != 0) continue;  // scrolled away
    if (!firstRows[i].substr(head.size()).starts_with(AsLongdivWrites(theirs[i]))) {
      throw std::runtime_error("longdiv and bc disagree on " + head);
    }
    ++compared;
  }
  return compared;
}

}  // namespace

bool MeasureThroughput(const Setup& setup) {
  std::ostringstream ours;
  std::ostringstream theirs;
  theirs << "scale=" << kPlaces << "\n";
  const std::vector<Division> divisions = RandomDivisions();
  for (const Division& d : divisions) {
    ours << d.dividend << ':' << d.divisor << '\n';
    theirs << d.dividend << '/' << d.divisor << '\n';
  }
  const std::string oursIn = WriteInput(ours.str(), "longdiv.in");
  const std::string bcIn = WriteInput(theirs.str(), "bc.in");
  const std::vector<std::string> longdiv = {setup.longdiv};
  std::vector<std::string> bcEnv = setup.env;
  bcEnv.push_back("BC_LINE_LENGTH=0");
  const std::vector<std::string> bc = {Which("bc"), "-q"};
  const std::string oursOut = oursIn + ".out";
  const std::string bcOut = bcIn + ".out";
  Run(longdiv, setup.env, oursIn, oursOut.c_str());
  Run(bc, bcEnv, bcIn, bcOut.c_str());
  const int compared = CheckSameQuotients(divisions, oursOut, bcOut);
  std::vector<double> oursMs;
  std::vector<double> bcMs;
  for (int i = 0; i < kRuns; ++i) {
    oursMs.push_back(Run(longdiv, setup.env, oursIn, "/dev/null"));
    bcMs.push_back(Run(bc, bcEnv, bcIn, "/dev/null"));
  }
  for (const std::string& path : {oursIn, bcIn, oursOut, bcOut}) unlink(path.c_str());
  std::printf(
      "Batch throughput, %d random divisions, %d places, median of %d runs\n"
      "(quotients the same as bc's in the %d screens where row 1 did not scroll away):\n",
      kDivisions, kPlaces, kRuns, compared);
  return Report("  whole process", Median(oursMs), "ms", Median(bcMs), "bc", 1.00, false);
}

}  // namespace longdiv::bench
