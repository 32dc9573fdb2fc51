/*
 * Supplies what a menu screen test needs: image files made byte by byte, a sound manager that
 * records names instead of playing, and a fixture that joins them to a headless application. SetUp
 * installs the recorders, then a test loads a screen from XML text and feeds it one input message
 * at a time. The outcome is read from the returned string, the recorded drawing or the play
 * counts. TearDown detaches the graphics recorder, which is a fixture member and must not stay
 * registered after its destruction.
 */
#pragma once
// Images, sounds and a framework for the menu screen tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/GraphicsEngine.h"
#include "engine/XMLMenu.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/SexyAppBase.h"
#include "platform/SoundManager.h"
#include "support/HeadlessApp.h"
#include "support/RecordingGraphics.h"
#include "support/TempFolder.h"

// A plain uncompressed 32-bit TGA image of one colour.
inline void WriteTgaFile(const std::string& path, int width, int height,
                         uint32_t argb = 0xFFFFFFFFu) {
    // Bytes left at zero mean no image id and no palette. Sizes are stored low byte first: a width
    // of 800 (0x320) gives 0x20, then 0x03.
    std::string bytes(18, '\0');
    bytes[2] = 2;  // uncompressed true colour
    bytes[12] = static_cast<char>(width & 0xFF);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height & 0xFF);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = 32;
    bytes[17] = 0x28;  // top-left origin, 8 alpha bits
    for (int i = 0; i < width * height; ++i) {
        // Low byte first gives the file order blue, green, red, alpha: 0xFF102030 becomes 30 20 10
        // FF.
        for (int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<char>((argb >> shift) & 0xFF));
    }
    WriteTextFile(path, bytes);
}

// Loads every sound path and writes down every play.
class CountingSounds : public Sexy::SoundManager {
public:
    bool LoadSound(unsigned id, const std::string& baseName) override {
        std::lock_guard<std::mutex> lock(mutex);
        // Ids may arrive in any order; skipped slots hold empty names.
        if (names.size() <= id) names.resize(id + 1);
        names[id] = baseName;
        return true;
    }
    void ReleaseAllSounds() override {}
    bool PlaySound(unsigned id) override {
        std::lock_guard<std::mutex> lock(mutex);
        // An id beyond the loaded names is still recorded, as "?".
        plays.push_back(id < names.size() ? names[id] : "?");
        return true;
    }
    void SetVolume(double) override {}
    bool IsSilent() const override { return false; }

    int PlaysOf(const std::string& baseName) {
        std::lock_guard<std::mutex> lock(mutex);
        int count = 0;
        for (const std::string& play : plays) count += play == baseName ? 1 : 0;
        return count;
    }

    // Guards both lists, so loads and plays may come from different threads.
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<std::string> plays;
};

// An 800 by 600 window drawn into a recorder, with counted sounds, and a
// screen loaded from the items given.
class MenuScreenTest : public testing::Test {
protected:
    void SetUp() override {
        app.mWidth = 800;
        app.mHeight = 600;
        StartHeadless(app);
        // The application owns its manager through this pointer, so the old one would leak if it
        // were only overwritten.
        delete app.mSoundManager;
        app.mSoundManager = sounds;
        SetGraphics(app.mHWnd, &graphics);
        // Key state lives outside the fixture; a key left down would carry over into the next
        // test.
        Sexy::ReleaseAllKeys();
    }
    void TearDown() override {
        SetGraphics(0, nullptr);
        Sexy::ReleaseAllKeys();
    }

    // Both strings go into the XML unchanged, so the caller must escape special characters.
    CXMLMenu& Load(const std::string& screenAttributes, const std::string& items) {
        WriteTextFile("menu.xml", "<Screen " + screenAttributes + ">" + items + "</Screen>");
        EXPECT_TRUE(screen->LoadXMLMenu("menu.xml"));
        return *screen;
    }

    static InputMessage Message(uint32_t code, int key, int x, int y) {
        InputMessage message;
        message.code = code;
        message.key = key;
        message.x = x;
        message.y = y;
        return message;
    }
    std::string Move(int x, int y) {
        return screen->HandleMenuMessage(Message(kMessageMouseMove, 0, x, y));
    }
    std::string Click(int x, int y) {
        return screen->HandleMenuMessage(Message(kMessageMouseDown, 0, x, y));
    }
    std::string Type(char character) {
        return screen->HandleMenuMessage(
            Message(kMessageChar, static_cast<signed char>(character), 0, 0));
    }
    std::string KeyDown(int key) {
        return screen->HandleMenuMessage(Message(kMessageKeyDown, key, 0, 0));
    }

    Sexy::SexyAppBase app;
    CountingSounds* sounds = new CountingSounds;  // owned by app
    Sexy::RecordingGraphics graphics;
    // Declared last and so destroyed first, while the application and the recorder still exist.
    std::unique_ptr<CXMLMenu> screen = std::make_unique<CXMLMenu>();
};
