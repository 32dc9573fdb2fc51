#pragma once
// The board that the bonus tests play on: the paddle's board with its game
// object, the sixteen bonus sounds played into a recorder by event name, a
// language whose texts differ from their keys, and two balls, one flying and
// one held on the paddle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/LangText.h"
#include "engine/MusicManager.h"
#include "game/objects/Ball.h"
#include "game/objects/Bonus.h"
#include "game/objects/DeviceBottom.h"
#include "game/objects/DeviceTestFixture.h"
#include "game/objects/FireBall.h"
#include "game/objects/PlasmaBall.h"
#include "support/RecordingSounds.h"
#include "support/TempFolder.h"

namespace bonus_test {

inline const char* const kBonusSounds[] = {
    "lifebonus.wav",
    "slowbonus.wav",
    "fastbonus.wav",
    "3bonus.wav",
    "7bonus.wav",
    "smallbonus.wav",
    "bigbonus.wav",
    "usualballbonus.wav",
    "plasmabonus.wav",
    "fireballbonus.wav",
    "bulletbonus.wav",
    "missilebonus.wav",
    "supermissilebonus.wav",
    "magnetbonus.wav",
    "shieldbonus.wav",
    "wallbonus.wav",
};

// Every text differs from its key; Shield and Wall have words of their own
// that the game must not show.
inline const char* const kLanguage =
    "[TEST]\nLife=Extra life\nSlow=Balls slow down\nFast=Balls speed up\n3balls=Three balls\n"
    "7balls=Seven balls\nSmaller=Small paddle\nBigger=Big paddle\nUsualBall=Usual ball\n"
    "PlasmaBall=Plasma ball\nFireBall=Fire ball\nBullet=Gun: bullets\nMissile=Gun: missiles\n"
    "SuperMissile=Super missiles\nMagnet=Magnetic paddle\nShield=Schild\nWall=Mauer\n";

// A sound manager that also calls a hook when a sound plays.
class WatchingSounds : public RecordingSounds {
public:
    WatchingSounds() : RecordingSounds(true) {}
    bool PlaySound(unsigned id) override {
        if (onPlay) onPlay();
        return RecordingSounds::PlaySound(id);
    }
    std::function<void()> onPlay;
};

class BonusBoard : public device_test::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        delete mApp.mSoundManager;
        mApp.mSoundManager = mSounds;
        std::string script;
        for (const char* event : kBonusSounds) {
            script += std::string("[") + event + "]\nfile0=Sound\\" + event + "\n";
        }
        WriteTextFile("sound.ini", script);
        InitSoundEvents();
        WriteTextFile("language.ini", kLanguage);
        SetLanguageName("TEST");
        mGame->lives = 3;
    }
    void TearDown() override {
        SetLanguageName("");
        DeviceTest::TearDown();
    }

    // The paddle at (44, 10.3), its contact centre at (44, 11.9); a ball
    // flying at (30, 40) and one held on the paddle.
    DeviceComplex& PaddleWithBalls() {
        DeviceComplex& paddle = MakePaddle();
        AddBall(30.0f, 40.0f, 1.0f, 0);
        AddBall(44.0f, 13.1f, 10.0f, 1);
        return paddle;
    }

    CBall* AddBall(float x, float y, float slope, int32_t held) {
        auto* ball = new CBall(x, y, slope, y - slope * x, 0.4f, held, 0, -1.0f);
        mGame->balls.push_back(ball);
        mGame->addObject(ball);
        return ball;
    }

    // The board owns the bonus from here on.
    template <typename Bonus>
    Bonus* Drop(Bonus* bonus) {
        EXPECT_TRUE(mGame->addBonus(bonus));
        return bonus;
    }

    // A board point dy above the paddle's contact centre and dx beside it.
    float ContactX(float dx) const { return mGame->device->top->x + dx; }
    float ContactY(float dy) const { return mGame->device->top->y + 1.6f + dy; }

    bool OnBoard(const CBonus* bonus) const {
        const auto& list = mGame->bonuses;
        const auto& objects = mGame->objects;
        bool listed = std::find(list.begin(), list.end(), bonus) != list.end();
        bool registered = std::find(objects.begin(), objects.end(), bonus) != objects.end();
        EXPECT_EQ(listed, registered);
        return listed && registered;
    }

    // The events played since the last call, by name.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        for (unsigned id : mSounds->plays) {
            std::string path = gMusicManager.GetSoundPath(id);
            names.push_back(path.substr(path.find('\\') + 1));
        }
        mSounds->plays.clear();
        return names;
    }

    // What the bonuses change, in one line: lives, score, the balls (kind
    // letter, "h" when held, speed), the paddle and the walls.
    std::string PlayState() const {
        std::string state = "lives " + std::to_string(mGame->lives) + ", score " +
                            std::to_string(mGame->score) + ", kind " +
                            std::to_string(mGame->ballKind) + ", balls";
        for (CGameObject* object : mGame->balls) {
            auto* ball = static_cast<CBall*>(object);
            char text[32];
            std::snprintf(text, sizeof(text), " %s%s%.2f", BallLetter(*ball), ball->held ? "h" : "",
                          ball->speedFunctor.speed);
            state += text;
        }
        if (const DeviceComplex* paddle = mGame->device) {
            char text[160];
            std::snprintf(text, sizeof(text), ", paddle %s %.1f %s gun %d magnet %d shield %d",
                          paddle->top->modelName.c_str(), paddle->width,
                          paddle->bottom->modelName.c_str(), paddle->gun, paddle->magnet,
                          paddle->shield);
            state += text;
        }
        state += ", walls";
        for (float wall : FieldBorders) state += " " + std::to_string(wall);
        return state;
    }

    static const char* BallLetter(const CBall& ball) {
        if (typeid(ball) == typeid(CFireBall)) return "F";
        if (typeid(ball) == typeid(CPlasmaBall)) return "P";
        return "U";
    }

    WatchingSounds* mSounds = new WatchingSounds;  // owned by mApp
};

}  // namespace bonus_test
