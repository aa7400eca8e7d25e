// The desktop host: a slot exported from the settings and imported into
// another slot, byte for byte; every kind of refused import; the export
// folder's listing and its never-overwritten files.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/SafeFile.h"
#include "jni/DesktopHost.h"
#include "model/GameData.h"
#include "model/SaveFormat.h"
#include "screens/front/FileList.h"
#include "screens/front/System.h"
#include "screens/front/Title.h"
#include "screens/front/TitleNewGame.h"
#include "tests/screens/FrontFixture.h"
#include "ui/CustomMessageBox.h"
#include "ui/SceneManager.h"

namespace fs = std::filesystem;
namespace desktop = hostbridge::desktop;

namespace {

// Several points coincide because they belong to different screens: (160, 200) is the settings
// button on the title and the export button on the system screen. A tap therefore means whatever
// the screen shown at that moment has there.
const engine::Vec2 kSettings(160, 200), kExportSave(160, 200), kImportSave(480, 200), kBoxOk(320, 420),
    kSlotBack(320, 100), kFirstFile(320, 925);

// Slots count from 0 and lie 120 units apart downwards: slot 0 is at y 700 and slot 2 at 700 - 240
// = 460.
engine::Vec2 SlotButton(int slot) {
    return engine::Vec2(320, static_cast<float>(700 - 120 * slot));
}

class DesktopHostTest : public FrontFixture {
protected:
    void SetUp() override {
        FrontFixture::SetUp();
        desktop::Install();
        // The list's page is static and outlives a test; a later page left over could put another
        // file, or none, under kFirstFile.
        FileList::SetCurrentPage(1);
    }
    void tapAt(engine::Vec2 p) { tap(p.x, p.y); }
    // A saved game in the slot, written by the game itself.
    std::string savedGame(int slot) {
        startGame(slot);
        game()->ForceSave();
        // Ends the running game once its file is written, so the test goes on with the file alone.
        GameState::getInstance()->DeleteGame();
        return readFile(slotPath(slot));
    }
    void putExport(const std::string& name, const std::string& bytes) {
        fs::create_directories(desktop::ExportFolder());
        // Binary mode keeps the bytes as given, and the unnamed stream closes the file before the
        // next statement.
        std::ofstream(desktop::ExportFolder() + name, std::ios::binary) << bytes;
    }
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (CustomMessageBox* box : allShown<CustomMessageBox>())
            for (const std::string& line : labelTexts(box)) texts.push_back(line);
        return texts;
    }
    // Compares whole label lines, so a message that merely contains the text does not count.
    bool boxSays(const std::string& line) {
        for (const std::string& text : boxTexts())
            if (text == line) return true;
        return false;
    }
};

// Walks the whole way by taps: settings, export of slot 0, back, import, the first file in the
// list, then slot 2. Both slots must end up with the bytes first saved.
TEST_F(DesktopHostTest, APlayerExportsASlotAndImportsItIntoAnotherByteForByte) {
    const std::string saved = savedGame(0);
    launchGame();
    tapAt(kSettings);
    settle();
    tapAt(kExportSave);
    stepFrames(1);
    tapAt(SlotButton(0));
    stepFrames(1);
    const std::vector<std::string> files = desktop::ImportableFiles();
    ASSERT_EQ(files.size(), 1u);
    // rfind with position 0 matches only at the start, so this reads as "begins with save-". Slot
    // 0 has no number in its name; slot 1 exports as "save2-".
    EXPECT_EQ(files[0].rfind("save-", 0), 0u) << files[0];
    EXPECT_EQ(readFile(desktop::ExportFolder() + files[0]), saved);
    EXPECT_TRUE(boxSays("Exported: " + files[0]));
    tapAt(kBoxOk);
    stepFrames(1);

    tapAt(kSlotBack);
    stepFrames(1);
    ASSERT_NE(shown<System>(), nullptr);
    tapAt(kImportSave);
    stepSeconds(0.2f);
    ASSERT_NE(shown<FileList>(), nullptr);
    // The export above is the only file in the folder, so it has to be the first row.
    tapAt(kFirstFile);
    stepFrames(1);
    ASSERT_NE(shown<TitleNewGame>(), nullptr);
    tapAt(SlotButton(2));
    stepSeconds(0.2f);
    EXPECT_NE(shown<Title>(), nullptr) << "the title follows a finished import";
    EXPECT_EQ(readFile(slotPath(2)), saved);
    EXPECT_EQ(readFile(slotPath(0)), saved);
    // No file with the .import ending may stay beside the slot, neither after a success nor after
    // the refusals tested below.
    EXPECT_FALSE(fs::exists(slotPath(2) + ".import"));
}

