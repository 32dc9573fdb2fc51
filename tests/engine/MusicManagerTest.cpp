// The sound events: their names, files and plays, and the volumes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/MusicManager.h"
#include "platform/FileSystem.h"
#include "platform/MusicInterface.h"
#include "platform/SexyAppBase.h"
#include "platform/SoundManager.h"
#include "support/RecordingMusic.h"
#include "support/RecordingSounds.h"
#include "support/TempFolder.h"

namespace {

std::string Log() {
    return ReadTextFile("app.log");
}

// Each test gets its own application and table, with recorders in place of real sound and music.
// The table is never handed the recorders; it reaches them through the application.
class MusicManagerTest : public testing::Test {
protected:
    // The member initialisers have already run here, so both recorders exist. The application's
    // own objects are deleted first because its pointers own them.
    MusicManagerTest() {
        delete app.mSoundManager;
        app.mSoundManager = sounds;
        delete app.mMusicInterface;
        app.mMusicInterface = music;
    }

    // Writes sound.ini and reads the events from it.
    void ReadScript(const std::string& script) {
        // May be called several times in one test: each reading replaces the events of the one
        // before.
        WriteTextFile("sound.ini", script);
        table->InitSoundEvents();
    }

    Sexy::SexyAppBase app;
    RecordingSounds* sounds = new RecordingSounds;  // owned by app
    RecordingMusic* music = new RecordingMusic;
    std::unique_ptr<CMusicManager> table = std::make_unique<CMusicManager>();
};

TEST_F(MusicManagerTest, EventNamesFollowTheBracketRule) {
    // The name runs from after the opening bracket to the first blank and then loses one
    // character, normally the closing bracket. So "explode.wav]" gives "explode.wav", "ball" gives
    // "bal", and "]" gives an empty name.
    struct Case {
        const char* header;
        const char* name;
    } cases[] = {
        {"[explode.wav]", "explode.wav"},
        {"[explode.wav]   ; the big one", "explode.wav"},
        {"[ball rect.wav]", "bal"},  // the first word, less its last character
        {"[]", ""},
    };
    for (const Case& c : cases) {
        ReadScript(std::string(c.header) + "\nfile0=Sound\\x.wav\n");
        ASSERT_EQ(table->GetEventCount(), 1u) << c.header;
        EXPECT_STREQ(table->GetEvent(0).name, c.name) << c.header;
    }
}

TEST_F(MusicManagerTest, ReadsVolumeAndFilesUpToTheFirstGap) {
    ReadScript(
        "[quiet.wav]\nvolume=0.5\nfile0=Sound\\a.wav\nfile1=Sound\\b.wav\n"
        "[gap.wav]\nfile0=Sound\\a.wav\nfile2=Sound\\c.wav\n"
        "[empty.wav]\nvolume=\nfile0=\nfile1=Sound\\b.wav\n");
    ASSERT_EQ(table->GetEventCount(), 3u);
    EXPECT_FLOAT_EQ(table->GetEvent(0).volume, 0.5f);
    EXPECT_EQ(table->GetEvent(0).fileCount, 2);
    EXPECT_STREQ(table->GetEvent(0).files[1], "Sound\\b.wav");
    EXPECT_FLOAT_EQ(table->GetEvent(1).volume, 1.0f);
    // file1 is missing, so the search stops there and file2 is never reached.
    EXPECT_EQ(table->GetEvent(1).fileCount, 1);
    // An empty value counts as a missing one: the volume falls back to 1, and the empty file0 ends
    // the list although file1 is set.
    EXPECT_FLOAT_EQ(table->GetEvent(2).volume, 1.0f);
    EXPECT_EQ(table->GetEvent(2).fileCount, 0);
    EXPECT_NE(Log().find("Loading sound events script: 3 events parsed"), std::string::npos);
}

TEST_F(MusicManagerTest, AVolumeThatIsNoFiniteNumberPlaysAtFullVolume) {
    ReadScript(
        "[a.wav]\nvolume=nan\nfile0=Sound\\a.wav\n[b.wav]\nvolume=-inf\nfile0=Sound\\a.wav\n"
        "[c.wav]\nvolume=1e39\nfile0=Sound\\a.wav\n[d.wav]\nvolume=abc\nfile0=Sound\\a.wav\n");
    ASSERT_EQ(table->GetEventCount(), 4u);
    // 1e39 is beyond the largest float, about 3.4e38, so it counts as infinite like the -inf
    // before it.
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(table->GetEvent(i).volume, 1.0f) << i;
    EXPECT_EQ(table->GetEvent(3).volume, 0.0f) << "a text that is no number reads as 0";
}

TEST_F(MusicManagerTest, SectionsOfOneNameAllTakeTheFirstSectionsFiles) {
    ReadScript(
        "[hit.wav]\nfile0=Sound\\a.wav\n[HIT.wav]\nfile0=Sound\\b.wav\nfile1=Sound\\c.wav\n");
    ASSERT_EQ(table->GetEventCount(), 2u);
    // Values are looked up by section name, without regard to case, and the first match wins.
    // [HIT.wav] therefore reports one file, a.wav, and not the two listed under it.
    for (uint32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(table->GetEvent(i).fileCount, 1);
        EXPECT_STREQ(table->GetEvent(i).files[0], "Sound\\a.wav");
    }
}

TEST_F(MusicManagerTest, HundredEventsAtMost) {
    // The warning depends on whether a further line follows once the table is full, not on that
    // line being a header. 100 sections at the end of the file pass quietly; the same 100 followed
    // by a file0 line warn.
    struct Case {
        int sections;
        bool trailingLine;
        bool warned;
    } cases[] = {{100, false, false}, {100, true, true}, {130, false, true}};
    for (const Case& c : cases) {
        // The log grows from case to case, so a warning left by an earlier case would be counted
        // for this one.
        std::remove("app.log");
        std::string script;
        for (int i = 0; i < c.sections; ++i) script += "[e" + std::to_string(i) + "]\n";
        if (c.trailingLine) script += "file0=Sound\\a.wav\n";
        ReadScript(script);
        EXPECT_EQ(table->GetEventCount(), 100u) << c.sections;
        EXPECT_EQ(Log().find("===> Warning: too many sound events") != std::string::npos, c.warned)
            << c.sections << " " << c.trailingLine;
    }
}

TEST_F(MusicManagerTest, ReadingEndsAtAnOverlongLineOrAMissingFile) {
    // This comment line has 301 characters and ends the reading, so [second] is not seen. The one
    // below has 254, or 255 with its newline, and is still read whole.
    ReadScript("[first]\n;" + std::string(300, 'x') + "\n[second]\n");
    EXPECT_EQ(table->GetEventCount(), 1u);
    ReadScript("[first]\n;" + std::string(253, 'x') + "\n[second]\n");
    EXPECT_EQ(table->GetEventCount(), 2u);
    std::remove("sound.ini");
    // Called directly because ReadScript would write the file again. The count of 0 shows that the
    // old events are dropped even when there is nothing to read.
    table->InitSoundEvents();
    EXPECT_EQ(table->GetEventCount(), 0u);
    EXPECT_NE(Log().find("Loading sound events script: 0 events parsed"), std::string::npos);
}

TEST_F(MusicManagerTest, EventPicksEachOfItsFilesAtRandom) {
    for (const char* name : {"a", "b", "c", "d"})
        WriteTextFile(std::string("Sound/") + name + ".wav", "");
    ReadScript(
        "[three.wav]\nfile0=Sound\\a.wav\nfile1=Sound\\b.wav\nfile2=Sound\\c.wav\n"
        "[one.wav]\nfile0=Sound\\d.wav\n");
    table->LoadSounds("Sound\\");
    ASSERT_EQ(table->GetSoundCount(), 4u);

    // A fixed seed makes picks drawn from std::rand repeat from run to run. With 200 picks among
    // three files, missing one of them is practically impossible.
    std::srand(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(table->GetSoundEvent("three.wav"));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // Ids follow the order of the file names here, so d.wav has id 3.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(table->GetSoundEvent("one.wav"), 3);
    // Still the four loads of LoadSounds: picking a file that is already in the table loads
    // nothing.
    EXPECT_EQ(sounds->loads.size(), 4u);
}

TEST_F(MusicManagerTest, LoadSoundsTakesOggBeforeWavAndPassesBaseNames) {
    WriteTextFile("Sound/zeta.ogg", "");
    WriteTextFile("Sound/alpha.wav", "");
    WriteTextFile("Sound/readme.txt", "");
    ReadScript("");
    table->LoadSounds("Sound\\");
    ASSERT_EQ(table->GetSoundCount(), 2u);
    // By name alone alpha would come first, so this order shows that the .ogg files are gathered
    // before the .wav files. The text file is skipped.
    EXPECT_STREQ(table->GetSoundPath(0), "Sound\\zeta.ogg");
    EXPECT_STREQ(table->GetSoundPath(1), "Sound\\alpha.wav");
    ASSERT_EQ(sounds->loads.size(), 2u);
    // The sound manager gets the path without its extension, while the table keeps the full path
    // for later lookups.
    EXPECT_EQ(sounds->loads[0], std::make_pair(0u, std::string("Sound\\zeta")));
    EXPECT_EQ(sounds->loads[1], std::make_pair(1u, std::string("Sound\\alpha")));
    EXPECT_NE(Log().find("Loading sound: 'Sound\\zeta.ogg' ... OK"), std::string::npos);
}

TEST_F(MusicManagerTest, EventOfALoadedFileLoadsNothingMore) {
    WriteTextFile("Sound/explode.wav", "");
    ReadScript("[explode.wav]\nfile0=Sound\\explode.wav\n");
    table->LoadSounds("Sound\\");
    size_t loads = sounds->loads.size();
    EXPECT_EQ(table->GetSoundEvent("explode.wav"), 0);
    EXPECT_EQ(sounds->loads.size(), loads);
}

TEST_F(MusicManagerTest, FileOutsideTheSoundFolderLoadsOnceOnFirstUse) {
    WriteTextFile("Extra/far.wav", "");
    ReadScript("[far.wav]\nfile0=Extra\\far.wav\n");
    table->LoadSounds("Sound\\");
    EXPECT_EQ(table->GetSoundCount(), 0u);
    // The first call loads the file and gives it the next free id, 0. The second call and
    // FindSound then find that entry, hence one load and one log line for three lookups.
    EXPECT_EQ(table->GetSoundEvent("far.wav"), 0);
    EXPECT_EQ(table->GetSoundEvent("far.wav"), 0);
    EXPECT_EQ(table->FindSound("Extra\\far.wav"), 0);
    EXPECT_EQ(sounds->loads.size(), 1u);
    EXPECT_EQ(CountOf(Log(), "Loading sound: 'Extra\\far.wav' ... OK"), 1);
}

TEST_F(MusicManagerTest, FileThatFailsIsTriedAndLoggedAgainEachTime) {
    ReadScript("[gone.wav]\nfile0=Sound\\gone.wav\n");
    // A failed load leaves no entry behind, so the next lookup of the path starts afresh: two
    // lookups, two load attempts, two log lines.
    EXPECT_EQ(table->GetSoundEvent("gone.wav"), -1);
    EXPECT_EQ(table->FindSound("Sound\\gone.wav"), -1);
    EXPECT_EQ(table->GetSoundCount(), 0u);
    EXPECT_EQ(sounds->loads.size(), 2u);
    EXPECT_EQ(CountOf(Log(), "Loading sound: 'Sound\\gone.wav' ... FAILED"), 2);
}

TEST_F(MusicManagerTest, UnknownEventsAndEventsWithoutFilesGiveNoSound) {
    ReadScript("[silent.wav]\nvolume=1\n");
    EXPECT_EQ(table->GetSoundEvent("nope.wav"), -1);
    EXPECT_EQ(table->GetSoundEvent("silent.wav"), -1);
    // Unlike the section lookup for files and volume, which ignores case.
    EXPECT_EQ(table->GetSoundEvent("SILENT.wav"), -1);  // names compare with their case
    std::string log = Log();
    EXPECT_NE(log.find("Warning: couldn't find sound event - nope.wav"), std::string::npos);
    EXPECT_NE(log.find("Warning: couldn't find sound event - silent.wav"), std::string::npos);
    // LOG_WARNING would put "===> " before the word, so this warning is logged as ordinary text.
    EXPECT_EQ(log.find("===> Warning: couldn't"), std::string::npos);
}

TEST_F(MusicManagerTest, PlaysOnlyLoadedIds) {
    ReadScript("");
    EXPECT_FALSE(table->PlaySoundById(0, 0));
    WriteTextFile("Sound/a.wav", "");
    table->LoadSounds("Sound\\");
    // With one sound loaded, 0 is the only valid id; 1 is the first past the end.
    for (int id : {-1, 1, 100}) EXPECT_FALSE(table->PlaySoundById(id, 0)) << id;
    EXPECT_TRUE(table->PlaySoundById(0, 0));
    // The refused ids never reached the sound manager.
    EXPECT_EQ(sounds->plays, std::vector<unsigned>{0u});
}

TEST_F(MusicManagerTest, HundredSoundFilesAtMost) {
    // Starting at 1000 keeps every number at four digits, so name order equals number order and
    // s1100 is the file left over.
    for (int i = 0; i < 101; ++i) WriteTextFile("Sound/s" + std::to_string(1000 + i) + ".wav", "");
    ReadScript("");
    table->LoadSounds("Sound\\");
    EXPECT_EQ(table->GetSoundCount(), 100u);
    EXPECT_EQ(sounds->loads.size(), 100u);
    EXPECT_EQ(CountOf(Log(), "===> Warning: too many sound files"), 1);
    // A full table refuses a lookup that would need a new entry, while paths already stored are
    // still found.
    EXPECT_EQ(table->FindSound("Sound\\s1100.wav"), -1);
    EXPECT_EQ(table->FindSound("Sound\\s1099.wav"), 99);
}

TEST_F(MusicManagerTest, PathsThatCannotBeStoredAreRefused) {
    // The path has 6 + 60 + 4 = 70 characters. Its file exists, so the refusal comes from the
    // length and not from a missing file. "wav" is too short to hold a name and an extension.
    std::string longName = "Sound\\" + std::string(60, 'l') + ".wav";
    WriteTextFile("Sound/" + std::string(60, 'l') + ".wav", "");
    ReadScript("");
    for (const std::string& path : {longName, std::string("wav")}) {
        EXPECT_EQ(table->FindSound(path.c_str()), -1) << path;
    }
    EXPECT_EQ(table->GetSoundCount(), 0u);
}

TEST_F(MusicManagerTest, TwoThreadsAddingNeverShareAnEntry) {
    for (int i = 0; i < 100; ++i) WriteTextFile("Sound/t" + std::to_string(i) + ".wav", "");
    ReadScript("");
    // Each thread fills its own list of ids, so the table and the recorder behind it are all they
    // share.
    auto addRange = [this](int from, int to, std::vector<int>& ids) {
        for (int i = from; i < to; ++i) {
            ids.push_back(table->FindSound(("Sound\\t" + std::to_string(i) + ".wav").c_str()));
        }
    };
    std::vector<int> first, second;
    // std::thread copies its arguments, so the list has to go in through std::ref.
    std::thread loader(addRange, 0, 50, std::ref(first));
    addRange(50, 100, second);
    loader.join();
    ASSERT_EQ(table->GetSoundCount(), 100u);
    for (int i = 0; i < 100; ++i) {
        // Which thread gets which id varies from run to run, so the check goes through the
        // returned id: its entry must hold the path asked for. The load at the same position must
        // carry that id too, so loads have to happen in id order.
        int id = i < 50 ? first[i] : second[i - 50];
        ASSERT_GE(id, 0);
        EXPECT_EQ(table->GetSoundPath(id), "Sound\\t" + std::to_string(i) + ".wav");
        EXPECT_EQ(sounds->loads[id].first, static_cast<unsigned>(id));
    }
}

TEST_F(MusicManagerTest, VolumesAndReleaseGoToTheFramework) {
    WriteTextFile("Sound/a.wav", "");
    ReadScript("");
    table->LoadSounds("Sound\\");
    EXPECT_TRUE(table->SetMusicVolume(0.25f));
    EXPECT_TRUE(table->SetSfxVolume(0.75f));
    EXPECT_DOUBLE_EQ(music->volume, 0.25);
    EXPECT_DOUBLE_EQ(sounds->volume, 0.75);
    EXPECT_EQ(table->FreeMusicManager(), 0);
    EXPECT_EQ(sounds->releases, 1);
    // Releasing frees the sounds in the framework but leaves the table's entries in place.
    EXPECT_EQ(table->GetSoundCount(), 1u);
    EXPECT_NE(Log().find("FreeMusicManager()\n"), std::string::npos);
}

TEST_F(MusicManagerTest, GameCallsReachTheOneTable) {
    WriteTextFile("Sound/welcome.wav", "");
    WriteTextFile("sound.ini", "[welcome.wav]\nfile0=Sound\\welcome.wav\n");
    // The free functions work on gMusicManager and not on the fixture's table, yet their plays
    // arrive at the same recorder.
    EXPECT_TRUE(InitSoundEvents());
    LoadSounds("Sound\\");
    EXPECT_TRUE(PlaySoundById(GetSoundEvent("welcome.wav"), 0));
    EXPECT_EQ(sounds->plays, std::vector<unsigned>{0u});
    EXPECT_EQ(gMusicManager.GetSoundCount(), 1u);
}

}  // namespace
