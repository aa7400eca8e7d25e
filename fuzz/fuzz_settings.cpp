// The settings reader. Input: the bytes of "setting.json".
#include <cstddef>
#include <cstdint>

#include "app/GameSetting.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::UseGameTables();
    fuzzsupport::WriteBytes(fuzzsupport::TempRoot() + "data/setting.json", data, size);
    static GameSetting setting;
    // The language is checked only after a successful load. The range test relies on
    // LANGUAGE_KOREAN being the lowest language value and LANGUAGE_JAPANESE the highest.
    if (setting.IsLoadable() && setting.Load()) {
        const int language = setting.GetLanguage();
        if (language < GameSetting::LANGUAGE_KOREAN || language > GameSetting::LANGUAGE_JAPANESE)
            __builtin_trap();
    }
    return 0;
}