TEST_F(DesktopHostTest, ARefusedImportLeavesTheSlotAndSaysWhy) {
    const std::string saved = savedGame(1);
    putExport("empty.json", "");
    putExport("words.json", "not json at all");
    putExport("no head.json", R"([{"DATA_ID":"PLAYER","GOLD":5}])");
    putExport("huge.json", "[" + std::string(5u << 20, ' ') + "]");
    putExport("good.json", saved);
    std::string newer = saved;
    newer.insert(newer.rfind(']'), R"(,{"DATA_ID":"FORMAT","VERSION":)" + std::to_string(saveformat::kVersion + 1) + "}");
    putExport("newer.json", newer);
    struct Case {
        std::string name;
        desktop::ImportResult result;
    };
    const Case cases[] = {
        {"gone.json", desktop::ImportResult::Missing},
        {"empty.json", desktop::ImportResult::Empty},
        {"huge.json", desktop::ImportResult::TooLarge},
        {"words.json", desktop::ImportResult::NotASave},
        {"no head.json", desktop::ImportResult::NotASave},
        {"newer.json", desktop::ImportResult::Newer},
        // Names come from outside: none may reach past the export folder.
        {"../save2.json", desktop::ImportResult::Missing},
        {slotPath(1), desktop::ImportResult::Missing},
        {"..", desktop::ImportResult::Missing},
        {"", desktop::ImportResult::Missing},
        {"good.json/", desktop::ImportResult::Missing},
    };
    writeSlot(0, "old content");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(desktop::Import(c.name, slotPath(0)), c.result);
        EXPECT_EQ(readFile(slotPath(0)), "old content");
        EXPECT_FALSE(fs::exists(slotPath(0) + ".import"));
    }
    EXPECT_EQ(desktop::Import("good.json", slotPath(0)), desktop::ImportResult::Imported);
    EXPECT_EQ(readFile(slotPath(0)), saved);
    // Saved again by an editor that puts a byte-order mark in front: still a save.
    putExport("edited.json", "\xEF\xBB\xBF" + saved);
    EXPECT_EQ(desktop::Import("edited.json", slotPath(4)), desktop::ImportResult::Imported);
    GameState::getInstance()->SetSaveSlot(4);
    EXPECT_EQ(GameData::GetSlotState(), GameData::SLOT_SAVED);
    // Written like a save: a game the slot held before stays as its previous copy.
    writeSlot(2, saved);
    putExport("other.json", std::string(saved).insert(1, "\n"));
    EXPECT_EQ(desktop::Import("other.json", slotPath(2)), desktop::ImportResult::Imported);
    EXPECT_EQ(readFile(safefile::PreviousOf(slotPath(2))), saved);

    // Through the screens: the message, and the slot screen stays.
    launchGame();
    GameState::getInstance()->SetBackupFIlename("no head.json");
    goTo(SceneManager::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_IMPORT);
    tapAt(SlotButton(3));
    stepSeconds(0.3f);
    ASSERT_NE(shown<TitleNewGame>(), nullptr);
    EXPECT_TRUE(boxSays(text("IMPORT_NOT_SAVE")));
    EXPECT_FALSE(slotExists(3));
}

TEST_F(DesktopHostTest, ExportsNeverOverwriteAndTheListShowsOnlyWhatCanTravel) {
    const std::string saved = savedGame(1);
    // Both exports get the same time and so would want the same name; the second has to find
    // another.
    const std::time_t when = std::time(nullptr);
    const std::string first = desktop::Export(slotPath(1), when);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.rfind("save2-", 0), 0u);
    // An earlier export of the same name, even one made outside the game, is kept whole.
    std::ofstream(desktop::ExportFolder() + first, std::ios::binary | std::ios::trunc) << "earlier";
    const std::string second = desktop::Export(slotPath(1), when);
    EXPECT_NE(second, first);
    EXPECT_EQ(readFile(desktop::ExportFolder() + first), "earlier");
    EXPECT_EQ(readFile(desktop::ExportFolder() + second), saved);
    EXPECT_EQ(desktop::Export(slotPath(4), when), "") << "a slot without a file exports nothing";

    // Enough files to show that a long folder is listed in full.
    for (int i = 0; i < 300; ++i) putExport("bulk " + std::to_string(i) + ".json", saved);
    putExport("가문 저장 ☆.json", saved);
    putExport(".hidden.json", saved);
    putExport("semi;colon.json", saved);
    fs::create_directories(desktop::ExportFolder() + "a folder");
    const std::vector<std::string> files = desktop::ImportableFiles();
    // 300 bulk files, the two exports and the one with the Korean name make 303; the hidden file,
    // the one with a semicolon and the folder are left out. The export now holding "earlier" still
    // counts, so the listing does not judge content.
    EXPECT_EQ(files.size(), 303u);
    for (const std::string& name : files) {
        EXPECT_NE(name[0], '.');
        EXPECT_EQ(name.find(';'), std::string::npos);
        EXPECT_NE(name, "a folder");
    }
    EXPECT_NE(std::find(files.begin(), files.end(), "가문 저장 ☆.json"), files.end());
    // A name outside ASCII has to work for the import as well as in the listing.
    EXPECT_EQ(desktop::Import("가문 저장 ☆.json", slotPath(0)), desktop::ImportResult::Imported);
}

