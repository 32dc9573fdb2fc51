// A board object's model, sprite and drawing.
#include "game/objects/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GraphicsEngine.h"
#include "game/Game.h"
#include "game/objects/BoardFixture.h"
#include "platform/Image.h"
#include "platform/SexyAppBase.h"
#include "support/RecordingGraphics.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

using Sexy::RecordingGraphics;
using Sexy::Rect;

// The game object behind gGame gives the level that brick images depend on.
class GameObjectTest : public board_test::BoardFixture {
protected:
    CGameObject mObject;
};

TEST_F(GameObjectTest, NewObjectHasNoModelAndIgnoresThePaddle) {
    EXPECT_TRUE(mObject.modelName.empty());
    EXPECT_EQ(mObject.texture, nullptr);
    EXPECT_STREQ(mObject.texturePath, "");
    EXPECT_EQ(mObject.layer, -1);
    EXPECT_EQ(mObject.touchesDevice(nullptr), 0);
}

// The path is the one expected for the name at that level, whether or not an image exists there.
struct ModelCase {
    const char* name;
    int level;
    const char* path;
};

// A mission spans ten levels: 10 still gives Mission1, 11 gives Mission2 and 30 gives Mission3.
// Only names containing "brick" in small letters go to a mission folder, so "bigBrick.x" stays
// directly under Graphics. The last two characters are cut unchecked, which leaves nothing of
// ".x".
TEST_F(GameObjectTest, ModelNameGivesTheImagePath) {
    const ModelCase cases[] = {
        {"alwaysbrick.x", 1, "Graphics\\Mission1\\alwaysbrick.png"},
        {"alwaysbrick.x", 10, "Graphics\\Mission1\\alwaysbrick.png"},
        {"alwaysbrick.x", 11, "Graphics\\Mission2\\alwaysbrick.png"},
        {"alwaysbrick.x", 30, "Graphics\\Mission3\\alwaysbrick.png"},
        {"brotherbrick1.x", 12, "Graphics\\Mission2\\brotherbrick1.png"},
        {"brick", 21, "Graphics\\Mission3\\bri.png"},  // the last two go, whatever they are
        {"bigBrick.x", 12, "Graphics\\bigBrick.png"},
        {"ball.x", 25, "Graphics\\ball.png"},
        {"top-big.x", 1, "Graphics\\top-big.png"},
        {".x", 1, "Graphics\\.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at level " << c.level);
        // The level is read while the model is being set, so it must be in place before setModel.
        mGame->levelNumber = c.level;
        mObject.setModel(c.name);
        EXPECT_EQ(mObject.modelName, c.name);
        EXPECT_STREQ(mObject.texturePath, c.path);
        EXPECT_EQ(mObject.texture, nullptr);  // no image in the folder
    }
}

// Ten levels to a mission would put level 31 in a fourth one and level -25 below the first; the
// mission is held between 1 and 3 instead.
TEST_F(GameObjectTest, BrickImagesOutsideTheThirtyLevelsKeepToTheNearestMission) {
    const ModelCase cases[] = {
        {"brick1.x", 31, "Graphics\\Mission3\\brick1.png"},
        {"brick1.x", 1000, "Graphics\\Mission3\\brick1.png"},
        {"brick1.x", 0, "Graphics\\Mission1\\brick1.png"},
        {"brick1.x", -25, "Graphics\\Mission1\\brick1.png"},
    };
    for (const auto& c : cases) {
        mGame->levelNumber = c.level;
        mObject.setModel(c.name);
        EXPECT_STREQ(mObject.texturePath, c.path) << "level " << c.level;
    }
    // With no game there is no level to read, and the first mission serves. The new name makes the
    // expected path differ from the one the loop left behind, so a call that did nothing would
    // fail.
    gGame = nullptr;
    mObject.setModel("brick2.x");
    EXPECT_STREQ(mObject.texturePath, "Graphics\\Mission1\\brick2.png");
}

// The object points at the texture table's own image, hence the comparison of pointers; the width
// shows that it was read from the file written above.
TEST_F(GameObjectTest, ModelFindsItsImageInTheTextureTable) {
    ASSERT_TRUE(test_images::WritePng("Graphics/ball.png", 8, 6, 0xFF00FF00));
    ASSERT_TRUE(test_images::WritePng("Graphics/Mission2/stonebrick.png", 4, 4, 0xFFFF0000));
    mObject.setModel("ball.x");
    ASSERT_NE(mObject.texture, nullptr);
    EXPECT_EQ(mObject.texture, GetTexture("Graphics\\ball.png"));
    EXPECT_EQ(mObject.texture->GetWidth(), 8);

    mGame->levelNumber = 15;
    mObject.setModel("stonebrick.x");
    ASSERT_NE(mObject.texture, nullptr);
    EXPECT_EQ(mObject.texture, GetTexture("Graphics\\Mission2\\stonebrick.png"));

    // A well-formed name without an image still replaces the path and clears the earlier texture,
    // unlike the names that are too short or too long.
    mObject.setModel("missing.x");
    EXPECT_EQ(mObject.texture, nullptr);
    EXPECT_STREQ(mObject.texturePath, "Graphics\\missing.png");
}

