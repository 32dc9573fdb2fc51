// Windows-style paths found on disk, and whole-file reads and writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "support/TempFolder.h"

using Sexy::FindFiles;
using Sexy::ResolvePath;

TEST(ResolvePath, BackslashesSeparateAndComponentsMatchWithoutCase) {
    WriteTextFile("Graphics/Mission1/background.jpg", "x");
    EXPECT_EQ(ResolvePath("Graphics\\mission1\\background.jpg"),
              "Graphics/Mission1/background.jpg");
    EXPECT_EQ(ResolvePath("GRAPHICS\\MISSION1\\BACKGROUND.JPG"),
              "Graphics/Mission1/background.jpg");
    // The prefix keeps its forward slashes and only the tail has a backslash, so one path mixes
    // both separators.
    std::string absolute = std::filesystem::current_path().string() + "\\graphics\\Mission1";
    EXPECT_EQ(ResolvePath(absolute),
              std::filesystem::current_path().string() + "/Graphics/Mission1");
}

TEST(ResolvePath, MissingPartsAreKeptAsGivenForFilesAboutToBeMade) {
    std::filesystem::create_directory("Data");
    // Only Data exists, so "data" takes the spelling on disk, while New and scores.ini keep the
    // caller's letters and just get forward slashes.
    EXPECT_EQ(ResolvePath("data\\New\\scores.ini"), "Data/New/scores.ini");
    EXPECT_EQ(ResolvePath("scores.ini"), "scores.ini");
}

TEST(FindFiles, MatchesTheMaskInACaseBlindFolderAndSortsByName) {
    WriteTextFile("Graphics/b.png", "x");
    WriteTextFile("Graphics/A.PNG", "x");
    WriteTextFile("Graphics/c.jpg", "x");
    // A folder whose name fits the mask must stay out of the result, which lists files only.
    std::filesystem::create_directory("Graphics/folder.png");
    // The results are bare names without the folder, and the mask's extension matches .PNG as
    // well.
    EXPECT_EQ(FindFiles("graphics\\*.png"), (std::vector<std::string>{"A.PNG", "b.png"}));
    EXPECT_EQ(FindFiles("Graphics\\*.jpg"), (std::vector<std::string>{"c.jpg"}));
    EXPECT_TRUE(FindFiles("Missing\\*.png").empty());
}

TEST(ReplaceFileAtomically, ReplacesWholeAndLeavesNoTemporary) {
    // The old text is longer than the new, so writing over it without truncating would leave a
    // tail behind.
    WriteTextFile("config.ini", "old contents that are longer\n");
    ASSERT_TRUE(Sexy::ReplaceFileAtomically("config.ini", "new\n"));
    EXPECT_EQ(ReadTextFile("config.ini"), "new\n");
    EXPECT_FALSE(std::filesystem::exists("config.ini.new"));
    // A folder that does not exist makes the call return false.
    EXPECT_FALSE(Sexy::ReplaceFileAtomically("no-such-folder\\x.ini", "x"));
}
