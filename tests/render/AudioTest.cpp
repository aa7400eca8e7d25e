// Music and effects on the dummy audio driver, and a device that will not open.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"
#include "render/TempDir.h"

using engine::Audio;
using rendertest::TempDir;

namespace {
// A mono 16-bit tone, long enough to be still playing when checked.
void writeWav(const std::string& path, double seconds) {
    const std::uint32_t rate = 44100;
    // The 3-second theme gets 132300 samples and the 0.1-second click 4410.
    const std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the value's bytes as they lie in memory, which gives the little-endian
    // order WAV requires on a little-endian machine.
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, plus 2
    // bytes per sample. For the click that is 36 + 8820 = 8856.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // Length of the format block, which the fields up to the bits per sample fill: 2 + 2 + 4 + 4 +
    // 2 + 2 = 16.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, at one channel of 2 bytes: 88200. The next two fields are the bytes per
    // sample frame and the bits per sample, and must agree with it.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The value stays within -8000 to 8000 and so fits 16 bits. It goes through int16_t first
        // because converting a negative double straight to an unsigned type is undefined. A step
        // of 0.05 radians per sample makes a tone of about 351 Hz.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
    }
}

// Audio and FileUtils are shared by the whole process, so each test starts from a closed device
// and an empty history and puts the asset root back afterwards.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver that is already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real sound card, even when run by hand
        savedRoot_ = engine::FileUtils::instance().assetRoot();
        // Bare names such as theme.wav now resolve to the files written into the temporary folder.
        engine::FileUtils::instance().setAssetRoot(dir_.path());
        writeWav(dir_.file("theme.wav"), 3);
        writeWav(dir_.file("click.wav"), 0.1);
        // end() adds its own "end" entry to the history, so the history is cleared after it; the
        // other way round, a test could start with a stray entry.
        Audio::instance().end();
        Audio::instance().clearHistory();
        Audio::instance().setDeviceAllowed(true);
    }
    void TearDown() override {
        Audio::instance().end();
        Audio::instance().clearHistory();
        engine::FileUtils::instance().setAssetRoot(savedRoot_);
    }
    TempDir dir_;
    std::string savedRoot_;
};

// Replaces SDL_AUDIODRIVER for one scope.
class AudioDriverOverride {
public:
    explicit AudioDriverOverride(const char* driver) {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        had_ = old != nullptr;
        // The value is copied because a later setenv may invalidate the pointer getenv returned.
        if (had_) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverOverride() {
        if (had_) {
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    // Tells a variable that was unset from one that was set to an empty text, so that the
    // destructor restores the right one of the two.
    bool had_ = false;
    std::string old_;
};
}  // namespace

TEST_F(AudioTest, MusicStateFollowsPlayPauseResumeStop) {
    Audio& audio = Audio::instance();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("theme.wav", true);
    ASSERT_TRUE(audio.deviceOpen()) << "the dummy audio driver should open";
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "theme.wav");
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // A paused track is still the current one; only stopping clears the name.
    EXPECT_EQ(audio.currentMusic(), "theme.wav");
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("theme.wav", false);  // replacing the track
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");
    audio.resumeBackgroundMusic();  // nothing to resume
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // Replacing the track adds no "music stop" entry, and a resume with nothing to resume is still
    // recorded.
    const std::vector<std::string> expected = {"music play theme.wav loop", "music pause", "music resume",
                                               "music play theme.wav",      "music stop",  "music resume"};
    EXPECT_EQ(audio.history(), expected);
}

TEST_F(AudioTest, EffectsPlayAndStopAndEndReleasesTheDevice) {
    Audio& audio = Audio::instance();
    engine::LogCapture capture;
    audio.preloadEffect("click.wav");
    audio.playEffect("click.wav");
    audio.playEffect("click.wav");
    audio.stopAllEffects();
    audio.playBackgroundMusic("theme.wav", true);
    EXPECT_EQ(capture.count("Sound load failed"), 0);
    audio.end();
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");
    // The preload leaves no entry; the history starts with the first play.
    const std::vector<std::string> expected = {"effect play click.wav", "effect play click.wav",
                                               "effect stop all", "music play theme.wav loop", "end"};
    EXPECT_EQ(audio.history(), expected);

    // Later calls open the device again.
    audio.playEffect("click.wav");
    EXPECT_TRUE(audio.deviceOpen());
}

// Offscreen runs never open the device, so they never pay its close; the
// calls are still taken, recorded and checked.
TEST_F(AudioTest, WithTheDeviceNotAllowedNothingOpensAndCallsAreStillTaken) {
    Audio& audio = Audio::instance();
    audio.setDeviceAllowed(false);
    engine::LogCapture capture;
    audio.playBackgroundMusic("theme.wav", true);
    audio.playEffect("click.wav");
    audio.playEffect("no-such-click.wav");
    EXPECT_FALSE(audio.deviceOpen());
    // The playing state is kept by Audio itself, so it reads true although no device is open.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "theme.wav");
    EXPECT_EQ(capture.count("Audio device unavailable"), 0) << "not allowed is not a failure";
    // Files are looked up even when no device may open, so a wrong name is noticed in offscreen
    // runs too.
    EXPECT_EQ(capture.count("Sound load failed: no-such-click.wav"), 1);
    audio.end();
    audio.setDeviceAllowed(true);
    audio.playEffect("click.wav");
    EXPECT_TRUE(audio.deviceOpen());
}

TEST_F(AudioTest, MissingSoundsAreLoggedAndPlayNothing) {
    Audio& audio = Audio::instance();
    engine::LogCapture capture;
    audio.playBackgroundMusic("no-such-theme.ogg", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");
    EXPECT_EQ(capture.count("Sound load failed: no-such-theme.ogg ("), 1);
    audio.playEffect("no-such-click.wav");
    audio.playEffect("no-such-click.wav");
    EXPECT_EQ(capture.count("Sound load failed: no-such-click.wav ("), 1);  // once, not per play
    // One music call and two effect calls: a play that fails is still recorded.
    EXPECT_EQ(audio.history().size(), 3u);
}

TEST_F(AudioTest, UnopenableDeviceStaysSilentButKeepsTheGameState) {
    // SDL reads the variable when the device is opened. SetUp has closed the device, so the first
    // play below meets the unknown driver.
    AudioDriverOverride broken("no-such-audio-driver");
    Audio& audio = Audio::instance();
    engine::LogCapture capture;
    audio.playBackgroundMusic("theme.wav", true);
    audio.playEffect("click.wav");
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_EQ(capture.count("Audio device unavailable: "), 1);
    EXPECT_EQ(audio.currentMusic(), "theme.wav");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("missing.ogg", false);
    EXPECT_EQ(capture.count("Sound load failed: missing.ogg ("), 1);
    // The theme was playing just before, so a replacement that fails to load ends the old track
    // instead of leaving it running.
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playEffect("missing-click.wav");
    audio.playEffect("missing-click.wav");
    EXPECT_EQ(capture.count("Sound load failed: missing-click.wav ("), 1);
    audio.stopAllEffects();
    audio.stopBackgroundMusic();
    // The nine are two music plays, a pause, a resume, three effect plays and the two stops.
    EXPECT_EQ(audio.history().size(), 9u);
    EXPECT_EQ(capture.count("Audio device unavailable: "), 1);  // reported once, not per call
}
