// The data tables: the language table, the texts and resources, and every
// catalogue. Input: one byte choosing the table, then the table's bytes; the
// other tables stay the game's own.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/base/Ref.h"
#include "fuzz/FuzzSupport.h"
#include "model/GameData.h"

namespace {

const char* const kTables[] = {
    "common/data/language.json", "common/data/resource.json",  "common/data/job.json",
    "common/data/spot.json",     "common/data/item.json",      "common/data/hire.json",
    "common/data/luxury.json",   "english/data/system.json",   "english/data/local_resource.json",
    "english/data/name.json",    "english/data/lastname.json",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::UseGameTables();
    // The first byte picks the table, so an empty input has nothing to pick with.
    if (size == 0) return 0;
    // The remainder keeps the index inside the eleven names: a first byte of 13 gives 13 % 11 = 2,
    // which is job.json.
    const std::string table = fuzzsupport::TempRoot() + "assets/" + kTables[data[0] % std::size(kTables)];
    const std::string kept = table + ".kept";
    // The game's own table is set aside before the input overwrites it, so that one input changes
    // one table only.
    std::filesystem::copy_file(table, kept, std::filesystem::copy_options::overwrite_existing);
    fuzzsupport::WriteBytes(table, data + 1, size - 1);

    GameSetting* setting = GameSetting::getInstance();
    setting->LoadLanguageTable();
    setting->SetLanguage(GameSetting::LANGUAGE_ENGLISH);
    GameState* state = GameState::getInstance();
    // The state is a singleton that outlives the input; it is released and initialised again so
    // that it reads the table just written.
    state->Release();
    state->Init();
    state->GetSystemString("EMPTY");
    state->GetResource("TITLE_BG");
    state->CreateGame();
    GameData* game = state->GetGameInstance();
    game->NewGame();
    game->RandomLastName();
    game->RandomMaleName();
    game->RandomFemaleName();
    state->DeleteGame();
    engine::AutoreleasePool::instance().drain();

    // Renaming puts the game's table back over the input's and removes the copy in the same step,
    // ready for the next input.
    std::filesystem::rename(kept, table);
    return 0;
}
