#include "windows/console_device.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <vector>

#include "cli/error_line.h"
#include "cli/stream_failure.h"
#include "text/code_page.h"
#include "text/glyph_table.h"
#include "windows/cell_attributes.h"
#include "windows/console_keys.h"
#include "windows/handle_stream.h"

namespace longdiv {
namespace {

// What every way out puts back. Kept apart from the device, since the
// control handler and the crash filter run without one.
struct Saved {
  HANDLE in = nullptr;
  HANDLE out = nullptr;
  DWORD inMode = 0;
  DWORD outMode = 0;
  CONSOLE_CURSOR_INFO cursor{};
  WORD attributes = 0;
};
Saved gSaved;
std::atomic<bool> gTaken{false};
std::atomic<bool> gRestored{true};

// Set by the control handler, which runs on a thread of its own; the
// event wakes the wait for input. Both events live as long as the process,
// since the handler may still run while the device goes.
std::atomic<bool> gBreak{false};
std::atomic<bool> gClosing{false};
HANDLE gWake = nullptr;

// Closing the window, logoff and shutdown end the program from the
// handler's thread: returning from the handler would let the system end
// the process with a code of its own. The hand-over: whichever thread sets
// gLeaving first owns the way out, and the other never exits. When the
// handler owns it, it wakes the main thread, which parks for good at its
// next look at the events and says so (gParked); the handler then restores
// the console, with nothing else writing to it, and ends the process with
// 1. Should the main thread not look in time (busy computing, sounding the
// tone), the handler goes on without it: the main thread only ever writes
// cells and places the cursor, never what is restored. When the main thread
// owns it, the handler only waits for it to finish.
std::atomic<bool> gLeaving{false};
HANDLE gParked = nullptr;

// Events are read this many at a time, and a repeated key may stand for
// several keys: the room kept for them.
constexpr std::size_t kRecordsPerRead = 64;
constexpr std::size_t kRoomToRead = 2 * kRecordsPerRead;

// Far more than anyone types ahead, down and up events alike.
constexpr DWORD kMostLookedThrough = 65536;

// Longer than the longest call the main thread makes without looking (the
// warning's 500 ms tone), and well within the 5 s that Windows grants.
constexpr DWORD kParkWaitMs = 1000;

void RestoreConsole() {
  if (gRestored.exchange(true)) return;
  SetConsoleMode(gSaved.in, gSaved.inMode);
  SetConsoleMode(gSaved.out, gSaved.outMode);
  SetConsoleCursorInfo(gSaved.out, &gSaved.cursor);
  SetConsoleTextAttribute(gSaved.out, gSaved.attributes);
}

// The main thread's end when the handler owns the way out.
[[noreturn]] void Park() {
  SetEvent(gParked);
  for (;;) Sleep(INFINITE);
}

BOOL LeaveOnClose() {
  if (gLeaving.exchange(true)) {
    // The main thread is on its way out already: give it the time to get
    // there before the system ends the process.
    Sleep(kParkWaitMs);
    return TRUE;
  }
  gClosing = true;
  SetEvent(gWake);
  WaitForSingleObject(gParked, kParkWaitMs);
  RestoreConsole();
  ExitProcess(1);
}

BOOL WINAPI OnControl(DWORD type) {
  switch (type) {
    case CTRL_C_EVENT:  // a console that kept Ctrl-C as a signal (wine on a tty)
    case CTRL_BREAK_EVENT:
      gBreak = true;
      SetEvent(gWake);
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      return LeaveOnClose();
    default:
      return FALSE;
  }
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS*) {
  RestoreConsole();
  return EXCEPTION_CONTINUE_SEARCH;
}

constexpr ShortText kInUse = codepage::Text("a konzol már használatban van");
constexpr ShortText kNotAConsole = codepage::Text("a bemenet vagy a kimenet nem konzol");
constexpr ShortText kCannotSetUp = codepage::Text("a konzol nem állítható be");

// Through the stream as every message goes: UTF-16 to a console.
[[noreturn]] void Refuse(const ShortText& why) {
  static const GlyphTable glyphs = GlyphTable::Utf8();
  HandleStream err{GetStdHandle(STD_ERROR_HANDLE), kStderrName};
  WriteErrorLine(err, glyphs, why);
  std::exit(1);
}

// Keys only, no line editing or echo, Ctrl-C as a key, size changes
// reported; the user's quick-edit and insert choices as they were.
DWORD RawInputMode(DWORD found) {
  return ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS |
         (found & (ENABLE_QUICK_EDIT_MODE | ENABLE_INSERT_MODE));
}

}  // namespace

WindowsConsoleDevice::WindowsConsoleDevice()
    : in_(GetStdHandle(STD_INPUT_HANDLE)), out_(GetStdHandle(STD_OUTPUT_HANDLE)) {
  if (gTaken.exchange(true)) Refuse(kInUse);
  Saved saved{in_, out_};
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleMode(in_, &saved.inMode) == FALSE ||
      GetConsoleMode(out_, &saved.outMode) == FALSE ||
      GetConsoleCursorInfo(out_, &saved.cursor) == FALSE ||
      GetConsoleScreenBufferInfo(out_, &info) == FALSE) {
    Refuse(kNotAConsole);
  }
  saved.attributes = info.wAttributes;
  normal_ = info.wAttributes;
  gSaved = saved;
  if (gWake == nullptr) gWake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (gParked == nullptr) gParked = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (gWake == nullptr || gParked == nullptr) Refuse(kCannotSetUp);
  gRestored = false;
  // Once for the process. The handler stays: taking it away waits, under
  // wine, for one still running, which would hold up the way out.
  static const bool restoresAtExit = std::atexit(RestoreConsole) == 0;
  static const bool handles = SetConsoleCtrlHandler(OnControl, TRUE) != FALSE;
  static_cast<void>(restoresAtExit);
  static_cast<void>(handles);
  SetUnhandledExceptionFilter(OnCrash);
  if (SetConsoleMode(in_, RawInputMode(saved.inMode)) == FALSE) {
    Refuse(kCannotSetUp);
  }
  LocateWindow();
  // Whatever the console shows, the first Show writes every row.
  for (Row& row : shown_) row.fill(CHAR_INFO{});
}

