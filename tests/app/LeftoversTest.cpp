// What killed writes leave beside the settings and the slots goes at start;
// every other name, and anything that is not a plain file, stays.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Leftovers.h"
#include "tests/app/TempTree.h"

namespace fs = std::filesystem;

namespace {

TEST(Leftovers, OnlyTheGamesOwnTemporariesGo) {
    TempTree tree;
    const char* const gone[] = {"save.json.tmp", "save3.json.import", "save5.json.import.prev",
                                "save2.json.import.tmp", "save.json.before-import.tmp", "setting.json.tmp"};
    const char* const kept[] = {"save.json",         "save.json.prev",     "save.json.damaged-1",
                                "save.json.before-import", "save6.json.tmp", "notes.tmp",
                                "save.json.tmp.old", "setting.json.prev",  "save.jsonx.tmp"};
    for (const char* name : gone) tree.writeData(name, "x");
    for (const char* name : kept) tree.writeData(name, "x");
    // Not plain files: a folder, and a link whose target is not the game's to delete.
    fs::create_directories(tree.dataPath("save4.json.tmp"));
    tree.writeData("elsewhere", "mine");
    ASSERT_EQ(0, ::symlink(tree.dataPath("elsewhere").c_str(), tree.dataPath("save2.json.tmp").c_str()));

    EXPECT_EQ(6, leftovers::RemoveFromWritableFolder());
    for (const char* name : gone) EXPECT_FALSE(fs::exists(tree.dataPath(name))) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(tree.dataPath(name))) << name;
    EXPECT_TRUE(fs::is_directory(tree.dataPath("save4.json.tmp")));
    EXPECT_TRUE(fs::is_symlink(tree.dataPath("save2.json.tmp")));
    EXPECT_EQ("mine", TempTree::read(tree.dataPath("elsewhere")));
    EXPECT_EQ(0, leftovers::RemoveFromWritableFolder());
}

}  // namespace
