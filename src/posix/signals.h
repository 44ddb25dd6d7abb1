// The signals the terminal device answers. The handlers only note what came
// and wake the device's wait through a self-pipe, except the fatal ones,
// which must put the terminal back themselves before the signal ends us.
// The signals that ask us to end, SIGINT among them, interrupt a blocking
// call instead of restarting it.
#pragma once

#include <termios.h>

namespace longdiv::signals {

// Installs every handler, remembering what it found; false without a pipe.
bool Install();
// Puts back the handlers found at Install and closes the pipe.
void Uninstall();

// Readable when a signal has come in; DrainWake empties it.
int WakeFd();
void DrainWake();

// Each Take answers once per signal that came.
bool TakeInterrupt();
// A SIGINT not yet taken.
bool InterruptPending();
bool TakeResize();
bool TakeStop();
// The number of the signal that asks us to end (SIGTERM, SIGHUP, SIGQUIT), or 0.
int QuitSignal();
// As if the terminal had changed size: a full redraw at the next look.
void RequestResize();

// What the fatal path restores while the terminal is raw: one fixed
// sequence on fd and the settings saved.
void ArmFatalRestore(int fd, const termios& saved);
void DisarmFatalRestore();

// Stops the process as SIGTSTP by default would; returns once continued.
void StopSelf();

// Blocks every signal but the faults: the way out is taken, and a late one
// (the SIGHUP that follows a hang-up, say) must not end us with another status.
void BlockLateSignals();

}  // namespace longdiv::signals
