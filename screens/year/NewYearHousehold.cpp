// The family grows and shrinks: births, deaths, a girlfriend marrying someone
// else, a child's marriage from the request to the move-out, and members
// leaving the family.
#include <algorithm>
#include <vector>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/year/NewYear.h"
#include "screens/year/YearText.h"
#include "ui/GameSound.h"

namespace {

const int kBirthGift = 10000;
// Each of the two panels sits this far from the screen's middle, so their centres are 320 apart.
const int kPairOffset = 160;
// Added to half the height. Heights count upwards here, so people and pictures stand above the
// middle and the text, placed at fixed heights, has the lower part.
const int kPanelRise = 100;

// The line goes on only through a son, of any age, at home or not.
bool HasSon(GameData* game) {
    // Empty slots in the list are skipped. A family without a son gives false, which EventDie
    // turns into the END_NO_HEIR ending.
    for (Human* member : game->GetFamily())
        if (member && member->GetType() == Human::TYPE_SON) return true;
    return false;
}

}  // namespace

// The child is created first, because the chronicle entry, the second panel and the choice between
// the son and daughter texts all read from it.
void NewYear::EventBorn() {
    GameData* game = GameState::getGame();
    Human* mother = Subject();
    Human* child = game->BornChild(mother);
    // Only a wife living at home brings the birth gift.
    const bool gift = game->IsTogether(mother) && mother->GetType() == Human::TYPE_WIFE;
    // A mother living elsewhere, or one at home who is not a wife, brings nothing, and the last
    // line of the message is then left empty.
    if (gift) game->AddPlayerGold(kBirthGift);
    // Counts each birth, with or without a gift; EventInfo prints the total in the year summary.
    ++bornCount_;
    game->Remember(Chronicle::BIRTH, Chronicle::NameOf(child), Chronicle::NameOf(mother));

    const int y = static_cast<int>(height_ / 2 + kPanelRise);
    ShowPanel(mother, static_cast<int>(width_ / 2 - kPairOffset), y);
    ShowPanel(child, static_cast<int>(width_ / 2 + kPairOffset), y);
    const char* birth = year::Text(child->GetType() == Human::TYPE_SON ? "BIRTH_SON" : "BIRTH_DAUGHTER");
    ShowMessage(
        year::Format("%s%s\n%s", mother->GetName().c_str(), birth, gift ? year::Text("BORN_INCOME") : ""),
        200);
}

// Handles the death of the head and of anyone else. The message and chronicle entry are common to
// both; after that the head's death ends the story, while another person's death is just one more
// event in the queue.
void NewYear::EventDie() {
    GameData* game = GameState::getGame();
    GameState* state = GameState::getInstance();
    Human* dead = Subject();
    const int x = static_cast<int>(width_ / 2);
    const int y = static_cast<int>(height_ / 2 + kPanelRise);
    ShowMessage(year::Sentence(dead->GetNameIs(), year::Text("IS_DIE")), 300);
    game->Remember(Chronicle::DEATH, Chronicle::NameOf(dead));
    // The head is recognised by being the same object as GetMe(), not by type or name.
    if (dead == game->GetMe()) {
        game->EndStory(HasSon(game) ? Chronicle::END_DEATH : Chronicle::END_NO_HEIR);
        GameSound::getInstance()->StopMusic();
        GameSound::getInstance()->PlayEffect(GameSound::SE_HERO_DIE);
        ShowPicture(state->GetResource("DIE_EVENT"), x, y, 0);
        // Nothing else happens this year: the next tap says farewell and
        // leads to the title.
        ClearQueue();
        // The farewell line is put together now as plain text, name first and the age with its
        // unit in brackets, so that it can be shown later without going back to the person.
        gameOver_ = true;
        farewellName_ = year::Format("%s (%s)", dead->GetName().c_str(),
                                     GameState::CountWithUnit(dead->GetAge(), "AGE_UNIT").c_str());
    } else {
        // The panel goes in at z-order 0 and the picture at 10, so the picture lies over the
        // panel, while the message at kMessageZ stays above both.
        ShowPanel(dead, x, y);
        ShowPicture(state->GetResource("DIE_EVENT2"), x, y, 10);
    }
    // Comes last in both branches, once the panel, the text and the chronicle have read what they
    // need from the person.
    AddRemoved(dead);
}

void NewYear::EventSheMarry() {
    Human* woman = Subject();
    ShowPanel(woman, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kPanelRise));
    ShowMessage(year::Format("%s%s", woman->GetName().c_str(), year::Text("SHE_HAS_GONE")), 200);
    // Gone from the list at once; her panel stays on screen until the next tap.
    GameData* game = GameState::getGame();
    std::vector<Human*>& girlfriends = game->GetGirlfriend();
    // If she has already left the list, the event still shows her panel and message but writes no
    // chronicle entry and gives up no reference, so the release below cannot happen twice for one
    // place in the list.
    if (std::find(girlfriends.begin(), girlfriends.end(), woman) == girlfriends.end()) return;
    // Has to come before the release at the end: her panel is already on screen and she must
    // outlive her place in the list.
    KeepUntilClosed(woman);
    game->Remember(Chronicle::GIRLFRIEND_LOST, Chronicle::NameOf(woman), std::string(), "GONE");
    game->EraseGirlfriend(woman);
    woman->release();
}