WindowsConsoleDevice::~WindowsConsoleDevice() {
  RestoreConsole();
  gTaken = false;
}

void WindowsConsoleDevice::Leave(int code) {
  if (gLeaving.exchange(true)) Park();
  RestoreConsole();
  std::exit(code);
}

void WindowsConsoleDevice::Exit(int code) {
  Flush();
  Leave(code);
}

void WindowsConsoleDevice::LocateWindow() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(out_, &info) == FALSE) Leave(1);
  origin_ = {info.srWindow.Left, info.srWindow.Top};
}

void WindowsConsoleDevice::WriteRows(int first, int last) {
  const auto count = static_cast<SHORT>(last - first + 1);
  SMALL_RECT area{origin_.X, static_cast<SHORT>(origin_.Y + first),
                  static_cast<SHORT>(origin_.X + Screen::kColumns - 1),
                  static_cast<SHORT>(origin_.Y + last)};
  // A window smaller than the screen shows the part that fits: the console
  // clips the rectangle itself.
  if (WriteConsoleOutputW(out_, shown_[static_cast<std::size_t>(first)].data(),
                          COORD{Screen::kColumns, count}, COORD{0, 0}, &area) == FALSE) {
    Leave(1);
  }
}

void WindowsConsoleDevice::PlaceCursor() {
  const COORD at{static_cast<SHORT>(origin_.X + cursor_.X),
                 static_cast<SHORT>(origin_.Y + cursor_.Y)};
  // Outside the buffer (a tiny window) the call fails; the cursor stays put.
  SetConsoleCursorPosition(out_, at);
}

// Only noted here: the console is brought up to date when the program is
// about to wait, so that text shown before a drain of the keys can never let
// a key typed after it be thrown away (the closing texts, then the key).
void WindowsConsoleDevice::Show(const Screen& screen) {
  CheckControlEvents();
  pending_ = &screen;
}

void WindowsConsoleDevice::Flush() {
  if (pending_ == nullptr) return;
  const Screen& screen = *pending_;
  pending_ = nullptr;
  int changedFrom = -1;
  for (int r = 0; r < Screen::kRows; ++r) {
    Row row{};
    for (int c = 0; c < Screen::kColumns; ++c) {
      const Cell& cell = screen.At(c + 1, r + 1);
      row[static_cast<std::size_t>(c)].Char.UnicodeChar =
          static_cast<WCHAR>(codepage::kGlyphs[cell.ch]);
      row[static_cast<std::size_t>(c)].Attributes = CellAttributes(cell, normal_);
    }
    Row& shown = shown_[static_cast<std::size_t>(r)];
    const bool same = std::equal(
        row.begin(), row.end(), shown.begin(), [](const CHAR_INFO& a, const CHAR_INFO& b) {
          return a.Char.UnicodeChar == b.Char.UnicodeChar && a.Attributes == b.Attributes;
        });
    if (!same) {
      shown = row;
      if (changedFrom < 0) changedFrom = r;
    } else if (changedFrom >= 0) {
      WriteRows(changedFrom, r - 1);
      changedFrom = -1;
    }
  }
  if (changedFrom >= 0) WriteRows(changedFrom, Screen::kRows - 1);
  for (; bells_ != screen.Bells(); ++bells_) {
    DWORD written = 0;
    WriteConsoleW(out_, L"\a", 1, &written, nullptr);
  }
  cursor_ = {static_cast<SHORT>(screen.CursorColumn() - 1),
             static_cast<SHORT>(screen.CursorRow() - 1)};
  PlaceCursor();
}

