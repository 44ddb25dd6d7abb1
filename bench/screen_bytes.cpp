// Output per division screen: the bytes longdiv writes to the terminal from
// the Enter that ends the line until the closing texts stand, against the
// visible text of the screen it leaves: the UTF-8 bytes of its non-blank
// cells, read from a terminal emulator fed the same bytes. Also the write(2)
// calls it took, counted by the kernel (syscw in /proc/PID/io).
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures.h"
#include "pty_process.h"
#include "support/child_process.h"

namespace longdiv::bench {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kPrompt = "Oszt\xc3\xa1s>>";
constexpr std::string_view kClosingTail = "billentyut!";

std::size_t Utf8Size(std::uint32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

class Emulator {
 public:
  Emulator() : vt_(vterm_new(25, 80)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
  }
  ~Emulator() { vterm_free(vt_); }
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void Feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  std::size_t VisibleBytes() const {
    std::size_t bytes = 0;
    for (int row = 0; row < 25; ++row) {
      for (int col = 0; col < 80; ++col) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
          if (cell.chars[i] != ' ') bytes += Utf8Size(cell.chars[i]);
        }
      }
    }
    return bytes;
  }

  // ASCII cells as they are, others as "?"; trailing blanks cut.
  std::string Row(int row) const {
    std::string text;
    for (int col = 0; col < 80; ++col) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(screen_, VTermPos{row - 1, col}, &cell);
      const std::uint32_t c = cell.chars[0];
      text.push_back(c == 0 ? ' ' : c < 0x80 ? static_cast<char>(c) : '?');
    }
    return text.erase(text.find_last_not_of(' ') + 1);
  }

 private:
  VTerm* vt_;
  VTermScreen* screen_;
};

// The screen as batch use prints it: rows from 1, trailing blanks cut.
std::vector<std::string> BatchRows(const Setup& setup, const std::string& line) {
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
  const std::string input = line + "\n";
  if (write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    throw std::runtime_error("write to pipe");
  }
  close(in[1]);
  std::vector<std::string> args = {setup.longdiv};
  const std::vector<char*> argp = testing::ExecPointers(args);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    close(out[0]);
    testing::ExecWithStreams(in[0], out[1], STDERR_FILENO, argp.data(), environ);
  }
  close(in[0]);
  close(out[1]);
  std::string text;
  std::array<char, 4096> buffer;
  for (ssize_t n; (n = read(out[0], buffer.data(), buffer.size())) > 0;) {
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
  close(out[0]);
  waitpid(pid, nullptr, 0);
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string row; std::getline(lines, row) && !row.empty();) rows.push_back(row);
  return rows;
}

void Expect(bool done, const std::string& what) {
  if (!done) throw std::runtime_error("longdiv: " + what);
}

// The write(2) calls the process has made so far.
long WritesSoFar(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  for (std::string field; io >> field;) {
    long value = 0;
    if (!(io >> value)) break;
    if (field == "syscw:") return value;
  }
  throw std::runtime_error("no write count in /proc/" + std::to_string(pid) + "/io");
}

}  // namespace

bool MeasureScreenBytes(const Setup& setup) {
  PtyProcess longdiv({setup.longdiv}, setup.env);
  Emulator emulator;
  const auto takeIn = [&] {
    emulator.Feed(longdiv.output());
    longdiv.ClearOutput();
  };
  Expect(longdiv.ReadUntilContains(kPrompt, 10s), "no prompt");
  std::printf("Bytes written per division screen, against its visible text:\n");
  bool ok = true;
  for (const std::string line : {"172:19", "1:7", "1234567890123:7", "235687599266:2344"}) {
    longdiv.Settle(50ms);
    longdiv.Type(line);
    Expect(longdiv.ReadUntilEndsWith(line.substr(line.size() - 1), 5s), "no echo");
    longdiv.Settle(30ms);
    takeIn();
    const long writesBefore = WritesSoFar(longdiv.pid());
    longdiv.Type("\r");
    Expect(longdiv.ReadUntilContains(kClosingTail, 5s), "no closing texts");
    longdiv.Settle(50ms);
    const std::size_t written = longdiv.output().size();
    const long writes = WritesSoFar(longdiv.pid()) - writesBefore;
    takeIn();
    // Rows 23 and 24 hold the closing texts, which batch use leaves out.
    const std::vector<std::string> rows = BatchRows(setup, line);
    for (int row = 1; row <= 22; ++row) {
      const auto index = static_cast<std::size_t>(row - 1);
      const std::string want = index < rows.size() ? rows[index] : "";
      Expect(emulator.Row(row) == want, "row " + std::to_string(row) + " differs for " + line);
    }
    const auto visible = static_cast<double>(emulator.VisibleBytes());
    ok = Report("  " + line, static_cast<double>(written), "bytes", visible, "visible", 1.50,
                false) &&
         ok;
    std::printf("    write calls for it: %ld (bound 1) %s\n", writes, writes <= 1 ? "ok" : "SHORT");
    ok = writes <= 1 && ok;
    longdiv.Type("x");
    Expect(longdiv.ReadUntilContains(kPrompt, 5s), "no prompt after the closing key");
  }
  longdiv.Type("\r");
  longdiv.Settle(50ms);
  return ok;
}

}  // namespace longdiv::bench
