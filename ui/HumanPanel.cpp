/*
 * Lays out a person's card from the top edge downwards, on the panel texture that also gives the
 * card its size. The common lines come first, and AddTypeBlock then fills the lower part according
 * to the kind of person. A missing panel texture or a label that cannot be made fails the card,
 * but a missing face or home picture does not.
 */
#include "ui/HumanPanel.h"
#include "ui/CreateScreen.h"

#include <cstdio>
#include <string>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"
#include "ui/NodeHelpers.h"

namespace {

const char* Text(const char* id) {
    return GameState::getInstance()->GetSystemString(id);
}

// A null job gives an empty name, so callers can pass GetJob() or GetDream() unchecked.
std::string JobName(Job* job, const Human* human) {
    return job ? job->GetNameFor(human->GetSex()) : std::string();
}

}  // namespace

HumanPanel* HumanPanel::create(Human* human) {
    return CreateScreen(new HumanPanel(), &HumanPanel::initWithHuman, human);
}

// Places the text by its lower left corner. With fitWidth 0 the text keeps its natural width;
// otherwise FitLabel shrinks or cuts it.
bool HumanPanel::AddLabel(const char* text, int x, int y, int fontSize, int r, int g, int b, int fitWidth) {
    engine::Color3B color(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                          static_cast<std::uint8_t>(b));
    engine::Label* label = CreateLabel(this, LabelDef(text).At(x, y).FontSize(fontSize).Color(color));
    if (!label) return false;
    label->setAnchorPoint(engine::Vec2(0, 0));
    if (fitWidth > 0) FitLabel(label, fitWidth);
    return true;
}

bool HumanPanel::initWithHuman(Human* human) {
    if (!human) return false;
    human_ = human;
    GameState* state = GameState::getInstance();
    const char* image = state->GetResource("PANEL");
    // An empty image name is not looked up at all and ends in the same failure as a texture that
    // cannot be loaded. The name is dereferenced here, so it must not be null.
    engine::Texture* texture =
        *image ? engine::TextureCache::instance().addImage(GetFullPath(image)) : nullptr;
    if (!texture) {
        engine::log("%s is not found!", image);
        return false;
    }
    setTexture(texture);
    // Read after the texture is set. The lines below count down from h: on a card 500 high the
    // name stands at 452 and the age at 420.
    const int w = static_cast<int>(getContentSize().width);
    const int h = static_cast<int>(getContentSize().height);

    CreateSprite(this, SpriteDef(human->GetFaceFilename().c_str()).At(60, h - 60).ZOrder(10));
    GameData* game = GameState::getGame();
    if (game && game->IsTogether(human))
        CreateSprite(this, SpriteDef(state->GetResource("HOME")).At(80, h - 80).ZOrder(11));

    char text[512];
    if (!AddLabel(human->GetName().c_str(), 100, h - 48, 26, 0, 0, 0, kNameWidth)) return false;
    std::snprintf(text, sizeof text, "%s", GameState::CountWithUnit(human->GetAge(), "AGE_UNIT").c_str());
    if (!AddLabel(text, 100, h - 80, 26, 0, 0, 0)) return false;
    if (!AddLabel(JobName(human->GetJob(), human).c_str(), 100, h - 112, 26, 0, 0, 0, kNameWidth))
        return false;

    std::snprintf(text, sizeof text, "%s%d %s%d %s%d %s%d", Text("ATTR_POW"), human->GetAttr(Human::ATTR_POW),
                  Text("ATTR_INT"), human->GetAttr(Human::ATTR_INT), Text("ATTR_DEX"),
                  human->GetAttr(Human::ATTR_DEX), Text("ATTR_CON"), human->GetAttr(Human::ATTR_CON));
    // Made directly rather than through AddLabel, because this line is centred on the card and
    // needs its anchor in the middle.
    engine::Label* attrs =
        CreateLabel(this, LabelDef(text).At(w / 2, h - 144).FontSize(18).Color(engine::Color3B(0, 0, 0)));
    if (!attrs) return false;
    attrs->setAnchorPoint(engine::Vec2(0.5f, 0));

    // Unlike the list row, the card does not negate the expenditure; the caption and the colour
    // tell the two amounts apart.
    std::string income = GameState::MoneyUnit(human->GetIncome(), GameState::MONEY_UNSIGNED);
    std::snprintf(text, sizeof text, "%s %s", Text("INCOME"), income.c_str());
    // A width of w - 40 keeps a margin of 20 on both sides.
    if (!AddLabel(text, 20, h - 192, 26, 0, 0, 255, w - 40)) return false;
    std::string spending = GameState::MoneyUnit(human->GetExpenditure(), GameState::MONEY_UNSIGNED);
    std::snprintf(text, sizeof text, "%s %s", Text("EXPENDITURE"), spending.c_str());
    if (!AddLabel(text, 20, h - 224, 26, 255, 0, 0, w - 40)) return false;

    // At age 4 the card shows the question marks, from 5 on the hobby's name.
    std::string hobby = human->GetAge() < kHobbyAge ? std::string("???") : human->GetHobbyName();
    std::snprintf(text, sizeof text, "%s: %s", Text("HOBBY"), hobby.c_str());
    if (!AddLabel(text, 20, h - 256, 26, 0, 0, 0, w - 40)) return false;
    std::snprintf(text, sizeof text, "%s: %s", Text("ADVANTAGE"), human->GetAdvantageName().c_str());
    if (!AddLabel(text, 20, h - 288, 26, 0, 0, 0, kTraitWidth)) return false;
    std::snprintf(text, sizeof text, "%s: %s", Text("HABIT"), human->GetHabitName().c_str());
    // The advantage starts at 20 and is at most 130 wide, so it ends by 150 and leaves a gap of 10
    // before the habit.
    if (!AddLabel(text, 160, h - 288, 26, 0, 0, 0, kTraitWidth)) return false;

    return AddTypeBlock(h);
}

