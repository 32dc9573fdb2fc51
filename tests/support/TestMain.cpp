// The tests' main: each test runs in a temporary folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace {

// Every test runs in a fresh empty folder of its own, which is also its
// configuration home, since the game reads and writes its current folder.
class FreshFolderPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        mOriginal = std::filesystem::current_path();
        mFolder = MakeTempFolder();
        std::filesystem::current_path(mFolder);
        setenv("XDG_CONFIG_HOME", (mFolder + "/config-home").c_str(), 1);
    }
    void OnTestEnd(const testing::TestInfo& info) override {
        std::filesystem::current_path(mOriginal);
        if (info.result() && info.result()->Passed() && !std::getenv("ORBALO_KEEP_TEST_FOLDERS")) {
            std::error_code ignored;
            std::filesystem::remove_all(mFolder, ignored);
        }
    }
    std::filesystem::path mOriginal;
    std::string mFolder;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshFolderPerTest);
    return RUN_ALL_TESTS();
}
