#pragma once
// The sound effects on SDL's audio device.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/SoundManager.h"

namespace Sexy {

class AudioMixer;

// The sound effects on SDL's audio device: each sound is read and decoded
// once, when it is loaded, and played by the mixer on a free channel.
class SdlSoundManager : public SoundManager {
public:
    static constexpr unsigned kMaxSoundIds = 256;

    explicit SdlSoundManager(AudioMixer& mixer);
    ~SdlSoundManager() override;

    bool LoadSound(unsigned id, const std::string& baseName) override;
    void ReleaseAllSounds() override;
    bool PlaySound(unsigned id) override;
    void SetVolume(double volume) override;
    bool IsSilent() const override { return false; }

private:
    void Install(unsigned id, std::unique_ptr<AudioClip> clip);

    AudioMixer& mMixer;
    std::atomic<const AudioClip*> mClips[kMaxSoundIds] = {};
    // Every clip ever installed: a replaced one may still play, so clips are
    // freed only when all sounds are released.
    std::mutex mOwnedLock;
    std::vector<std::unique_ptr<AudioClip>> mOwned;
};

// Reads the file for a base name, ".wav" before ".ogg"; false when neither
// is there and decodes.
bool LoadSoundFile(const std::string& baseName, AudioClip& clip);

}  // namespace Sexy
