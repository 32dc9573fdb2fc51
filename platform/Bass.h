#pragma once
// Our stand-in for the music library "bass.dll".
#include <cstddef>
#include <cstdint>

namespace Sexy {

// Our stand-in for the music library "bass.dll": a module of named entry
// points that the game looks up by name, as it would in the loaded library.

using BassProc = void (*)();
using BassInitProc = int (*)(int device, uint32_t frequency, uint32_t flags, uint32_t window,
                             const void* classId);
using BassErrorGetCodeProc = int (*)();

struct BassEntryPoint {
    const char* name;
    BassProc address;
};

struct BassModule {
    const BassEntryPoint* entries;
    size_t count;
};

// The framework's record of the loaded library.
struct BASS_INSTANCE {
    const BassModule* mModule;
    BassInitProc BASS_Init;
};

// Set by the framework's Init; null before.
extern BASS_INSTANCE* gBass;

// Error codes of the library's calls, as BASS_ErrorGetCode reports them.
enum BassError {
    BASS_OK = 0,
    BASS_ERROR_INIT = 1,      // the audio device is not open
    BASS_ERROR_DEVICE = 2,    // the audio device cannot be opened
    BASS_ERROR_FILEOPEN = 3,  // the song file cannot be read
    BASS_ERROR_FILEFORM = 4,  // the song file is not a sound it can decode
};

// The entry point of that name in the module, or null when it has none.
BassProc GetBassProcAddress(const BassModule* module, const char* name);

// Loads the library once and fills gBass.
BASS_INSTANCE* LoadBass();

// The library's own calls: BASS_Init (re)opens the audio device; the error
// code is that of the last call that failed, BASS_OK after one that worked.
int BASS_Init(int device, uint32_t frequency, uint32_t flags, uint32_t window, const void* classId);
int BASS_ErrorGetCode();
void SetBassErrorCode(int code);

}  // namespace Sexy