// First step of a chain. Consent leads through AdmitMarry to EventMarry and then
// EventIndipendence; refusal ends it in BanMarry. The partner travels along in the event record,
// and whichever step ends the chain has to release them.
void NewYear::EventWantMarry() {
    Human* child = Subject();
    // The child may no longer live at home when the turn comes. Nothing is drawn then: the partner
    // is given up while this event is still the current one, and the next event starts.
    if (!child->IsTogether()) {
        ReleasePartner(currentEvent_);
        DoEvent();
        return;
    }
    const int y = static_cast<int>(height_ / 2 + kPanelRise);
    ShowPanel(child, static_cast<int>(width_ / 2 - kPairOffset), y);
    ShowPanel(Partner(), static_cast<int>(width_ / 2 + kPairOffset), y);
    ShowMessage(year::Format("%s\n%s", child->GetNameIs().c_str(), year::Text("MARRY_AGE")), 300);
    AddAnswer("CONGRATULATION", 200, &NewYear::AdmitMarry);
    AddAnswer("BAN_MARRY", 100, &NewYear::BanMarry);
    HideContinue();
}

void NewYear::AdmitMarry(engine::Ref*) {
    // The spouse-to-be passes to the wedding's record.
    AddEventRightNext(EV_MARRY, currentEvent_.subject, currentEvent_.partner);
    // Cleared after the wedding has been queued, so that one record at a time holds the spouse.
    // Clearing it earlier would queue a wedding with nobody to marry.
    currentEvent_.partner = nullptr;
    DoEvent();
}

// The child stays as before, with no marriage and no chronicle entry; only the partner is given
// up.
void NewYear::BanMarry(engine::Ref*) {
    ReleasePartner(currentEvent_);
    DoEvent();
}

void NewYear::EventMarry() {
    Human* child = Subject();
    Human* spouse = Partner();
    const int y = static_cast<int>(height_ / 2 + kPanelRise);
    ShowPanel(child, static_cast<int>(width_ / 2 - kPairOffset), y);
    ShowPanel(spouse, static_cast<int>(width_ / 2 + kPairOffset), y);
    ShowMessage(year::Format("%s\n%s%s", child->GetNameIs().c_str(), spouse->GetName().c_str(),
                             year::Text("MARRY_WITH")),
                300);
    // The marriage takes effect when this event is shown, not at the moment of consent.
    child->Marry();
    GameState::getGame()->Remember(Chronicle::CHILD_MARRIAGE, Chronicle::NameOf(child), Chronicle::NameOf(spouse));
    // The spouse is handed on once more instead of being released, because the next step still
    // needs their income and name.
    AddEventRightNext(EV_INDIPENDENCE, child, spouse);
    currentEvent_.partner = nullptr;
}

void NewYear::EventIndipendence() {
    Human* child = Subject();
    Human* spouse = Partner();
    // What the couple earns together while still at home; half of it comes
    // home every year.
    const long long both = static_cast<long long>(child->GetPureIncome()) + spouse->GetPureIncome();
    // With pure incomes of 900 and 501 the sum is 1401 and 700 comes home. A sum of zero or less
    // gives 0, so the couple never costs the household money. The sum is kept in a wider type
    // since two large incomes could overflow an int; its half fits again.
    child->SetIncome(both > 0 ? static_cast<int>(both / 2) : 0);
    // Moving out waits until both incomes have been read, as the sum is meant to be what they earn
    // at home.
    child->Leave();
    GameState::getGame()->Remember(Chronicle::MOVED_OUT, Chronicle::NameOf(child), Chronicle::NameOf(spouse));
    // The spouse was last needed for the chronicle entry above and must not be touched from here
    // on; the rest of the event shows the child alone.
    ReleasePartner(currentEvent_);

    ShowPanel(child, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kPanelRise));
    const std::string name = child->GetNameIs();
    const std::string money = GameState::MoneyUnit(child->GetIncome(), GameState::MONEY_UNSIGNED);
    // In English the amount is set inside the SEND_MONEY sentence; in the other languages it is
    // written in front of it.
    if (GameSetting::getInstance()->GetLanguage() == GameSetting::LANGUAGE_ENGLISH) {
        ShowMessage(year::Format("%s\n%s", year::Sentence(name, year::Text("OUT_HOME")).c_str(),
                                 year::TextWith("SEND_MONEY", money).c_str()),
                    300);
    } else {
        ShowMessage(year::Format("%s\n%s%s", year::Sentence(name, year::Text("OUT_HOME")).c_str(),
                                 money.c_str(), year::Text("SEND_MONEY")),
                    300);
    }
}

// Leaving without a marriage: the income is set to 0, so nothing is sent home, and the member is
// passed to AddRemoved, which EventIndipendence does not do for a married child.
void NewYear::EventOutHome() {
    Human* member = Subject();
    member->SetIncome(0);
    member->Leave();
    GameState::getGame()->Remember(Chronicle::LEFT_HOME, Chronicle::NameOf(member));
    ShowPanel(member, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kPanelRise));
    ShowMessage(year::Sentence(member->GetNameIs(), year::Text("OUT_HOME")), 250);
    AddRemoved(member);
}
