// The stand-in music library: its entry points looked up by name.
#include "platform/Bass.h"

#include <atomic>
#include <cstring>

#include "platform/AudioSystem.h"

namespace Sexy {

// Offers a table of named entry points and one static instance whose function pointer is looked up
// in it. LoadBass points gBass at that instance; a call to BASS_Init then reopens the audio
// system's device and records the outcome in a shared error code, which BASS_ErrorGetCode reads.
BASS_INSTANCE* gBass = nullptr;

namespace {

std::atomic<int> gBassErrorCode{BASS_OK};

// Functions of different signatures share the type BassProc here, so an address must be cast back
// to its real type before it is called, as LoadBass does.
const BassEntryPoint kBassEntries[] = {
    {"BASS_Init", reinterpret_cast<BassProc>(&BASS_Init)},
    {"BASS_ErrorGetCode", reinterpret_cast<BassProc>(&BASS_ErrorGetCode)},
};

const BassModule kBassModule = {kBassEntries, sizeof kBassEntries / sizeof kBassEntries[0]};

BASS_INSTANCE gBassInstance;

}  // namespace

BassProc GetBassProcAddress(const BassModule* module, const char* name) {
    if (!module || !name) return nullptr;
    for (size_t i = 0; i < module->count; ++i) {
        if (std::strcmp(module->entries[i].name, name) == 0) return module->entries[i].address;
    }
    return nullptr;
}

BASS_INSTANCE* LoadBass() {
    if (gBass) return gBass;
    gBassInstance.mModule = &kBassModule;
    gBassInstance.BASS_Init =
        reinterpret_cast<BassInitProc>(GetBassProcAddress(&kBassModule, "BASS_Init"));
    gBass = &gBassInstance;
    return gBass;
}

// Only the default device (-1) exists; the frequency is the mixer's own.
int BASS_Init(int device, uint32_t /*frequency*/, uint32_t /*flags*/, uint32_t /*window*/,
              const void* /*classId*/) {
    if (device != -1) {
        SetBassErrorCode(BASS_ERROR_DEVICE);
        return 0;
    }
    // Also fails when there is no mixer, so OpenAudioSystem must have succeeded before.
    bool opened = ReopenAudioDevice();
    SetBassErrorCode(opened ? BASS_OK : BASS_ERROR_DEVICE);
    return opened ? 1 : 0;
}

int BASS_ErrorGetCode() {
    return gBassErrorCode.load();
}

void SetBassErrorCode(int code) {
    gBassErrorCode.store(code);
}

}  // namespace Sexy
