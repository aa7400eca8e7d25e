#pragma once
// The three languages every look test is run in, named for the test list.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSetting.h"

namespace looktest {

struct Language {
    GameSetting::Language id;
    const char* code;
};

inline const Language kLanguages[] = {
    {GameSetting::LANGUAGE_KOREAN, "ko"},
    {GameSetting::LANGUAGE_ENGLISH, "en"},
    {GameSetting::LANGUAGE_JAPANESE, "ja"},
};

inline std::string LanguageName(const ::testing::TestParamInfo<Language>& param) {
    return param.param.code;
}

}  // namespace looktest
