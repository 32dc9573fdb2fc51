#include <gtest/gtest.h>

#include <string>

#include "engine/Settings.h"
#include "support/TempFolder.h"

TEST(ReadSetting, EmptyValueReadsAsMissingAndLeavesTargetsUntouched) {
    WriteTextFile("config.ini", "[GAMEPLAY]\nLives=\n");
    char text[255] = "x";
    EXPECT_FALSE(ReadSetting("GAMEPLAY", "Lives", text));
    EXPECT_STREQ(text, "");
    float f = 7.0f;
    int i = 7;
    EXPECT_FALSE(ReadSettingFloat("GAMEPLAY", "Lives", &f));
    EXPECT_FALSE(ReadSettingInt("GAMEPLAY", "Lives", &i));
    EXPECT_EQ(f, 7.0f);
    EXPECT_EQ(i, 7);
}
