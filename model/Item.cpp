/*
 * Builds a merchant item from a table row and runs its effect text as a small program on the
 * running game. Health and action amounts go through the game object, income and expenditure
 * through its head.
 */
#include "model/Item.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/JsonFields.h"

Item::Item(const Json::Value& row)
    : id_(fields::Text(row, "ID")),
      name_(fields::LocalText(row, "NAME")),
      effect_(fields::Text(row, "EFFECT")),
      imageFilename_(fields::Text(row, "FILENAME")),
      cost_(fields::Int(row, "COST")),
      info_(fields::LocalText(row, "INFO")) {}

void Item::Effect() {
    GameData* game = GameState::getGame();
    if (!game) return;
    Human* head = game->GetMe();
    const std::vector<std::string> tokens = SplitString(effect_);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token == "DRUG") {
            game->AddPlayerHealth(game->GetPlayerHealthMax());
            continue;
        }
        const bool takesValue =
            token == "HEALTH_MAX" || token == "AP" || token == "INCOME" || token == "EXPENDITURE";
        if (!takesValue) continue;
        // A keyword at the very end has no value: the row is broken, stop here.
        if (i + 1 >= tokens.size()) break;
        // Stepping i here consumes the value, so the loop goes on at the next keyword: "AP 3 DRUG"
        // adds 3 and then runs DRUG. A value that is not a number reads as 0.
        const int v = std::atoi(tokens[++i].c_str());
        if (token == "HEALTH_MAX") {
            // Any positive amount gives the ginseng bonus, which grows with
            // every successful ginseng project.
            const int level = game->GetArchievement(3);
            // With level 2, "HEALTH_MAX 5" adds 3, not 5; zero or a negative value is applied as
            // written.
            game->AddPlayerHealthMax(v > 0 ? (level < INT_MAX ? level + 1 : INT_MAX) : v);
        } else if (token == "AP") {
            game->AddPlayerAP(v);
        } else if (head && token == "INCOME") {
            head->AddIncome(v);
        } else if (head && token == "EXPENDITURE") {
            head->AddExpenditure(v);
        }
    }
}
