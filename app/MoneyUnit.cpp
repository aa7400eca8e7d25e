#include <string>

#include "app/GameSetting.h"
#include "app/GameState.h"

namespace {

// 1234567 -> "1,234,567"
std::string withThousandsCommas(long long v) {
    std::string digits = std::to_string(v);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Groups of 10^8 and 10^4, each followed by its unit; the smallest group is
// written when it is not zero or when nothing else was.
std::string inTenThousands(long long v, GameState& state) {
    std::string out;
    if (v / 100000000 > 0) out += std::to_string(v / 100000000) + state.GetSystemString("MONEY_UNIT-1");
    if ((v % 100000000) / 10000 != 0)
        out += std::to_string((v % 100000000) / 10000) + state.GetSystemString("MONEY_UNIT");
    if (v % 10000 != 0 || out.empty()) out += std::to_string(v % 10000);
    // The currency word closes every amount, round ones too ("1만골드").
    out += state.GetSystemString("MONEY_UNIT2");
    return out;
}

}  // namespace

char* GameState::MoneyUnit(int amount, MONEY_FORMAT format) {
    static std::string text;
    char sign = 0;
    if (amount < 0 && format != MONEY_UNSIGNED)
        sign = '-';
    else if (amount >= 0 && format == MONEY_SIGNED)
        sign = '+';
    // 64-bit so that the most negative int has an absolute value.
    long long v = amount < 0 ? -static_cast<long long>(amount) : amount;

    GameState* state = getInstance();
    std::string body;
    if (GameSetting::getInstance()->GetLanguage() == GameSetting::LANGUAGE_ENGLISH)
        body = withThousandsCommas(v) + state->GetSystemString("MONEY_UNIT2");
    else
        body = inTenThousands(v, *state);
    text = sign ? std::string(1, sign) + body : body;
    return text.data();
}

std::string GameState::CountWithUnit(int count, const char* unitId) {
    GameState* state = getInstance();
    std::string unit = state->GetSystemString(unitId);
    if (count == 1 && GameSetting::getInstance()->GetLanguage() == GameSetting::LANGUAGE_ENGLISH) {
        const std::string one = state->GetSystemString(std::string(unitId) + "_ONE");
        if (!one.empty()) unit = one;
    }
    return std::to_string(count) + unit;
}
