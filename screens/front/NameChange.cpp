/*
 * Puts two name entry layers under a person's page, one for each name, and finds them again by tag
 * when Back is pressed. Nothing is written to the person before that moment, so typing alone
 * changes just the entry layers.
 */
#include "screens/front/NameChange.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "screens/front/FitBetween.h"
#include "screens/front/NameChangeLayer.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

engine::Scene* NameChange::scene(Human* person) {
    return WrapInScene(create(person));
}

NameChange* NameChange::create(Human* person) {
    return CreateScreen(new NameChange(), &NameChange::setUp, person);
}

bool NameChange::setUp(Human* person) {
    if (!person) return false;
    person_ = person;
    if (!Base::init(true)) return false;
    GameState* state = GameState::getInstance();
    SetMenuButton(0, state->GetSystemString("BACK"), "Back");

    const int h = static_cast<int>(engine::Director::instance().winSize().height);
    const engine::Color3B yellow(255, 255, 0);
    FitBetween(CreateLabel(this, LabelDef(state->GetSystemString("NAME")).At(100, h - 250).Color(yellow)), 6,
               kNameCaptionRight);
    if (NameChangeLayer* first = NameChangeLayer::create()) {
        // The entry layer puts its field 200 below the top of the window. Moving it by -50 brings
        // the field to h - 250, level with the NAME caption; the last name stays at 0, level with
        // h - 200.
        first->setPosition(0, -50);
        first->setString(person->GetFirstName().c_str());
        addChild(first, 0, TAG_FIRST_NAME);
    }
    FitBetween(
        CreateLabel(this, LabelDef(state->GetSystemString("LAST_NAME")).At(100, h - 200).Color(yellow)), 6,
        kNameCaptionRight);
    if (NameChangeLayer* last = NameChangeLayer::create()) {
        last->setPosition(0, 0);
        last->setString(person->GetLastName().c_str());
        // Greys out the EDIT button of this entry; its text is still read back on Back.
        last->setEnable(false);
        addChild(last, 0, TAG_LAST_NAME);
    }
    return true;
}

void NameChange::doNotification(const std::string& object) {
    if (object != "Back") return;
    // A layer that could not be made is not found here, and that name stays as it was. Back during
    // an edit is allowed: getString then gives the old name if the field is blank.
    if (auto* first = dynamic_cast<NameChangeLayer*>(getChildByTag(TAG_FIRST_NAME)))
        person_->SetFirstName(first->getString());
    if (auto* last = dynamic_cast<NameChangeLayer*>(getChildByTag(TAG_LAST_NAME)))
        person_->SetLastName(last->getString());
    // Comes after both names are stored, so the page opens on the new ones.
    scenes::ToFamilyDetail(person_, SceneManager::REPLACE_NONE, 0.5f);
}
