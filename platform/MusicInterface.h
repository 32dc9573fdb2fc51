#pragma once
// The framework's music interface.
#include <string>

namespace Sexy {

// The framework's music: songs loaded under ids, faded in and looped.
class MusicInterface {
public:
    virtual ~MusicInterface() = default;
    virtual bool LoadSong(int id, const std::string& fileName) = 0;
    // Starts the song at offset with its volume rising from 0 by speed per
    // update step; noLoop false makes it loop.
    virtual void FadeInSong(int id, int offset, double speed, bool noLoop) = 0;
    virtual void StopAllMusic() = 0;
    virtual void SetVolume(double volume) = 0;
    // Called once per update step by the main loop.
    virtual void Update() = 0;
};

// The music of a machine without sound: nothing loads, nothing plays.
class NullMusicInterface : public MusicInterface {
public:
    bool LoadSong(int, const std::string&) override { return false; }
    void FadeInSong(int, int, double, bool) override {}
    void StopAllMusic() override {}
    void SetVolume(double) override {}
    void Update() override {}
};

}  // namespace Sexy
