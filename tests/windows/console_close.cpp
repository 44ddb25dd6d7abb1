// Ends longdiv.exe at its prompt in a console window the way closing the
// window does, and tells how it went. Cross-built; run under wine with a
// display, so that the console has a real window.
//
//   console_close EVENT PROGRAM
//
// EVENT close, logoff or shutdown: the console control event, delivered as
// the console delivers it, by a thread started in the program at kernel32's
// CtrlRoutine. The program shares this tool's console, so its modes, cursor
// and text attribute are compared afterwards with what they were. Passes on
// exit code 1 within kEventLimitMs, the console as found.
// EVENT window: the window's close button (WM_SYSCOMMAND, SC_CLOSE) on the
// program's own console. Passes when the program has ended within
// kWindowLimitMs with 1, or with the 0 of wine, which sends no event then
// but ends the processes of a console whose window is gone itself.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// The program's own bound is 1 s; Windows grants a closing program 5 s.
constexpr ULONGLONG kEventLimitMs = 2000;
constexpr ULONGLONG kWindowLimitMs = 5000;
constexpr DWORD kStartMs = 30000;  // wine's first console window is slow

HANDLE gReport = INVALID_HANDLE_VALUE;

void Report(const char* format, auto... values) {
  char line[256];
  const int n = std::snprintf(line, sizeof line, format, values...);
  DWORD written = 0;
  if (n > 0) WriteFile(gReport, line, static_cast<DWORD>(n), &written, nullptr);
}

struct ConsoleState {
  DWORD inMode = 0;
  DWORD outMode = 0;
  CONSOLE_CURSOR_INFO cursor{};
  WORD attributes = 0;

  bool operator==(const ConsoleState& other) const {
    return inMode == other.inMode && outMode == other.outMode &&
           cursor.dwSize == other.cursor.dwSize && cursor.bVisible == other.cursor.bVisible &&
           attributes == other.attributes;
  }
};

HANDLE Open(const wchar_t* name) {
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

ConsoleState ReadState() {
  const HANDLE in = Open(L"CONIN$");
  const HANDLE out = Open(L"CONOUT$");
  ConsoleState state;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleMode(in, &state.inMode);
  GetConsoleMode(out, &state.outMode);
  GetConsoleCursorInfo(out, &state.cursor);
  if (GetConsoleScreenBufferInfo(out, &info) != FALSE) state.attributes = info.wAttributes;
  CloseHandle(in);
  CloseHandle(out);
  return state;
}

// Modes and colours that the program changes and must put back.
void SetDistinctState() {
  const HANDLE in = Open(L"CONIN$");
  const HANDLE out = Open(L"CONOUT$");
  SetConsoleMode(in, ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                         ENABLE_INSERT_MODE | ENABLE_EXTENDED_FLAGS);
  const CONSOLE_CURSOR_INFO cursor{40, TRUE};
  SetConsoleCursorInfo(out, &cursor);
  SetConsoleTextAttribute(out, FOREGROUND_RED | FOREGROUND_GREEN | BACKGROUND_BLUE);
  CloseHandle(in);
  CloseHandle(out);
}

// The console this process is attached to shows the prompt.
bool ShowsPrompt() {
  const HANDLE out = Open(L"CONOUT$");
  static wchar_t cells[80 * 25 + 1];
  DWORD got = 0;
  const BOOL read = ReadConsoleOutputCharacterW(out, cells, 80 * 25, COORD{0, 0}, &got);
  CloseHandle(out);
  cells[read != FALSE ? got : 0] = L'\0';
  return std::wcsstr(cells, L"Oszt\u00e1s>>") != nullptr;
}

// Waits for the prompt on the console of the program, whether this process
// shares it (attach false) or attaches to it to look.
bool AwaitPrompt(const PROCESS_INFORMATION& program, bool attach) {
  for (ULONGLONG start = GetTickCount64(); GetTickCount64() - start < kStartMs; Sleep(100)) {
    if (WaitForSingleObject(program.hProcess, 0) == WAIT_OBJECT_0) return false;
    if (!attach) {
      if (ShowsPrompt()) return true;
      continue;
    }
    if (AttachConsole(program.dwProcessId) == FALSE) continue;
    const bool shown = ShowsPrompt();
    FreeConsole();
    if (shown) return true;
  }
  return false;
}

bool Start(const wchar_t* program, DWORD flags, PROCESS_INFORMATION& started) {
  std::wstring line = L"\"" + std::wstring(program) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                     &startup, &started) == FALSE) {
    Report("cannot start the program (error %lu)\n", GetLastError());
    return false;
  }
  return true;
}

