#pragma once
// The music on SDL's audio device.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/AudioClip.h"
#include "platform/MusicInterface.h"

namespace Sexy {

class AudioMixer;

// The music on SDL's audio device: a song is decoded whole when it is loaded
// and played by the mixer, its fade advanced once per update step.
class SdlMusicInterface : public MusicInterface {
public:
    explicit SdlMusicInterface(AudioMixer& mixer);
    ~SdlMusicInterface() override;

    // A ".ogg" or ".wav" file; a failure leaves its reason as the BASS error code.
    bool LoadSong(int id, const std::string& fileName) override;
    // The offset is in milliseconds from the start of the song.
    void FadeInSong(int id, int offset, double speed, bool noLoop) override;
    void StopAllMusic() override;
    void SetVolume(double volume) override;
    void Update() override;

    double GetFadeVolume() const;

private:
    // With mStateMutex held.
    void ApplyGain();
    void StopPlaying();

    AudioMixer& mMixer;
    std::map<int, std::unique_ptr<AudioClip>> mSongs;
    // The loading thread sets the volume while the main thread fades.
    mutable std::mutex mStateMutex;
    const AudioClip* mPlaying = nullptr;
    double mVolume = 1.0;
    double mFadeVolume = 0.0;
    double mFadeSpeed = 0.0;
};

}  // namespace Sexy