TEST_F(GameObjectTest, NameShorterThanTwoLeavesThePathAndDropsTheImage) {
    ASSERT_TRUE(test_images::WritePng("Graphics/ball.png", 8, 6, 0xFF00FF00));
    // The cast gives the list a single element type, which a bare nullptr would prevent. A null
    // name is stored as an empty one.
    for (const char* name : {"a", "", static_cast<const char*>(nullptr)}) {
        // Loading the ball again in each round gives the next name an image to drop; otherwise the
        // null texture could be left from the round before.
        mObject.setModel("ball.x");
        ASSERT_NE(mObject.texture, nullptr);
        mObject.setModel(name);
        EXPECT_EQ(mObject.modelName, name ? name : "");
        EXPECT_EQ(mObject.texture, nullptr);
        EXPECT_STREQ(mObject.texturePath, "Graphics\\ball.png");
    }
}

TEST_F(GameObjectTest, NameTooLongForThePathIsRefused) {
    ASSERT_TRUE(test_images::WritePng("Graphics/ball.png", 8, 6, 0xFF00FF00));
    mObject.setModel("ball.x");
    // "Graphics\" and ".png" with 242 characters fill the 255 of the path.
    std::string fits(242, 'b');
    // The ".x" is cut before the length counts: 9 + 242 + 4 = 255.
    mObject.setModel((fits + ".x").c_str());
    EXPECT_EQ(std::string(mObject.texturePath), "Graphics\\" + fits + ".png");

    // Going back to the ball gives the refused name a known path to leave alone and an image to
    // drop.
    mObject.setModel("ball.x");
    std::string tooLong(243, 'b');
    mObject.setModel((tooLong + ".x").c_str());
    EXPECT_EQ(mObject.texture, nullptr);
    EXPECT_STREQ(mObject.texturePath, "Graphics\\ball.png");
    EXPECT_NE(ReadTextFile("app.log").find("Model name too long: bbbb"), std::string::npos);

    // A brick name takes the longer mission folder, and it too is refused with the old path kept.
    mObject.setModel((std::string(300, 'c') + "brick.x").c_str());
    EXPECT_EQ(mObject.texture, nullptr);
    EXPECT_STREQ(mObject.texturePath, "Graphics\\ball.png");
}

// The object only points at the local image, so no file or texture table is involved. The corner
// is the centre less half the size and one more pixel: 402 - 20 - 1 = 381 and 302 - 10 - 1 = 291.
TEST_F(GameObjectTest, DrawsTheSpriteAtItsPixelSizeOnTheBoardPoint) {
    Sexy::Image image{40, 20, std::vector<uint32_t>(800, 0xFFFFFFFF)};
    mObject.texture = &image;
    mObject.x = 55.0f;
    mObject.y = 45.0f;
    mObject.draw(-1);
    ASSERT_EQ(mRecorder.Calls().size(), 1u);
    const auto& call = mRecorder.Calls().front();
    EXPECT_EQ(call.name, "DrawImage");
    EXPECT_EQ(call.image, &image);
    // The centre (0.5025, 0.5033333) of the window is pixel (402, 302).
    EXPECT_EQ(call.dest, Rect(381, 291, 40, 20));
    EXPECT_EQ(call.drawMode, Sexy::Graphics::DRAWMODE_NORMAL);
    EXPECT_FALSE(call.colorize);

    // Clearing the recorder lets the count below cover the second draw alone. Board y grows
    // upwards while window y grows downwards, so y = 90 lands at the top edge. The rectangle keeps
    // its full size and negative corner; it is not cut to the window.
    mRecorder.Clear();
    mObject.x = 0.0f;
    mObject.y = 90.0f;
    mObject.draw(7);  // the layer changes nothing
    ASSERT_EQ(mRecorder.Calls().size(), 1u);
    EXPECT_EQ(mRecorder.Calls().front().dest, Rect(-18, -8, 40, 20));
}

// The path is set here but the texture is null, and it is the texture that decides whether
// anything is drawn.
TEST_F(GameObjectTest, DrawsNothingWithoutAnImage) {
    mObject.setModel("missing.x");
    mObject.draw(-1);
    EXPECT_TRUE(mRecorder.Calls().empty());
}

}  // namespace
