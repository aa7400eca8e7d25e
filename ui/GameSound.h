#pragma once
// The game's music and sound effects by ID, honouring the music-off and
// effect-off switches of the device settings.

class GameSound {
public:
    enum MUSIC_ID : int { MUSIC_TOWN = 0, MUSIC_BATTLE = 1, MUSIC_PUB = 2, MUSIC_VICTORY = 3 };
    enum EFFECT_ID : int {
        SE_YES = 0,
        SE_SUCCESS = 1,
        SE_FAIL = 2,
        SE_BASE = 3,
        SE_SCREAM1 = 4,
        SE_SCREAM2 = 5,
        SE_SCREAM3 = 6,
        SE_FINAL = 7,
        SE_ERASE = 8,
        SE_HIRE = 9,
        SE_ITEM = 10,
        SE_ROCKET = 11,
        SE_HERO_DIE = 12,
    };
    static constexpr int kMusicCount = 4;
    static constexpr int kEffectCount = 13;

    static GameSound* getInstance();

    // Forgets the current track, re-applies the stored music switch and
    // preloads every effect.
    void Init();
    // Starts the track unless music is off or the track is already current.
    void PlayMusic(MUSIC_ID id, bool loop);
    // Pauses the music; the next PlayMusic of any track starts it afresh.
    void StopMusic();
    // Only flip the switch: the music already playing is left alone.
    void MusicOn();
    void MusicOff();
    void PlayEffect(EFFECT_ID id);
    void EffectOn();
    // Also cuts the effects still sounding.
    void EffectOff();

    int GetCurrentMusic() const { return currentMusic_; }

    // Asset names of the tracks and effects; null for an unknown ID.
    static const char* MusicFile(int id);
    static const char* EffectFile(int id);

private:
    int currentMusic_ = -1;
};
