/*
 * Maps music and effect IDs to asset files and plays them through the audio engine. The on and off
 * switches live in GameSetting, so they are read afresh on each play request, while currentMusic_
 * remembers the last track started, with -1 for none. Init is meant to run before the first
 * sounds, as it resets that memory and loads the effects in advance.
 */
#include "ui/GameSound.h"

#include "app/GameSetting.h"
#include "app/JsonUtil.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace {

// Indexed by MUSIC_ID, so the order here must follow the enum.
const char* const kMusicFiles[GameSound::kMusicCount] = {
    "common/sound/town.mp3",
    "common/sound/battle.mp3",
    "common/sound/pub.mp3",
    "common/sound/victory.mp3",
};

// Indexed by EFFECT_ID: entry 9 is hire.wav for SE_HIRE. A new effect needs its ID, its file and a
// larger kEffectCount together.
const char* const kEffectFiles[GameSound::kEffectCount] = {
    "common/sound/yes.wav",      "common/sound/success.wav", "common/sound/fail.wav",
    "common/sound/base.wav",     "common/sound/scream1.wav", "common/sound/scream2.wav",
    "common/sound/scream3.wav",  "common/sound/final.wav",   "common/sound/erase.wav",
    "common/sound/hire.wav",     "common/sound/item.wav",    "common/sound/rocket.wav",
    "common/sound/hero_die.wav",
};

}  // namespace

GameSound* GameSound::getInstance() {
    static GameSound sound;
    return &sound;
}

const char* GameSound::MusicFile(int id) {
    return id >= 0 && id < kMusicCount ? kMusicFiles[id] : nullptr;
}

const char* GameSound::EffectFile(int id) {
    return id >= 0 && id < kEffectCount ? kEffectFiles[id] : nullptr;
}

void GameSound::Init() {
    currentMusic_ = -1;
    if (GameSetting::getInstance()->musicOff) {
        MusicOff();
    } else {
        MusicOn();
    }
    for (const char* file : kEffectFiles) engine::Audio::instance().preloadEffect(GetFullPath(file));
}

void GameSound::PlayMusic(MUSIC_ID id, bool loop) {
    // Asking again for the current track returns here, so it plays on instead of starting over.
    if (GameSetting::getInstance()->musicOff || id == currentMusic_) return;
    const char* file = MusicFile(id);
    if (!file) {
        engine::log("Unknown music %d", static_cast<int>(id));
        return;
    }
    engine::Audio::instance().playBackgroundMusic(GetFullPath(file), loop);
    // Recorded only once playback was requested; an unknown ID or switched-off music leaves the
    // old value.
    currentMusic_ = id;
}

void GameSound::StopMusic() {
    engine::Audio::instance().pauseBackgroundMusic();
    // Without this reset, PlayMusic would take the paused track for the current one and ignore a
    // request for it.
    currentMusic_ = -1;
}

void GameSound::MusicOn() {
    GameSetting::getInstance()->musicOff = false;
}

void GameSound::MusicOff() {
    GameSetting::getInstance()->musicOff = true;
}

void GameSound::PlayEffect(EFFECT_ID id) {
    if (GameSetting::getInstance()->effectOff) return;
    const char* file = EffectFile(id);
    if (!file) {
        engine::log("Unknown sound effect %d", static_cast<int>(id));
        return;
    }
    engine::Audio::instance().playEffect(GetFullPath(file));
}

void GameSound::EffectOn() {
    GameSetting::getInstance()->effectOff = false;
}

void GameSound::EffectOff() {
    // The switch only stops later PlayEffect calls, so effects already sounding are cut here.
    engine::Audio::instance().stopAllEffects();
    GameSetting::getInstance()->effectOff = true;
}
