#pragma once
// The board that the bonus tests play on: the paddle's board with the sixteen
// bonus sounds, a language whose texts differ from their keys, three lives,
// and two balls, one flying and one held on the paddle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/LangText.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/balls/FireBall.h"
#include "game/objects/balls/PlasmaBall.h"
#include "game/objects/bonuses/Bonus.h"
#include "game/objects/paddle/DeviceBottom.h"
#include "game/objects/paddle/DeviceTestFixture.h"
#include "support/TempFolder.h"

namespace bonus_test {

// Every text differs from its key; Shield and Wall have words of their own
// that the game must not show.
inline const char* const kLanguage =
    "[TEST]\nLife=Extra life\nSlow=Balls slow down\nFast=Balls speed up\n3balls=Three balls\n"
    "7balls=Seven balls\nSmaller=Small paddle\nBigger=Big paddle\nUsualBall=Usual ball\n"
    "PlasmaBall=Plasma ball\nFireBall=Fire ball\nBullet=Gun: bullets\nMissile=Gun: missiles\n"
    "SuperMissile=Super missiles\nMagnet=Magnetic paddle\nShield=Schild\nWall=Mauer\n";

class BonusBoard : public device_test::DeviceTest {
protected:
    BonusBoard() {
        mSoundEvents = {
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
    }
    void SetUp() override {
        DeviceTest::SetUp();
        WriteTextFile("language.ini", kLanguage);
        SetLanguageName("TEST");
        mGame->lives = 3;
    }

    // The paddle at (44, 10.3), its contact centre at (44, 11.9); a ball
    // flying at (30, 40) and one held on the paddle.
    DeviceComplex& PaddleWithBalls() {
        DeviceComplex& paddle = MakePaddle();
        AddBall(30.0f, 40.0f, 1.0f, 0);
        AddBall(44.0f, 13.1f, 10.0f, 1);
        return paddle;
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
};

}  // namespace bonus_test