void WindowsConsoleDevice::CheckControlEvents() {
  if (gClosing) Park();
  if (gBreak.exchange(false)) queue_.breakSeen = true;
}

void WindowsConsoleDevice::Service(DWORD timeoutMs) {
  CheckControlEvents();
  // With no room for keys the console keeps its events, and its handle
  // stays signalled: then only a control event or the time wakes us.
  const std::array<HANDLE, 2> handles = {gWake, in_};
  const DWORD count = queue_.Free() >= kRoomToRead ? 2 : 1;
  const DWORD woke = WaitForMultipleObjects(count, handles.data(), FALSE, timeoutMs);
  if (woke == WAIT_FAILED) Leave(1);
  TakeEvents();
  if (queue_.Free() < kRoomToRead) LookForBreak();
  CheckControlEvents();
}

// The keys before a Ctrl-C no longer matter, as it ends the program: one
// behind more events than the queue has room for is a break at once.
void WindowsConsoleDevice::LookForBreak() {
  DWORD pending = 0;
  if (GetNumberOfConsoleInputEvents(in_, &pending) == FALSE) Leave(1);
  if (pending == lookedThrough_) return;
  lookedThrough_ = pending;
  std::vector<INPUT_RECORD> records(std::min<DWORD>(pending, kMostLookedThrough));
  DWORD got = 0;
  if (PeekConsoleInputW(in_, records.data(), static_cast<DWORD>(records.size()), &got) == FALSE) {
    Leave(1);
  }
  for (DWORD i = 0; i < got; ++i) {
    if (records[i].EventType != KEY_EVENT) continue;
    const std::optional<Key> key = KeyOfEvent(records[i].Event.KeyEvent);
    if (key && key->kind == Key::Kind::Break) queue_.breakSeen = true;
  }
}

void WindowsConsoleDevice::TakeEvents() {
  std::array<INPUT_RECORD, kRecordsPerRead> records{};
  for (;;) {
    DWORD pending = 0;
    if (GetNumberOfConsoleInputEvents(in_, &pending) == FALSE) Leave(1);
    if (pending == 0 || queue_.Free() < kRoomToRead) return;
    DWORD got = 0;
    if (ReadConsoleInputW(in_, records.data(), std::min<DWORD>(pending, records.size()), &got) ==
        FALSE) {
      Leave(1);
    }
    for (DWORD i = 0; i < got; ++i) Take(records[i]);
  }
}

void WindowsConsoleDevice::Take(const INPUT_RECORD& record) {
  if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
    LocateWindow();
    WriteRows(0, Screen::kRows - 1);
    PlaceCursor();
    return;
  }
  if (record.EventType != KEY_EVENT) return;
  const std::optional<Key> key = KeyOfEvent(record.Event.KeyEvent);
  if (!key) return;
  // A Break is noted by the queue, not queued.
  const WORD repeats = std::max<WORD>(record.Event.KeyEvent.wRepeatCount, 1);
  for (WORD i = 0; i < repeats && i < kRecordsPerRead; ++i) queue_.Put(*key);
}

bool WindowsConsoleDevice::KeyWaiting() {
  Service(0);
  return !queue_.Empty() || queue_.breakSeen;
}

bool WindowsConsoleDevice::BreakPending() {
  Service(0);
  return queue_.breakSeen;
}

Key WindowsConsoleDevice::ReadKey() {
  return queue_.Next([this] { CheckControlEvents(); },
                     [this] {
                       Flush();
                       Service(INFINITE);
                     });
}

void WindowsConsoleDevice::Pause(std::uint16_t milliseconds) {
  Flush();
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  if (toneHertz_ != 0) {
    // The tone lasts the pause; Beep returns early where there is no
    // speaker, and the rest of the pause is waited out below.
    Beep(toneHertz_, milliseconds);
    toneHertz_ = 0;
  }
  for (ULONGLONG now = GetTickCount64(); now < deadline; now = GetTickCount64()) {
    Service(static_cast<DWORD>(deadline - now));
  }
}

void WindowsConsoleDevice::ToneOn(std::uint16_t hertz) {
  // Beep takes 37 Hz and up.
  toneHertz_ = hertz < 37 ? 0 : hertz;
}

void WindowsConsoleDevice::ToneOff() { toneHertz_ = 0; }

void WindowsConsoleDevice::DropKeys() {
  // Bounded: a flood of input must not keep us here.
  for (int i = 0; i < 16; ++i) {
    queue_.Clear();
    TakeEvents();
  }
  queue_.Clear();
  queue_.breakSeen = false;
  gBreak = false;
}

}  // namespace longdiv
