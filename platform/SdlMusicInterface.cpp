// Songs decoded whole, faded and looped by the mixer.
#include "platform/SdlMusicInterface.h"

#include <algorithm>

#include "platform/AudioMixer.h"
#include "platform/Bass.h"
#include "platform/FileSystem.h"
#include "platform/OggDecoder.h"
#include "platform/WavDecoder.h"

namespace Sexy {

namespace {

// Plays one song at a time from clips decoded in memory. LoadSong picks the decoder by trying Ogg
// and then WAV on the bytes, whatever the file is called, and stores the clip under its id.
// FadeInSong starts a clip at gain zero, and each Update raises the fade, which ApplyGain
// multiplies with the volume for the mixer. The mixer plays from a clip owned here, so playback
// stops before that clip is freed.
bool DecodeSong(const std::string& bytes, AudioClip& clip) {
    return DecodeOgg(bytes, clip) || DecodeWav(bytes, clip);
}

}  // namespace

SdlMusicInterface::SdlMusicInterface(AudioMixer& mixer) : mMixer(mixer) {}

SdlMusicInterface::~SdlMusicInterface() {
    StopAllMusic();
}

bool SdlMusicInterface::LoadSong(int id, const std::string& fileName) {
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes)) {
        SetBassErrorCode(BASS_ERROR_FILEOPEN);
        return false;
    }
    auto clip = std::make_unique<AudioClip>();
    if (!DecodeSong(bytes, *clip)) {
        SetBassErrorCode(BASS_ERROR_FILEFORM);
        return false;
    }
    // Reading and decoding are done by now, so a slow load does not hold up Update on another
    // thread.
    std::lock_guard<std::mutex> lock(mStateMutex);
    auto& slot = mSongs[id];
    // The assignment below frees the old clip, so the mixer must let go of it first.
    if (slot && slot.get() == mPlaying) StopPlaying();
    slot = std::move(clip);
    SetBassErrorCode(BASS_OK);
    return true;
}

void SdlMusicInterface::FadeInSong(int id, int offset, double speed, bool noLoop) {
    std::lock_guard<std::mutex> lock(mStateMutex);
    auto song = mSongs.find(id);
    if (song == mSongs.end()) return;
    mPlaying = song->second.get();
    mFadeVolume = 0.0;
    mFadeSpeed = speed;
    // Sets the gain to zero before the music starts, so no loud first moment is heard.
    ApplyGain();
    // Milliseconds become frames, multiplied before dividing to keep parts of a second: 1500 gives
    // one and a half times kMixRate. A negative offset starts at the beginning.
    size_t startFrame = static_cast<size_t>(std::max(offset, 0)) * kMixRate / 1000;
    mMixer.StartMusic(mPlaying, startFrame, !noLoop);
}

void SdlMusicInterface::StopAllMusic() {
    std::lock_guard<std::mutex> lock(mStateMutex);
    StopPlaying();
}

void SdlMusicInterface::StopPlaying() {
    mMixer.StopMusic();
    mPlaying = nullptr;
    mFadeSpeed = 0.0;
}

void SdlMusicInterface::SetVolume(double volume) {
    std::lock_guard<std::mutex> lock(mStateMutex);
    mVolume = std::clamp(volume, 0.0, 1.0);
    ApplyGain();
}

void SdlMusicInterface::Update() {
    std::lock_guard<std::mutex> lock(mStateMutex);
    if (!mPlaying || mFadeVolume >= 1.0) return;
    // A speed of 0.25 takes four updates from silence to full.
    mFadeVolume = std::min(1.0, mFadeVolume + mFadeSpeed);
    ApplyGain();
}

double SdlMusicInterface::GetFadeVolume() const {
    std::lock_guard<std::mutex> lock(mStateMutex);
    return mFadeVolume;
}

void SdlMusicInterface::ApplyGain() {
    mMixer.SetMusicGain(mFadeVolume * mVolume);
}

}  // namespace Sexy
