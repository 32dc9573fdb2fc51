// The sound events: read from "sound.ini", loaded, and played by name.
#include "engine/MusicManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/TextCell.h"
#include "platform/FileSystem.h"
#include "platform/Profile.h"
#include "platform/SexyAppBase.h"
#include "platform/SoundManager.h"

// Turns event names into playing sounds. ParseSoundEvents fills the event table; GetSoundEvent
// picks one file of an event and gives its path to FindSound, which returns the id it already has
// or loads the file through AddSound. PlaySoundById passes that id to the framework. An id is also
// the index in mSoundPaths, so a path must be stored under the number its sound was loaded with.
// The free functions at the end forward to this object.
CMusicManager gMusicManager;

namespace {

// Every sound file carries a dot and a three-letter extension.
constexpr size_t kExtensionLength = 4;

void LogSoundLoad(const char* path, bool loaded) {
    char line[kTextCell];
    std::snprintf(line, sizeof line, "Loading sound: '%s' ... %s", path, loaded ? "OK" : "FAILED");
    WriteLog(line, LOG_TIME);
}

// Script lines hold at most 254 characters; the line buffer has room for one
// more and the line end, so a longer line shows as one that did not end.
constexpr size_t kLineBuffer = kTextCell + 1;

// The buffer takes 255 characters from fgets: 254 and a line end fill it and pass, while 255
// without a line end count as cut. The length is tested first, so an empty string never reads
// line[-1].
bool IsCutLine(const char* line, FILE* file) {
    size_t length = std::strlen(line);
    return length == kLineBuffer - 1 && line[length - 1] != '\n' && !std::feof(file);
}

// "[explode.wav]" names the event "explode.wav": the first word after the
// bracket, without its last character.
void ReadEventName(const char* line, char (&name)[kSoundText]) {
    char word[kTextCell] = {};
    // The %s conversion runs on to the next white space and takes the closing bracket with it:
    // "[explode.wav]" gives "explode.wav]", hence the cut below. A bracket with no word after it
    // leaves name as the caller set it.
    if (std::sscanf(line, "[%254s]", word) != 1) return;
    size_t length = std::strlen(word);
    if (length > 0) word[length - 1] = '\0';
    CopyText(name, word);
}

// Null until the application object exists; AddSound then logs a failed load instead of calling
// through it.
Sexy::SoundManager* FrameworkSounds() {
    return Sexy::gSexyAppBase ? Sexy::gSexyAppBase->mSoundManager : nullptr;
}

}  // namespace

bool CMusicManager::InitSoundEvents() {
    {
        std::lock_guard<std::mutex> lock(mAddLock);
        // Setting the count to zero is enough to forget the paths, because searches stop at the
        // count. The lock keeps an AddSound in progress from storing its own count over the zero.
        mSoundCount.store(0, std::memory_order_release);
    }
    ParseSoundEvents("sound.ini");
    return true;
}

void CMusicManager::ParseSoundEvents(const char* fileName) {
    std::string path = CurrentFolderFile(fileName);
    mEventCount = 0;
    // The names are collected in a first pass, then the keys of each section are looked up by
    // name. A file that does not open leaves zero events, and that count is still logged.
    if (ReadEventNames(path.c_str())) {
        for (uint32_t i = 0; i < mEventCount; ++i) ReadEventKeys(mEvents[i], path.c_str());
    }
    char line[kTextCell];
    std::snprintf(line, sizeof line, "Loading sound events script: %d events parsed",
                  static_cast<int>(mEventCount));
    WriteLog(line, LOG_TIME);
}

bool CMusicManager::ReadEventNames(const char* path) {
    FILE* file = std::fopen(Sexy::ResolvePath(path).c_str(), "r");
    if (!file) return false;
    char line[kLineBuffer];
    for (;;) {
        if (mEventCount == kMaxSoundEvents) {
            if (std::fgets(line, sizeof line, file)) WriteLog("too many sound events", LOG_WARNING);
            break;
        }
        if (!std::fgets(line, sizeof line, file) || IsCutLine(line, file)) break;
        if (line[0] != '[') continue;
        SoundEvent& event = mEvents[mEventCount];
        // Clears what an earlier parse left in the slot, so a header without a word gets an empty
        // name and not an old one.
        event = SoundEvent{};
        ReadEventName(line, event.name);
        ++mEventCount;
    }
    std::fclose(file);
    return true;
}

void CMusicManager::ReadEventKeys(SoundEvent& event, const char* path) {
    char value[kTextCell];
    Sexy::GetPrivateProfileString(event.name, "volume", "", value, sizeof value, path);
    // The default is set first because ReadFloatText leaves its target alone when it refuses a
    // value such as "inf".
    event.volume = 1.0f;
    if (value[0]) ReadFloatText(value, &event.volume);
    event.fileCount = 0;
    for (int i = 0; i < kMaxEventFiles; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "file%d", i);
        // A value longer than its cell is cut; it then names no file that loads.
        if (!Sexy::GetPrivateProfileString(event.name, key, "", event.files[i], kSoundText, path)) {
            // The first missing or empty key ends the list, so the numbers must run without a gap:
            // file0, file1 and file3 give a fileCount of 2.
            break;
        }
        event.fileCount = i + 1;
    }
}

