#pragma once
// A sound manager that writes down what the game asks of it.
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/SoundManager.h"

// A sound manager that plays nothing and writes down what the game asks of
// it. By default a base name loads when a ".wav" or ".ogg" file of it exists;
// with everyFileLoads set, every load succeeds. A test may also watch each
// play as it happens.
class RecordingSounds : public Sexy::SoundManager {
public:
    explicit RecordingSounds(bool everyFileLoads = false) : mEveryFileLoads(everyFileLoads) {}

    bool LoadSound(unsigned id, const std::string& baseName) override {
        std::lock_guard<std::mutex> lock(mutex);
        loads.emplace_back(id, baseName);
        if (mEveryFileLoads) return true;
        std::string bytes;
        return Sexy::ReadWholeFile(baseName + ".wav", bytes) ||
               Sexy::ReadWholeFile(baseName + ".ogg", bytes);
    }
    void ReleaseAllSounds() override { ++releases; }
    bool PlaySound(unsigned id) override {
        if (onPlay) onPlay();
        plays.push_back(id);
        return true;
    }
    void SetVolume(double value) override { volume = value; }
    bool IsSilent() const override { return false; }

    std::mutex mutex;
    std::vector<std::pair<unsigned, std::string>> loads;
    std::vector<unsigned> plays;
    int releases = 0;
    std::function<void()> onPlay;
    double volume = -1.0;

private:
    bool mEveryFileLoads;
};
