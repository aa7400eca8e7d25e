// Files are read through SDL's RWops: asset names as SDL finds them (a
// phone's APK when the asset root is empty), full paths only when they are
// regular files, and never more than the reader allows.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/os/FileUtils.h"
#include "render/TempDir.h"

using engine::FileUtils;

namespace {

// Checks which names and paths the reader accepts, using real files made in a temporary folder.
// Two settings belong to the whole process, the asset root of the shared FileUtils and the working
// folder, so SetUp saves both and TearDown puts them back for later tests. TearDown runs before
// the members are destroyed, so the process has left the temporary folder by the time dir_ goes.
class FileReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = FileUtils::instance().assetRoot();
        savedFolder_ = std::filesystem::current_path();
    }
    void TearDown() override {
        FileUtils::instance().setAssetRoot(savedRoot_);
        std::filesystem::current_path(savedFolder_);
    }
    void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // a test can read the file at once.
        std::ofstream(path, std::ios::binary) << text;
    }

    rendertest::TempDir dir_;
    std::string savedRoot_;
    std::filesystem::path savedFolder_;
};

TEST_F(FileReadingTest, AnEmptyAssetRootLeavesNamesToSdl) {
    write(dir_.file("common/data/x.json"), "[1]");
    // With no root the name stays relative, and on a desktop it is looked up from the working
    // folder, which must therefore be the one holding common/.
    std::filesystem::current_path(dir_.path());
    FileUtils::instance().setAssetRoot("");
    EXPECT_EQ(FileUtils::instance().fullPathForFilename("common/data/x.json"), "common/data/x.json");
    std::string text;
    EXPECT_TRUE(FileUtils::instance().getContents("common/data/x.json", text));
    EXPECT_EQ(text, "[1]");
    EXPECT_TRUE(FileUtils::instance().isFileExist("common/data/x.json"));
    EXPECT_FALSE(FileUtils::instance().isFileExist("common/data/missing.json"));
    EXPECT_FALSE(FileUtils::instance().getContents("common/data/missing.json", text));
    EXPECT_EQ(text, "[1]") << "a failed read leaves the output alone";
}

TEST_F(FileReadingTest, FullPathsMustBeRegularFilesWithinTheLimit) {
    write(dir_.file("four.txt"), "abcd");
    // Asserted, because without the pipe its case below would pass merely as a missing file.
    ASSERT_EQ(mkfifo(dir_.file("pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::size_t limit;
        bool read;
    };
    // The limit is inclusive: four bytes are read under a limit of 4 and refused under 3.
    const Case cases[] = {
        {dir_.file("four.txt"), 4, true},
        {dir_.file("four.txt"), 3, false},     // over the limit
        {dir_.file("pipe"), 64, false},        // would wait for a writer for ever
        {dir_.path(), 64, false},              // a folder
        {dir_.file("nothing.txt"), 64, false},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(FileUtils::instance().getContents(c.path, text, c.limit), c.read) << c.path << " " << c.limit;
        if (c.read) {
            EXPECT_EQ(text, "abcd");
        }
    }
    SDL_RWops* pipe = FileUtils::instance().openForReading(dir_.file("pipe"));
    EXPECT_EQ(pipe, nullptr);
    // Read straight after the open, since a later SDL call could replace the message. It shows
    // that the kind of file caused the refusal.
    EXPECT_STREQ(SDL_GetError(), "not a regular file");
}

}  // namespace