int CMusicManager::GetSoundEvent(const char* eventName) {
    const char* name = eventName ? eventName : "";
    const SoundEvent* found = nullptr;
    for (uint32_t i = 0; i < mEventCount; ++i) {
        // The search goes on after a match, so the last of several events with the same name is
        // the one used.
        if (std::strcmp(mEvents[i].name, name) == 0) found = &mEvents[i];
    }
    if (!found || found->fileCount < 1) {
        char line[kTextCell];
        std::snprintf(line, sizeof line, "%s%s", "Warning: couldn't find sound event - ", name);
        WriteLog(line, 0);
        return -1;
    }
    // RandomInt includes both ends, so three files draw an index from 0 to 2. A single file needs
    // no draw.
    int k = found->fileCount == 1 ? 0 : RandomInt(0, found->fileCount - 1);
    return FindSound(found->files[k]);
}

int CMusicManager::FindLoadedSound(const char* path) const {
    // The acquire load of the count pairs with the release store in AddSound: each path below the
    // count is complete, and the search needs no lock.
    uint32_t count = GetSoundCount();
    for (uint32_t id = 0; id < count; ++id) {
        if (std::strncmp(mSoundPaths[id], path, kSoundText) == 0) return static_cast<int>(id);
    }
    return -1;
}

int CMusicManager::FindSound(const char* path) {
    if (!path) return -1;
    int id = FindLoadedSound(path);
    return id >= 0 ? id : AddSound(path);
}

// Makes no search first, unlike FindSound: a path loaded twice takes two ids, and FindLoadedSound
// then returns the lower one.
bool CMusicManager::LoadSound(const char* path) {
    return path && AddSound(path) >= 0;
}

int CMusicManager::AddSound(const char* path) {
    std::lock_guard<std::mutex> lock(mAddLock);
    // A relaxed load is enough here, since the count is changed only under the lock held now.
    uint32_t id = mSoundCount.load(std::memory_order_relaxed);
    if (id >= kMaxSounds) {
        WriteLog("too many sound files", LOG_WARNING);
        return -1;
    }
    // A path that does not fit its cell could never be found again; and one
    // shorter than its extension names no file.
    size_t length = std::strlen(path);
    Sexy::SoundManager* sounds = FrameworkSounds();
    // The length tests must come before the subtraction, which would wrap round for a path under
    // four characters. The framework gets the path without its extension: "explode.wav" is passed
    // as "explode".
    if (length >= kSoundText || length < kExtensionLength || !sounds ||
        !sounds->LoadSound(id, std::string(path, length - kExtensionLength))) {
        LogSoundLoad(path, false);
        // The count has not moved, so the next file to be added tries this same id.
        return -1;
    }
    CopyText(mSoundPaths[id], path);
    mSoundCount.store(id + 1, std::memory_order_release);
    LogSoundLoad(path, true);
    return static_cast<int>(id);
}

void CMusicManager::LoadSounds(const char* folder) {
    for (const char* mask : {"*.ogg", "*.wav"}) {
        char pattern[kTextCell];
        // Folder and mask are joined as they are, so the folder has to end with its own separator.
        std::snprintf(pattern, sizeof pattern, "%s%s", folder, mask);
        for (const std::string& name : Sexy::FindFiles(pattern)) {
            char path[kTextCell];
            std::snprintf(path, sizeof path, "%s%s", folder, name.c_str());
            LoadSound(path);
        }
    }
}

bool CMusicManager::PlaySoundById(int id, int /*unused*/) {
    // Refuses the -1 of a failed lookup before the cast, which would turn it into a huge unsigned
    // number.
    if (id < 0 || static_cast<uint32_t>(id) >= GetSoundCount()) return false;
    if (Sexy::gSexyAppBase) Sexy::gSexyAppBase->PlaySoundEffect(id);
    return true;
}

bool CMusicManager::SetMusicVolume(float volume) {
    if (Sexy::gSexyAppBase) Sexy::gSexyAppBase->SetMusicVolume(static_cast<double>(volume));
    return true;
}

bool CMusicManager::SetSfxVolume(float volume) {
    if (Sexy::gSexyAppBase) Sexy::gSexyAppBase->SetSfxVolume(static_cast<double>(volume));
    return true;
}

int CMusicManager::FreeMusicManager() {
    if (Sexy::SoundManager* sounds = FrameworkSounds()) sounds->ReleaseAllSounds();
    WriteLog("FreeMusicManager()", 0);
    return 0;
}

bool InitSoundEvents() {
    return gMusicManager.InitSoundEvents();
}
void ParseSoundEvents(const char* fileName) {
    gMusicManager.ParseSoundEvents(fileName);
}
int GetSoundEvent(const char* eventName) {
    return gMusicManager.GetSoundEvent(eventName);
}
int FindSound(const char* path) {
    return gMusicManager.FindSound(path);
}
bool LoadSound(const char* path) {
    return gMusicManager.LoadSound(path);
}
void LoadSounds(const char* folder) {
    gMusicManager.LoadSounds(folder);
}
bool PlaySoundById(int id, int unused) {
    return gMusicManager.PlaySoundById(id, unused);
}
bool PlaySoundEvent(const char* eventName) {
    // An unknown event or a file that fails to load arrives as -1, and the result is then false.
    return PlaySoundById(GetSoundEvent(eventName), 0);
}
bool SetMusicVolume(float volume) {
    return gMusicManager.SetMusicVolume(volume);
}
bool SetSfxVolume(float volume) {
    return gMusicManager.SetSfxVolume(volume);
}
int FreeMusicManager() {
    return gMusicManager.FreeMusicManager();
}
