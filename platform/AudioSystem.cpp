// The audio device opened once, and its mixer.
#include "platform/AudioSystem.h"

#include <SDL.h>

#include <memory>

#include "platform/AudioMixer.h"

namespace Sexy {

namespace {

// Owns the one mixer, whose presence stands for an open audio system: it is stored here after both
// SDL's audio subsystem and the device have opened, and a failed device open shuts the subsystem
// down again.
std::unique_ptr<AudioMixer> gMixer;

}  // namespace

bool OpenAudioSystem() {
    if (gMixer) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    auto mixer = std::make_unique<AudioMixer>();
    if (!mixer->OpenDevice()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    gMixer = std::move(mixer);
    return true;
}

bool ReopenAudioDevice() {
    if (!gMixer) return false;
    return gMixer->OpenDevice();
}

void CloseAudioSystem() {
    if (!gMixer) return;
    // The mixer goes first, since its destructor closes the device while SDL's audio is still
    // running.
    gMixer.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioMixer* GetAudioMixer() {
    return gMixer.get();
}

}  // namespace Sexy
