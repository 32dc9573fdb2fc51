#pragma once

// The game object. Its play state, lists and level flow are built on this.
class CGame {
public:
    // Gameplay settings of "config.ini": the target takes the value when the
    // key holds one, else the default. Nothing is written back.
    static void loadFloatSetting(const char* section, const char* key, float* value,
                                 float defaultValue);
    static void loadIntSetting(const char* section, const char* key, int* value, int defaultValue);
};
