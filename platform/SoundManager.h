#pragma once
// The framework's sound effects.
#include <string>

namespace Sexy {

// The sound effects of the framework: sounds loaded under ids and played on
// a fixed set of channels.
class SoundManager {
public:
    virtual ~SoundManager() = default;
    // Loads the file for a base name (no extension; ".wav" is tried before
    // ".ogg") under the id; true when a file was loaded.
    virtual bool LoadSound(unsigned id, const std::string& baseName) = 0;
    virtual void ReleaseAllSounds() = 0;
    // Starts the sound once on a free channel; false when none is free or
    // the id holds no sound.
    virtual bool PlaySound(unsigned id) = 0;
    virtual void SetVolume(double volume) = 0;
    virtual bool IsSilent() const = 0;
};

// The manager of a machine without sound: every call fails, nothing plays.
class NullSoundManager : public SoundManager {
public:
    bool LoadSound(unsigned, const std::string&) override { return false; }
    void ReleaseAllSounds() override {}
    bool PlaySound(unsigned) override { return false; }
    void SetVolume(double) override {}
    bool IsSilent() const override { return true; }
};

}  // namespace Sexy