// An export killed at any of its calls leaves the whole file under its name
// or nothing the list offers; the hidden temporary goes at the next start.
TEST_F(DesktopHostTest, AKilledExportLeavesTheWholeFileOrNoneOffered) {
    const std::string saved = savedGame(1);
    const std::time_t when = std::time(nullptr);
    std::size_t calls = 0;
    safefile::SetFaultHook([&](safefile::Step, const std::string&) { return ++calls > 0; });
    ASSERT_FALSE(desktop::Export(slotPath(1), when).empty());
    safefile::SetFaultHook(nullptr);
    ASSERT_GE(calls, 5u);  // open, write, fsync, close, link, ...
    for (std::size_t killAt = 0; killAt <= calls; ++killAt) {
        SCOPED_TRACE(killAt);
        fs::remove_all(desktop::ExportFolder());
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            std::size_t n = 0;
            safefile::SetFaultHook([&](safefile::Step, const std::string&) {
                if (n++ == killAt) _exit(9);
                return true;
            });
            desktop::Export(slotPath(1), when);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        for (const std::string& name : desktop::ImportableFiles())
            EXPECT_EQ(readFile(desktop::ExportFolder() + name), saved) << name;
        if (killAt == calls) {
            EXPECT_EQ(desktop::ImportableFiles().size(), 1u);
        }
        desktop::RemoveExportLeftovers();
        for (const auto& entry : fs::directory_iterator(desktop::ExportFolder()))
            EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    }
    // A failure at any call is reported and leaves nothing behind.
    for (std::size_t failAt = 0; failAt + 1 < calls; ++failAt) {
        fs::remove_all(desktop::ExportFolder());
        std::size_t n = 0;
        safefile::SetFaultHook([&](safefile::Step, const std::string&) { return n++ != failAt; });
        EXPECT_EQ(desktop::Export(slotPath(1), when), "") << failAt;
        safefile::SetFaultHook(nullptr);
        EXPECT_TRUE(fs::is_empty(desktop::ExportFolder())) << failAt;
    }
}

// An import over a game keeps that game apart, where later saves do not
// reach it, until the next import over the same slot.
TEST_F(DesktopHostTest, AnImportKeepsTheReplacedGameApartFromLaterSaves) {
    auto savedHead = [this](int slot, const char* first) {
        startGame(slot)->SetFirstName(first);
        game()->ForceSave();
        GameState::getInstance()->DeleteGame();
        return readFile(slotPath(slot));
    };
    const std::string ann = savedHead(0, "Ann");
    putExport("bea.json", savedHead(1, "Bea"));
    ASSERT_EQ(desktop::Import("bea.json", slotPath(0)), desktop::ImportResult::Imported);
    const std::string before = slotPath(0) + ".before-import";
    EXPECT_EQ(readFile(before), ann);
    // Two saves push the previous copy out; the copy from before the import stays.
    savedHead(0, "Cid");
    const std::string dan = savedHead(0, "Dan");
    EXPECT_EQ(readFile(safefile::PreviousOf(slotPath(0))).find("Ann"), std::string::npos);
    EXPECT_EQ(readFile(before), ann);

    // The next import keeps what it replaced: here the game only the previous copy holds.
    fs::rename(slotPath(0), safefile::PreviousOf(slotPath(0)));
    writeSlot(0, "torn");
    ASSERT_EQ(desktop::Import("bea.json", slotPath(0)), desktop::ImportResult::Imported);
    EXPECT_EQ(readFile(before), dan);
    // Into a slot that holds no game nothing is kept.
    ASSERT_EQ(desktop::Import("bea.json", slotPath(3)), desktop::ImportResult::Imported);
    EXPECT_FALSE(fs::exists(slotPath(3) + ".before-import"));
}

}  // namespace
