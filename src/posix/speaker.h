// The PC speaker of a Linux virtual console (KIOCSOUND), where the terminal
// is one; elsewhere the caller rings the terminal's bell instead.
#pragma once

#include <cstdint>

namespace longdiv {

// The speaker of the console on fd, if it has one.
void OpenSpeaker(int fd);
void CloseSpeaker();
// False where there is no speaker to sound.
bool SpeakerOn(std::uint16_t hertz);
// Safe in a signal handler.
void SpeakerOff();

}  // namespace longdiv
