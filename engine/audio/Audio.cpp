#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"

namespace engine {
namespace {
constexpr int kBufferSamples = 1024;

struct AudioState {
    bool open = false;
    bool unavailable = false;  // tried and failed; stay silent until end()
    bool allowed = true;       // false: never open the device
    Mix_Music* music = nullptr;
    std::string musicPath;
    bool musicPlaying = false;  // what the game asked for; the mixer is asked when it is open
    bool musicPaused = false;
    std::map<std::string, Mix_Chunk*> effects;  // null: known to be unloadable
    std::vector<std::string> history;
};

AudioState& state() {
    static auto* s = new AudioState;
    return *s;
}

void record(const std::string& line) {
    state().history.push_back(line);
}

// Opens the device on first use; a device that will not open is reported
// once and the game carries on without sound.
bool ensureDevice() {
    AudioState& s = state();
    if (s.open) return true;
    if (s.unavailable || !s.allowed) return false;
    // SDL waits about two buffers when the device closes: a 1024-sample
    // buffer (23 ms) keeps that short without starving the mixer.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        log("Audio device unavailable: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.unavailable = true;
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(16);
    s.open = true;
    return true;
}

// Checked before decoding: SDL_mixer's own message for a missing file says little.
bool soundFileExists(const std::string& path) {
    if (FileUtils::instance().isFileExist(path)) return true;
    log("Sound load failed: %s (file not found)", path.c_str());
    return false;
}

// Silent mode still reports a missing effect, once per path like a failed load.
void checkEffectWhenSilent(const std::string& path) {
    AudioState& s = state();
    if (s.effects.count(path)) return;
    if (!soundFileExists(path)) s.effects[path] = nullptr;
}

void freeMusic() {
    AudioState& s = state();
    if (s.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(s.music);
        s.music = nullptr;
    }
    s.musicPath.clear();
    s.musicPlaying = false;
    s.musicPaused = false;
}

Mix_Chunk* effectFor(const std::string& path) {
    AudioState& s = state();
    auto found = s.effects.find(path);
    if (found != s.effects.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    if (soundFileExists(path)) {
        chunk = Mix_LoadWAV_RW(FileUtils::instance().openForReading(path), SDL_TRUE);
        if (!chunk) log("Sound load failed: %s (%s)", path.c_str(), Mix_GetError());
    }
    s.effects[path] = chunk;  // a failure is remembered so it is reported once
    return chunk;
}
}  // namespace

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

void Audio::playBackgroundMusic(const std::string& path, bool loop) {
    record("music play " + path + (loop ? " loop" : ""));
    AudioState& s = state();
    freeMusic();
    if (!ensureDevice()) {
        if (!soundFileExists(path)) return;
        s.musicPath = path;
        s.musicPlaying = true;
        return;
    }
    if (!soundFileExists(path)) return;
    // The music streams from the file while it plays; SDL_mixer closes it with the music.
    s.music = Mix_LoadMUS_RW(FileUtils::instance().openForReading(path), SDL_TRUE);
    if (!s.music) {
        log("Sound load failed: %s (%s)", path.c_str(), Mix_GetError());
        return;
    }
    if (Mix_PlayMusic(s.music, loop ? -1 : 1) != 0) {
        log("Music play failed: %s (%s)", path.c_str(), Mix_GetError());
        Mix_FreeMusic(s.music);
        s.music = nullptr;
        return;
    }
    s.musicPath = path;
    s.musicPlaying = true;
}

void Audio::pauseBackgroundMusic() {
    record("music pause");
    AudioState& s = state();
    if (!s.musicPlaying) return;
    if (s.open) Mix_PauseMusic();
    s.musicPaused = true;
}

void Audio::resumeBackgroundMusic() {
    record("music resume");
    AudioState& s = state();
    if (!s.musicPlaying) return;
    if (s.open) Mix_ResumeMusic();
    s.musicPaused = false;
}

void Audio::stopBackgroundMusic() {
    record("music stop");
    freeMusic();
}

bool Audio::isBackgroundMusicPlaying() const {
    const AudioState& s = state();
    if (!s.musicPlaying || s.musicPaused) return false;
    // A track played once ends by itself.
    return s.open ? Mix_PlayingMusic() != 0 : true;
}

const std::string& Audio::currentMusic() const {
    return state().musicPath;
}

void Audio::preloadEffect(const std::string& path) {
    if (!ensureDevice()) {
        checkEffectWhenSilent(path);
        return;
    }
    effectFor(path);
}

void Audio::playEffect(const std::string& path) {
    record("effect play " + path);
    if (!ensureDevice()) {
        checkEffectWhenSilent(path);
        return;
    }
    // With every channel busy the effect is skipped, as on a phone.
    if (Mix_Chunk* chunk = effectFor(path)) Mix_PlayChannel(-1, chunk, 0);
}

void Audio::stopAllEffects() {
    record("effect stop all");
    if (state().open) Mix_HaltChannel(-1);
}

void Audio::end() {
    record("end");
    AudioState& s = state();
    if (s.open) {
        Mix_HaltChannel(-1);
        freeMusic();
        for (auto& entry : s.effects) {
            if (entry.second) Mix_FreeChunk(entry.second);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    freeMusic();
    s.effects.clear();
    s.open = false;
    s.unavailable = false;
}

void Audio::setDeviceAllowed(bool allowed) {
    state().allowed = allowed;
}

bool Audio::deviceAllowed() const {
    return state().allowed;
}

bool Audio::deviceOpen() const {
    return state().open;
}

const std::vector<std::string>& Audio::history() const {
    return state().history;
}

void Audio::clearHistory() {
    state().history.clear();
}

}  // namespace engine
