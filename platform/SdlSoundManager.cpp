// Sound effects decoded once and played on a free channel.
#include "platform/SdlSoundManager.h"

#include "platform/AudioMixer.h"
#include "platform/FileSystem.h"
#include "platform/OggDecoder.h"
#include "platform/WavDecoder.h"

namespace Sexy {

// Keeps decoded sounds by id and plays them through the mixer. LoadSoundFile falls back to ".ogg"
// also when a ".wav" is there but does not decode. Install publishes the clip in an atomic slot,
// so PlaySound needs no lock, while the list of owned clips has its own mutex.
bool LoadSoundFile(const std::string& baseName, AudioClip& clip) {
    std::string bytes;
    if (ReadWholeFile(baseName + ".wav", bytes) && DecodeWav(bytes, clip)) return true;
    return ReadWholeFile(baseName + ".ogg", bytes) && DecodeOgg(bytes, clip);
}

SdlSoundManager::SdlSoundManager(AudioMixer& mixer) : mMixer(mixer) {}

SdlSoundManager::~SdlSoundManager() {
    ReleaseAllSounds();
}

bool SdlSoundManager::LoadSound(unsigned id, const std::string& baseName) {
    if (id >= kMaxSoundIds) return false;
    auto clip = std::make_unique<AudioClip>();
    if (!LoadSoundFile(baseName, *clip)) return false;
    Install(id, std::move(clip));
    return true;
}

void SdlSoundManager::Install(unsigned id, std::unique_ptr<AudioClip> clip) {
    std::lock_guard<std::mutex> lock(mOwnedLock);
    // The release store pairs with the acquire load in PlaySound: a thread that sees the pointer
    // also sees the decoded samples.
    mClips[id].store(clip.get(), std::memory_order_release);
    mOwned.push_back(std::move(clip));
}

void SdlSoundManager::ReleaseAllSounds() {
    // Effects are stopped first, because the clips they play from are freed below.
    mMixer.StopAllEffects();
    std::lock_guard<std::mutex> lock(mOwnedLock);
    for (auto& clip : mClips) clip.store(nullptr, std::memory_order_release);
    mOwned.clear();
}

bool SdlSoundManager::PlaySound(unsigned id) {
    if (id >= kMaxSoundIds) return false;
    return mMixer.PlayEffect(mClips[id].load(std::memory_order_acquire));
}

void SdlSoundManager::SetVolume(double volume) {
    mMixer.SetEffectsVolume(volume);
}

}  // namespace Sexy
