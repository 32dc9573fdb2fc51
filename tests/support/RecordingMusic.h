#pragma once
// A music interface that plays nothing and writes down the volumes it is given.
#include <vector>

#include "platform/MusicInterface.h"

class RecordingMusic : public Sexy::NullMusicInterface {
public:
    void SetVolume(double value) override {
        volume = value;
        volumes.push_back(value);
    }

    double volume = -1.0;  // the last one
    std::vector<double> volumes;
};
