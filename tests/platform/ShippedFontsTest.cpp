// The fonts the game ships: with fontconfig unable to find a single font (as
// on a phone), every language draws exactly what it draws on the desktop.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The title, the slot list and the new game's family (names, labels, buttons).
const char* kScript =
    "wait 0.5\n"
    "shot title.png\n"
    "tap 480 300\n"
    "wait 0.3\n"
    "shot slots.png\n"
    "tap 320 700\n"
    "wait 1\n"
    "shot family.png\n"
    "quit\n";

class ShippedFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/brenvale-fonts-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::ofstream(dir_ + "/script.txt") << kScript;
        // fontconfig with no font folder at all finds nothing (a missing file would not do:
        // fontconfig falls back to its defaults then).
        std::ofstream(dir_ + "/empty-fonts.conf")
            << "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig></fontconfig>\n";
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Plays the script in `lang` into `out`/; returns the launcher's output.
    std::string play(const std::string& lang, const std::string& out, const std::string& env) {
        std::string folder = dir_ + "/" + out;
        std::filesystem::create_directories(folder);
        std::string command = "cd '" + folder + "' && env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + env +
                              " " BRENVALE_EMULATOR " '" BRENVALE_LAUNCHER "' --seed 3 --lang " + lang + " --data-dir '" + folder +
                              "/data' --script '" + dir_ + "/script.txt' 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return "cannot run the launcher";
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        int status = pclose(pipe);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) output += "\n(launcher failed)";
        return output;
    }

    std::string dir_;
};

SDL_Surface* loadArgb(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

// The number of pixels that differ; -1 when either picture is missing or the sizes differ.
long differingPixels(const std::string& a, const std::string& b) {
    SDL_Surface* left = loadArgb(a);
    SDL_Surface* right = loadArgb(b);
    long differ = -1;
    if (left && right && left->w == right->w && left->h == right->h) {
        differ = 0;
        for (int y = 0; y < left->h; ++y) {
            const auto* l = static_cast<const Uint32*>(left->pixels) + y * left->pitch / 4;
            const auto* r = static_cast<const Uint32*>(right->pixels) + y * right->pitch / 4;
            for (int x = 0; x < left->w; ++x) differ += l[x] != r[x];
        }
    }
    SDL_FreeSurface(left);
    SDL_FreeSurface(right);
    return differ;
}

TEST_F(ShippedFontsTest, WithoutAnyInstalledFontEveryLanguageDrawsTheSamePixels) {
    for (const char* lang : {"ko", "en", "ja"}) {
        SCOPED_TRACE(lang);
        std::string installed = play(lang, std::string(lang) + "-installed", "");
        std::string bare = play(lang, std::string(lang) + "-bare", "FONTCONFIG_FILE='" + dir_ + "/empty-fonts.conf'");
        EXPECT_EQ(installed.find("launcher failed"), std::string::npos) << installed;
        EXPECT_EQ(bare.find("launcher failed"), std::string::npos) << bare;
        EXPECT_EQ(bare.find("No font installed"), std::string::npos) << bare;
        EXPECT_EQ(bare.find("Font not found"), std::string::npos) << bare;
        for (const char* shot : {"title.png", "slots.png", "family.png"}) {
            EXPECT_EQ(differingPixels(dir_ + "/" + lang + "-installed/" + shot, dir_ + "/" + lang + "-bare/" + shot), 0)
                << shot;
        }
    }
    // The shots hold text: the languages' titles are not the same picture.
    EXPECT_GT(differingPixels(dir_ + "/ko-bare/family.png", dir_ + "/ja-bare/family.png"), 0);
}

}  // namespace