// Waits for the program's end: its exit code and how long it took, or
// false, said and the program ended, if it is still running well past the
// limit.
bool AwaitEnd(const PROCESS_INFORMATION& program, ULONGLONG since, ULONGLONG limitMs, DWORD& code,
              ULONGLONG& tookMs) {
  const DWORD waited = WaitForSingleObject(program.hProcess, static_cast<DWORD>(2 * limitMs));
  tookMs = GetTickCount64() - since;
  if (waited != WAIT_OBJECT_0) {
    Report("still running after %llu ms\n", tookMs);
    TerminateProcess(program.hProcess, 99);
    return false;
  }
  return GetExitCodeProcess(program.hProcess, &code) != FALSE;
}

int DeliverEvent(DWORD event, const wchar_t* program) {
  FreeConsole();
  if (AllocConsole() == FALSE || GetConsoleWindow() == nullptr) {
    Report("no console window (is DISPLAY set?)\n");
    return 1;
  }
  SetDistinctState();
  const ConsoleState before = ReadState();
  PROCESS_INFORMATION started{};
  if (!Start(program, 0, started)) return 1;
  if (!AwaitPrompt(started, false)) {
    Report("the prompt did not come\n");
    TerminateProcess(started.hProcess, 99);
    return 1;
  }
  const auto routine = reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "CtrlRoutine")));
  const ULONGLONG since = GetTickCount64();
  const HANDLE thread =
      routine == nullptr
          ? nullptr
          : CreateRemoteThread(started.hProcess, nullptr, 0, routine,
                               reinterpret_cast<void*>(static_cast<ULONG_PTR>(event)), 0, nullptr);
  if (thread == nullptr) {
    Report("cannot deliver the event (error %lu)\n", GetLastError());
    TerminateProcess(started.hProcess, 99);
    return 1;
  }
  DWORD code = 0;
  ULONGLONG tookMs = 0;
  if (!AwaitEnd(started, since, kEventLimitMs, code, tookMs)) return 1;
  const bool restored = ReadState() == before;
  Report("exit code %lu after %llu ms, console %s\n", code, tookMs,
         restored ? "as found" : "NOT as found");
  return code == 1 && tookMs < kEventLimitMs && restored ? 0 : 1;
}

int CloseWindow(const wchar_t* program) {
  PROCESS_INFORMATION started{};
  if (!Start(program, CREATE_NEW_CONSOLE, started)) return 1;
  FreeConsole();
  if (!AwaitPrompt(started, true) || AttachConsole(started.dwProcessId) == FALSE) {
    Report("the prompt did not come\n");
    TerminateProcess(started.hProcess, 99);
    return 1;
  }
  const HWND window = GetConsoleWindow();
  FreeConsole();
  const ULONGLONG since = GetTickCount64();
  if (window == nullptr || PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0) == FALSE) {
    Report("no console window to close (is DISPLAY set?)\n");
    TerminateProcess(started.hProcess, 99);
    return 1;
  }
  DWORD code = 0;
  ULONGLONG tookMs = 0;
  if (!AwaitEnd(started, since, kWindowLimitMs, code, tookMs)) return 1;
  Report("exit code %lu after %llu ms\n", code, tookMs);
  return (code == 1 || code == 0) && tookMs < kWindowLimitMs ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  gReport = GetStdHandle(STD_OUTPUT_HANDLE);
  if (argc != 3) {
    Report("usage: console_close close|logoff|shutdown|window PROGRAM\n");
    return 2;
  }
  const std::wstring event = argv[1];
  if (event == L"window") return CloseWindow(argv[2]);
  if (event == L"close") return DeliverEvent(CTRL_CLOSE_EVENT, argv[2]);
  if (event == L"logoff") return DeliverEvent(CTRL_LOGOFF_EVENT, argv[2]);
  if (event == L"shutdown") return DeliverEvent(CTRL_SHUTDOWN_EVENT, argv[2]);
  Report("unknown event\n");
  return 2;
}
