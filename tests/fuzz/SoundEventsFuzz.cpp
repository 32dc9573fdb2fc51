// Reads arbitrary sound-event scripts ("sound.ini"). Whatever the file holds,
// the table keeps at most 100 events of at most 10 files each, every name and
// path ends inside its cell, every counted file is named, and asking for any
// event (with no sound device, so nothing loads) gives no sound. A file
// without NUL bytes never counts a file that has no name (a value of NUL
// bytes is counted by the profile reader as read, though it names nothing).
#include <cstring>

#include "engine/MusicManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void CheckEvent(const SoundEvent& event, bool textOnly) {
    fuzz::RequireTerminated(event.name);
    fuzz::Require(event.fileCount >= 0 && event.fileCount <= kMaxEventFiles);
    for (int i = 0; i < kMaxEventFiles; ++i) fuzz::RequireTerminated(event.files[i]);
    if (!textOnly) return;
    for (int i = 0; i < event.fileCount; ++i) fuzz::Require(event.files[i][0] != '\0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EnterScratchFolder();
    fuzz::WriteInputFile("sound.ini", data, size);
    const bool textOnly = size == 0 || std::memchr(data, '\0', size) == nullptr;
    CMusicManager& sounds = gMusicManager;
    sounds.InitSoundEvents();
    fuzz::Require(sounds.GetEventCount() <= kMaxSoundEvents);
    for (uint32_t i = 0; i < sounds.GetEventCount(); ++i) {
        const SoundEvent& event = sounds.GetEvent(i);
        CheckEvent(event, textOnly);
        fuzz::Require(sounds.GetSoundEvent(event.name) == -1);
    }
    fuzz::Require(sounds.GetSoundCount() == 0);
    fuzz::TrimLog();
    return 0;
}