// Reads human_, so it must run after that is set. The first matching kind wins, and a person of no
// listed kind gets no block. False means that a label could not be made.
bool HumanPanel::AddTypeBlock(int h) {
    Human* human = human_;
    char text[256];
    if (human->GetType() == Human::TYPE_HEAD) {
        GameData* game = GameState::getGame();
        // Without a game there is nothing to count; the card is still valid, just without the
        // household lines.
        if (!game) return true;
        // The counts are taken once, when the card is built, and do not follow later changes in
        // the household.
        const struct {
            const char* key;
            int count;
            int y;
        } lines[] = {
            {"WIFE", game->GetWifeNumber(true), h - 336},
            {"SON", game->GetSonNumber(true), h - 368},
            {"DAUGHTER", game->GetDaughterNumber(true), h - 400},
        };
        for (const auto& line : lines) {
            std::snprintf(text, sizeof text, "%s: %d", Text(line.key), line.count);
            if (!AddLabel(text, 20, line.y, 24, 0, 0, 0)) return false;
        }
        return true;
    }
    if (human->GetType() == Human::TYPE_WIFE || human->IsEmployee()) {
        bool english = GameSetting::getInstance()->GetLanguage() == GameSetting::LANGUAGE_ENGLISH;
        // Anchored at half its height and raised by 17, so the smaller English text stays level
        // with the letter beside it.
        engine::Label* difficult = CreateLabel(this, LabelDef(Text("DIFFICULT"))
                                                         .At(20, h - 336 + 17)
                                                         .FontSize(english ? 22 : 26)
                                                         .Color(engine::Color3B(0, 0, 0)));
        if (!difficult) return false;
        difficult->setAnchorPoint(engine::Vec2(0, 0.5f));
        char mark = human->GetDifficultMark();
        std::string letter = mark ? std::string(1, mark) : std::string();
        if (!AddLabel(letter.c_str(), 160, h - 336, 26, 0, 0, 255)) return false;
        if (!AddLabel(Text("HOPE_MONEY"), 20, h - 368, 26, 0, 0, 0)) return false;
        std::string hope = GameState::MoneyUnit(human->GetMarryCondition(), GameState::MONEY_UNSIGNED);
        // Right-aligned at 210: fitted to at most 190, the amount reaches left no further than x =
        // 20, where the other lines begin.
        engine::Label* money = CreateLabel(
            this, LabelDef(hope.c_str()).At(210, h - 400).FontSize(26).Color(engine::Color3B(0, 0, 0)));
        if (!money) return false;
        money->setAnchorPoint(engine::Vec2(1, 0));
        FitLabel(money, kHopeWidth);
        return true;
    }
    if (human->IsChild()) {
        // At age 10 the dream is still hidden, from 11 on it is shown. A child without a dream job
        // gets the caption with nothing after it.
        std::string dream =
            human->GetAge() < kDreamAge ? std::string("???") : JobName(human->GetDream(), human);
        std::snprintf(text, sizeof text, "%s: %s", Text("DREAM"), dream.c_str());
        return AddLabel(text, 20, h - 352, 26, 0, 0, 0, static_cast<int>(getContentSize().width) - 40);
    }
    return true;
}
