/*
 * Builds a person row and adds four attribute figures, with those picked out by a bit mask in
 * blue. create passes the new panel and initWithAttr to CreateScreen, and initWithAttr sets up the
 * base row before adding its own labels.
 */
#include "ui/AttrListPanel.h"
#include "ui/CreateScreen.h"

#include <string>

#include "app/GameState.h"
#include "model/Human.h"

AttrListPanel* AttrListPanel::create(Human* human, int highlightMask) {
    return CreateScreen(new AttrListPanel(), &AttrListPanel::initWithAttr, human, highlightMask);
}

bool AttrListPanel::initWithAttr(Human* human, int highlightMask) {
    if (!initWithHuman(human)) return false;
    struct Column {
        const char* key;
        int attr;
        int bit;
        int x;
    };
    // Shown in the order power, intelligence, dexterity, conversation.
    const Column columns[] = {
        {"ATTR_POW", Human::ATTR_POW, HIGHLIGHT_POW, 90},
        {"ATTR_INT", Human::ATTR_INT, HIGHLIGHT_INT, 180},
        {"ATTR_DEX", Human::ATTR_DEX, HIGHLIGHT_DEX, 270},
        {"ATTR_CON", Human::ATTR_CON, HIGHLIGHT_CON, 360},
    };
    for (const Column& column : columns) {
        std::string text = GameState::getInstance()->GetSystemString(column.key) +
                           std::to_string(human->GetAttr(column.attr));
        // A mask of 0x1010 holds the bits 0x1000 and 0x10, so power and dexterity turn blue.
        bool highlighted = (highlightMask & column.bit) != 0;
        // A label that fails ends the loop, but the row still counts as created.
        if (!AddLabel(text.c_str(), column.x, kBottomFoot, 22, 0, 0, highlighted ? 255 : 0, 0, 0)) break;
    }
    return true;
}
