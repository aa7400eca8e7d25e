// The save reader: the slot list's state, summary and progress, a load, the
// family's chronicle worded and saved again, and a year's arithmetic on
// whatever loaded; the same bytes as the hall of past families. Input: the
// bytes of a slot file.
#include <cstddef>
#include <cstdint>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/base/Ref.h"
#include "engine/base/Utf8.h"
#include "fuzz/FuzzSupport.h"
#include "model/GameData.h"
#include "model/Hall.h"
#include "model/Human.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameState* state = [] {
        fuzzsupport::UseGameTables();
        GameSetting::getInstance()->LoadLanguageTable();
        GameState* s = GameState::getInstance();
        s->Init();
        s->CreateGame();
        s->SetSaveSlot(0);
        return s;
    }();
    fuzzsupport::WriteBytes(fuzzsupport::TempRoot() + "data/save.json", data, size);
    GameData::GetSlotState();
    std::string summary;
    GameData::LoadInfo(summary);
    if (!engine::utf8::isValid(summary)) __builtin_trap();
    GameData::SlotProgress progress;
    GameData::LoadProgress(progress);
    GameData* game = state->GetGameInstance();
    game->Load();
    if (Human* head = game->GetMe()) {
        for (Human* h : game->GetFamily()) {
            h->BeOld();
            h->GetPureIncome();
            h->GetName();
        }
        game->AddPlayerGold(game->GetTotalIncome());
        game->GetHappy();
        game->RecoverPlayerHealth();
        game->RecoverPlayerAP();
        game->IncreaseYears();
        game->NoteYearEnd();
        game->Remember(Chronicle::BIRTH, head->GetName(), std::string(), std::string(), 1);
        (void)head;
    }
    // What loaded is written as the save would write it, and must be FastWriter's text.
    if (game->BuildSaveText() != Json::FastWriter().write(game->BuildSaveDocument())) __builtin_trap();
    fuzzsupport::WriteBytes(fuzzsupport::TempRoot() + "data/" + Hall::kFileName, data, size);
    Hall hall = Hall::Read();
    hall.Add(HallEntry::Of(*game));
    engine::AutoreleasePool::instance().drain();
    return 0;
}
