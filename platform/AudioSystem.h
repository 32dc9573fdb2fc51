#pragma once
// The program's one audio device and its mixer.

namespace Sexy {

class AudioMixer;

// The one audio device of the program and the mixer that feeds it.

// Starts SDL's audio system and opens the device; false (and no mixer) on a
// machine without sound.
bool OpenAudioSystem();
// Opens the device again for the mixer that exists; false when it will not open.
bool ReopenAudioDevice();
void CloseAudioSystem();
// The mixer while the audio system is open, else null.
AudioMixer* GetAudioMixer();

}  // namespace Sexy
