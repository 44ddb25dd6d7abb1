#include "posix/speaker.h"

#include <linux/kd.h>
#include <sys/ioctl.h>

namespace longdiv {
namespace {

// The PC's timer clock, which KIOCSOUND divides to get the tone.
constexpr unsigned kTimerClockHz = 1193180;

int gSpeaker = -1;  // the virtual console's fd, or -1

}  // namespace

void OpenSpeaker(int fd) {
  char keyboard = 0;
  gSpeaker = ioctl(fd, KDGKBTYPE, &keyboard) == 0 ? fd : -1;
}

void CloseSpeaker() {
  SpeakerOff();
  gSpeaker = -1;
}

bool SpeakerOn(std::uint16_t hertz) {
  return gSpeaker >= 0 && ioctl(gSpeaker, KIOCSOUND, kTimerClockHz / hertz) == 0;
}

void SpeakerOff() {
  if (gSpeaker >= 0) ioctl(gSpeaker, KIOCSOUND, 0);
}

}  // namespace longdiv
