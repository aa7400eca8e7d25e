// No slot is lost by a crash or a failing disk: a save that fails or is killed
// at any of its calls leaves the slot loading as the old game or the new one,
// never torn, never empty; a damaged file is set aside, not destroyed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "app/SafeFile.h"
#include "engine/base/Log.h"
#include "tests/model/ModelFixture.h"

namespace modeltest {
namespace {

struct Call {
    safefile::Step step;
    std::string path;
};

class SlotSafetyTest : public GameFixture {
protected:
    void TearDown() override {
        safefile::SetFaultHook(nullptr);
        GameFixture::TearDown();
    }

    // A game whose head's age tells the two saves apart.
    void saveGameAged(int age) {
        GameState::getInstance()->CreateGame();
        NewGameWithHead()->SetAge(age);
        game()->ForceSave();
    }

    // The age of the head the slot loads as, or -1 when it loads no game.
    int loadedAge() {
        GameState::getInstance()->CreateGame();
        if (!GameData::IsLoadAble()) return -1;
        game()->Load();
        return game()->GetMe() ? game()->GetMe()->GetAge() : -1;
    }

    // Every call one save makes, in order.
    std::vector<Call> callsOfOneSave(int age) {
        std::vector<Call> calls;
        safefile::SetFaultHook([&](safefile::Step step, const std::string& path) {
            calls.push_back({step, path});
            return true;
        });
        saveGameAged(age);
        safefile::SetFaultHook(nullptr);
        return calls;
    }
};

TEST_F(SlotSafetyTest, AFailureAtAnyCallKeepsTheOldGame) {
    saveGameAged(30);
    const std::vector<Call> calls = callsOfOneSave(31);
    ASSERT_GE(calls.size(), 6u);  // open, write, fsync, close, keep previous, rename, ...
    for (std::size_t failAt = 0; failAt < calls.size(); ++failAt) {
        SCOPED_TRACE(std::string("failing ") + safefile::StepName(calls[failAt].step));
        saveGameAged(30);
        const std::string old = readFile(dataPath("save.json"));
        std::size_t n = 0;
        safefile::SetFaultHook([&](safefile::Step, const std::string&) { return n++ != failAt; });
        saveGameAged(31);
        safefile::SetFaultHook(nullptr);
        const bool folderSync = calls[failAt].step == safefile::Step::SyncFolder;
        // Only a failed folder sync comes after the new file is in place.
        EXPECT_EQ(folderSync, !game()->IsSaveFailed());
        // The old file is where the game looks first, byte for byte: a failed
        // rename puts it back from its previous copy's name.
        if (!folderSync) {
            EXPECT_EQ(old, readFile(dataPath("save.json")));
            EXPECT_EQ(GameData::SLOT_SAVED, game()->GetSlotState());
        }
        EXPECT_EQ(folderSync ? 31 : 30, loadedAge());
        EXPECT_FALSE(std::filesystem::exists(dataPath("save.json.tmp")));
    }
}

// The process dies at each call in turn (the phone is switched off, the game
// is killed): the slot holds one whole game afterwards.
TEST_F(SlotSafetyTest, AKillAtAnyCallLeavesTheOldOrTheNewGame) {
    const std::vector<Call> calls = callsOfOneSave(31);
    for (std::size_t killAt = 0; killAt <= calls.size(); ++killAt) {
        SCOPED_TRACE(killAt < calls.size() ? safefile::StepName(calls[killAt].step) : "no kill");
        saveGameAged(30);
        pid_t child = fork();
        ASSERT_NE(-1, child);
        if (child == 0) {
            std::size_t n = 0;
            safefile::SetFaultHook([&](safefile::Step, const std::string&) {
                if (n++ == killAt) _exit(9);
                return true;
            });
            saveGameAged(31);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(child, waitpid(child, &status, 0));
        ASSERT_TRUE(WIFEXITED(status));
        const int age = loadedAge();
        EXPECT_TRUE(age == 30 || age == 31) << age;
        if (killAt == calls.size()) {
            EXPECT_EQ(31, age);
        }
        // The slot list shows the game it will load.
        std::string summary;
        EXPECT_TRUE(GameData::LoadInfo(summary));
        EXPECT_EQ("FamilyHead(" + std::to_string(age) + ")", summary);
    }
}

TEST_F(SlotSafetyTest, EachSaveKeepsThePreviousOne) {
    saveGameAged(30);
    saveGameAged(31);
    saveGameAged(32);
    EXPECT_EQ(GameData::SLOT_SAVED, GameData::GetSlotState());
    EXPECT_EQ(32, loadedAge());
    // The file is gone or torn: the previous game loads and the list says so.
    const char* const torn[] = {"", "[{\"DATA_ID\":\"PLAY", nullptr};
    for (const char* text : torn) {
        if (text)
            writeData("save.json", text);
        else
            std::filesystem::remove(dataPath("save.json"));
        EXPECT_EQ(GameData::SLOT_PREVIOUS, GameData::GetSlotState());
        EXPECT_EQ(31, loadedAge());
    }
}

TEST_F(SlotSafetyTest, ADamagedFileIsSetAsideNotPushedOverTheLastGoodCopy) {
    saveGameAged(30);
    saveGameAged(31);
    writeData("save.json", "[{\"DATA_ID\":\"FAMILY\",\"AGE\":4");  // torn by some other program
    saveGameAged(40);
    EXPECT_EQ(40, loadedAge());
    EXPECT_EQ("[{\"DATA_ID\":\"FAMILY\",\"AGE\":4", readFile(dataPath("save.json.damaged-1")));
    std::filesystem::remove(dataPath("save.json"));
    EXPECT_EQ(30, loadedAge());  // the previous copy is still the last good game before it

    writeData("save.json", "junk");
    EXPECT_EQ(GameData::SLOT_PREVIOUS, GameData::GetSlotState());
    std::filesystem::remove(dataPath("save.json.prev"));
    EXPECT_EQ(GameData::SLOT_DAMAGED, GameData::GetSlotState());
    EXPECT_FALSE(GameData::IsLoadAble());
    saveGameAged(41);
    EXPECT_EQ("junk", readFile(dataPath("save.json.damaged-2")));
    EXPECT_EQ(41, loadedAge());
}

TEST_F(SlotSafetyTest, SomethingElseWhereTheFileShouldBe) {
    saveGameAged(30);
    GameState::getInstance()->SetSaveSlot(1);
    // A folder: the save fails, nothing is moved, the failure is reported once.
    std::filesystem::create_directories(dataPath("save2.json"));
    engine::LogCapture log;
    GameState::getInstance()->CreateGame();
    NewGameWithHead();
    game()->ForceSave();
    EXPECT_TRUE(game()->IsSaveFailed());
    EXPECT_TRUE(game()->TakeSaveFailureNotice());
    game()->ForceSave();
    EXPECT_FALSE(game()->TakeSaveFailureNotice());  // once per run of failures
    EXPECT_TRUE(std::filesystem::is_directory(dataPath("save2.json")));
    EXPECT_EQ(GameData::SLOT_DAMAGED, GameData::GetSlotState());
    std::filesystem::remove(dataPath("save2.json"));
    game()->ForceSave();
    EXPECT_FALSE(game()->IsSaveFailed());

    // A FIFO: neither the slot list nor a load waits for a writer.
    GameState::getInstance()->SetSaveSlot(2);
    ASSERT_EQ(0, mkfifo(dataPath("save3.json").c_str(), 0600));
    EXPECT_EQ(GameData::SLOT_DAMAGED, GameData::GetSlotState());
    std::string summary;
    EXPECT_FALSE(GameData::LoadInfo(summary));
    GameState::getInstance()->CreateGame();
    game()->Load();
    EXPECT_EQ(nullptr, game()->GetMe());
}

TEST_F(SlotSafetyTest, FullDiskAndReadOnlyFolder) {
    saveGameAged(30);
    safefile::SetFaultHook([](safefile::Step step, const std::string&) {
        if (step != safefile::Step::Write) return true;
        errno = ENOSPC;
        return false;
    });
    saveGameAged(31);
    EXPECT_TRUE(game()->IsSaveFailed());
    EXPECT_TRUE(game()->IsSaveChanged());  // the next save tries again
    safefile::SetFaultHook(nullptr);
    EXPECT_EQ(30, loadedAge());

    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    chmod(dataPath("").c_str(), 0500);
    saveGameAged(32);
    EXPECT_TRUE(game()->IsSaveFailed());
    chmod(dataPath("").c_str(), 0700);
    EXPECT_EQ(30, loadedAge());
}

}  // namespace
}  // namespace modeltest
