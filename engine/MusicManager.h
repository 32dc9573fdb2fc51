#pragma once
// The named sound events of "sound.ini", their sound files and the music volume.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

// The game plays named sound events: "sound.ini" lists, in one section per
// event, the files that may sound for it, and one of them is picked at random
// each time. The table of loaded sound files gives the sound ids that the
// framework plays.

constexpr size_t kSoundText = 60;  // event names and sound paths: 59 characters
constexpr int kMaxSoundEvents = 100;
constexpr int kMaxEventFiles = 10;
constexpr uint32_t kMaxSounds = 100;

struct SoundEvent {
    char name[kSoundText];
    char files[kMaxEventFiles][kSoundText];
    int32_t fileCount;
    float volume;  // read from "sound.ini"; playback does not use it
};

class CMusicManager {
public:
    // Empties the sound-file table and reads the events of "sound.ini".
    bool InitSoundEvents();
    void ParseSoundEvents(const char* fileName);
    // The id of one file of the named event (loaded if need be), or -1.
    int GetSoundEvent(const char* eventName);
    // The id of a sound file by its exact path, loading it when it is new; -1
    // when it cannot be loaded.
    int FindSound(const char* path);
    // Loads one sound file as the next id.
    bool LoadSound(const char* path);
    // Loads every "*.ogg" and then every "*.wav" file of the folder.
    void LoadSounds(const char* folder);
    // Plays the sound once when the id is loaded; the second argument is unused.
    bool PlaySoundById(int id, int unused);
    bool SetMusicVolume(float volume);
    bool SetSfxVolume(float volume);
    // Releases every sound of the framework; the path table stays.
    int FreeMusicManager();

    uint32_t GetEventCount() const { return mEventCount; }
    const SoundEvent& GetEvent(uint32_t index) const { return mEvents[index]; }
    uint32_t GetSoundCount() const { return mSoundCount.load(std::memory_order_acquire); }
    const char* GetSoundPath(uint32_t id) const { return mSoundPaths[id]; }

private:
    bool ReadEventNames(const char* path);
    void ReadEventKeys(SoundEvent& event, const char* path);
    int FindLoadedSound(const char* path) const;
    // The new id of the file, or -1.
    int AddSound(const char* path);

    SoundEvent mEvents[kMaxSoundEvents] = {};
    uint32_t mEventCount = 0;
    char mSoundPaths[kMaxSounds][kSoundText] = {};
    // The loading thread and the main thread both add sounds: an addition
    // holds the lock, and the count is published only after the path is stored.
    std::atomic<uint32_t> mSoundCount{0};
    std::mutex mAddLock;
};

// The one sound-event table of the game.
extern CMusicManager gMusicManager;

// The sound services on the one table, as the game calls them. Inside a class
// derived from Sexy::SexyAppBase the framework's SetMusicVolume and
// SetSfxVolume hide the last two; call them there as ::SetMusicVolume.
bool InitSoundEvents();
void ParseSoundEvents(const char* fileName);
int GetSoundEvent(const char* eventName);
int FindSound(const char* path);
bool LoadSound(const char* path);
void LoadSounds(const char* folder);
bool PlaySoundById(int id, int unused);
// Plays one file of the named event, chosen as GetSoundEvent chooses.
bool PlaySoundEvent(const char* eventName);
bool SetMusicVolume(float volume);
bool SetSfxVolume(float volume);
int FreeMusicManager();
