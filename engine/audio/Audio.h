#pragma once
// Background music and sound effects on SDL2_mixer. When no audio device
// opens, every call is accepted and nothing is heard: the game goes on.
// Calls are also recorded, so tests can see what the game asked for.
#include <string>
#include <vector>

namespace engine {

class Audio {
public:
    static Audio& instance();

    void playBackgroundMusic(const std::string& path, bool loop);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    const std::string& currentMusic() const;  // empty when stopped

    void preloadEffect(const std::string& path);
    void playEffect(const std::string& path);
    void stopAllEffects();

    // Frees every loaded sound and closes the device; later calls reopen it.
    void end();
    // With false the device is never opened: every call is accepted and
    // checked as in silent mode, and no device close is paid at exit (about
    // twice the buffer length inside SDL). Offscreen runs use this.
    void setDeviceAllowed(bool allowed);
    bool deviceAllowed() const;
    bool deviceOpen() const;

    // The calls made so far, e.g. "music play common/sound/town.mp3 loop".
    const std::vector<std::string>& history() const;
    void clearHistory();
};

}  // namespace engine
