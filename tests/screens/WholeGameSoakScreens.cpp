// The soak's thumb on a screen: idle taps, and taps toward what the player
// is after (a caption, a list's person, a team, the conception round).
#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"
#include "screens/conception/Fertilization.h"
#include "screens/conception/Ovum.h"
#include "screens/family/Judge.h"
#include "screens/succession/Succeed.h"
#include "screens/projects/Project.h"
#include "screens/projects/ProjectMemberList.h"
#include "tests/screens/WholeGameSoak.h"
#include "ui/BaseListPanel.h"
#include "ui/HumanListPanel.h"
#include "model/Job.h"
#include "model/Human.h"

namespace {
// Captions that move a screen on rather than back.
const char* const kForward[] = {"NEXT", "OK", "START", "PROPOSE_BUTTON", "RETRY"};
}  // namespace

std::vector<engine::MenuItem*> WholeGameSoakTest::pressable() const {
    std::vector<engine::MenuItem*> items;
    for (engine::MenuItem* item : allShown<engine::MenuItem>()) {
        bool visible = item->isEnabled();
        for (engine::Node* n = item; visible && n; n = n->getParent()) visible = n->isVisible();
        if (visible) items.push_back(item);
    }
    return items;
}

void WholeGameSoakTest::tapAtItem(const std::vector<engine::MenuItem*>& items) {
    const engine::Rect box = worldBox(items[static_cast<std::size_t>(below(static_cast<int>(items.size())))]);
    tap((box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2);
}

// Mostly the screen's own buttons or a spot of its content (list panels
// take touches themselves); the bottom bar (Back) now and then.
void WholeGameSoakTest::tapSomething() {
    const std::vector<engine::MenuItem*> items = pressable();
    std::vector<engine::MenuItem*> content;
    for (engine::MenuItem* item : items)
        if (worldBox(item).minY() > 100) content.push_back(item);
    ++taps_;
    const double r = std::uniform_real_distribution<double>(0, 1)(thumb_);
    if (!content.empty() && r < 0.6) {
        tapAtItem(content);
    } else if (r < 0.92 || items.empty()) {
        tap(static_cast<float>(20 + below(600)), static_cast<float>(120 + below(740)));
    } else {
        tapAtItem(items);
    }
}

engine::MenuItem* WholeGameSoakTest::pressableWith(const char* id) const {
    const std::string caption = text(id);
    if (caption.empty()) return nullptr;
    for (engine::MenuItem* item : pressable()) {
        const std::vector<std::string> texts = labelTexts(item);
        if (std::find(texts.begin(), texts.end(), caption) != texts.end()) return item;
    }
    return nullptr;
}

bool WholeGameSoakTest::tapCaption(const char* id) {
    const std::string caption = text(id);
    if (caption.empty()) return false;
    if (engine::MenuItem* item = pressableWith(id)) {
        const engine::Rect box = worldBox(item);
        tap((box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2);
        ++taps_;
        return true;
    }
    // A row whose caption is a label over it (the court's rows).
    engine::Label* label = findLabelWithText(caption);
    if (!label || !label->isVisible()) return false;
    const engine::Rect box = worldBox(label);
    tap(box.minX() + 4, (box.minY() + box.maxY()) / 2);
    ++taps_;
    return true;
}

bool WholeGameSoakTest::tapListPanel() {
    std::vector<BaseListPanel*> panels = allShown<BaseListPanel>();
    panels.erase(std::remove_if(panels.begin(), panels.end(),
                                [](BaseListPanel* p) {
                                    const engine::Rect box = worldBox(p);
                                    return !p->isVisible() || box.minY() < 100 || box.maxY() > 880;
                                }),
                 panels.end());
    if (panels.empty()) return false;
    const engine::Rect box = worldBox(panels[static_cast<std::size_t>(below(static_cast<int>(panels.size())))]);
    tap((box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2);
    ++taps_;
    return true;
}

bool WholeGameSoakTest::tapTowards(Aim aim) {
    if (shown<Fertilization>()) {
        playConceptionRound();
        return true;
    }
    if (aim == Aim::Play) return false;
    if (aim == Aim::HandOver && shown<Judge>()) return tapCaption("SUCCEED");
    if (aim == Aim::HandOver && shown<Succeed>() && tapHeirWithAJob()) return true;
    if (shown<ProjectMemberList>()) return staffTeam();
    if (shown<Project>() && tapProjectRow()) return true;
    // A message box asks: the player who is after something says yes.
    if (tapCaption("YES")) return true;
    for (const char* id : kForward)
        if (chance(0.8) && tapCaption(id)) return true;
    // On a list (girlfriends, wives, sons, defendants) the player picks someone.
    return chance(0.7) && tapListPanel();
}

// The heir a player picks: one whose job the head's seat keeps, so the new
// head still earns (a head without income soon cannot go out to meet a wife).
bool WholeGameSoakTest::tapHeirWithAJob() {
    for (HumanListPanel* panel : allShown<HumanListPanel>()) {
        const Job* job = panel->GetHuman()->GetJob();
        const engine::Rect box = worldBox(panel);
        if (!job || !job->IsSucceed() || !panel->isVisible() || box.minY() < 100 || box.maxY() > 880) continue;
        tap((box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2);
        ++taps_;
        return true;
    }
    return false;
}

void WholeGameSoakTest::playConceptionRound() {
    const int finger = 0;
    bool held = false;
    // Auto shot fires from a finger held once the round plays; the finger
    // follows an ovum. The round ends by itself and leaves for the main screen.
    for (int frames = 0; frames < 60 * 60; frames += 5) {
        Fertilization* round = shown<Fertilization>();
        if (!round) break;
        if (!held && round->GetState() == Fertilization::STATE_PLAYING) {
            touchDown(finger, 320, 150);
            held = true;
        }
        std::vector<Ovum*> ova = allShown<Ovum>();
        if (held && !ova.empty()) {
            const float x = ova[static_cast<std::size_t>(below(static_cast<int>(ova.size())))]->getPositionX();
            touchMove(finger, std::clamp(x, 20.0f, 620.0f), 150);
        }
        stepFrames(4);
        noteScreen();
    }
    if (held) touchUp(finger, 320, 150);
    ++taps_;
}
