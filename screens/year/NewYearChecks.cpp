// The yearly checks that decide who gets which event this year. The order of
// the tests and of the random draws is part of the game's rules: a seeded
// game replays the same years.
#include <cstdlib>
#include <vector>

#include "app/GameState.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Spot.h"
#include "screens/year/NewYear.h"

namespace {

// A wife who conceived twice (or carries twins) gives birth twice.
template <class Add>
void QueueBirths(Human* mother, Add add) {
    for (int i = 0; i < mother->GetPregnancy(); ++i) add(mother);
    mother->SetPregnaancy(0);
}

}  // namespace

void NewYear::CheckHumanEvent() {
    GameData* game = GameState::getGame();
    auto born = [this](Human* mother) { AddEvent(EV_BORN, mother, nullptr); };
    // The checks only queue events: until they are shown nobody joins, leaves
    // or changes kind or job and no gold moves. So the tutors, the happiness
    // and the places a spouse can come from stay the same for every member
    // and are read once, keeping the year end linear in the family.
    const int tutors = game->GetTutorCount();
    const std::vector<Spot*> spouseSpots = game->GetSpotsOpenToFamily();

    // Walk copies, so nothing done on the way can upset the walk.
    const std::vector<Human*> girlfriends = game->GetGirlfriend();
    for (Human* woman : girlfriends) {
        woman->BeOld(tutors);
        if (woman->IsDead()) {
            AddEvent(EV_DIE, woman, nullptr);
            continue;
        }
        QueueBirths(woman, born);
        if (woman->IsWantToMarry()) AddEvent(EV_SHE_MARRY, woman, nullptr);
    }

    const std::vector<Human*> family = game->GetFamily();
    const int happy = game->GetHappy();
    for (Human* member : family) {
        member->BeOld(tutors);
        if (member->IsDead()) {
            AddEvent(EV_DIE, member, nullptr);
            continue;
        }
        if (member->IsRetireAge()) AddEvent(EV_RETIRE, member, nullptr);

        if (!member->IsTogether() || member->IsEmployee()) {
            // Staff give birth wherever they live; others away from home have
            // no further events.
            if (member->IsEmployee()) QueueBirths(member, born);
            continue;
        }

        // Habits: the draw is made even when the member is too young.
        if (member->GetHabit() == Human::HABIT_VIOLENCE) {
            const long r = lrand48() % 100;
            if (member->GetAge() > 9 && r >= happy) {
                if (member->GetType() != Human::TYPE_HEAD) {
                    AddEvent(EV_VIOLENCE, member, nullptr);
                } else if (game->GetFamily().size() >= 2) {
                    AddEvent(EV_VIOLENCE_COUNTER, game->GetRandomFamily(), nullptr);
                } else {
                    AddEvent(EV_VIOLENCE, member, nullptr);
                }
            }
        } else if (member->GetHabit() == Human::HABIT_GAMBLE) {
            const long r = lrand48() % 100;
            if (member->GetAge() > 9 && r >= happy) AddEvent(EV_GAMBLE, member, nullptr);
        }

        if (member->GetType() == Human::TYPE_WIFE) {
            QueueBirths(member, born);
        } else if (member->IsChild()) {
            // At most one milestone a year: the first line that matches.
            const int age = member->GetAge();
            if (age == 5) {
                member->RandomHobby();
                if (member->GetHobby() >= 0) AddEvent(EV_HOBBY, member, nullptr);
            } else if (age == 8) {
                AddEvent(EV_LOW_SCHOOL, member, nullptr);
            } else if (age == 11) {
                AddEvent(EV_DREAM, member, nullptr);
            } else if (age == 14) {
                AddEvent(EV_MIDDLE_SCHOOL, member, nullptr);
            } else if (age == 17) {
                AddEvent(EV_HIGH_SCHOOL, member, nullptr);
            } else if (member->IsUniversityAge()) {
                AddEvent(EV_UNIVERSITY, member, nullptr);
            } else if (member->IsJobAge()) {
                AddEvent(EV_JOB_QUESTION, member, nullptr);
            } else if (member->IsWantToMarry() && member->IsCanMarryJob()) {
                if (Human* spouse = game->RandomGirlFrined(member, spouseSpots)) {
                    spouse->RandomHobby();
                    spouse->RandomDream();
                    spouse->RandomLastName();
                    AddEvent(EV_WANT_MARRY, member, spouse);
                }
            }
        }

        if (member->GetType() == Human::TYPE_HEAD) continue;
        // Happiness never falls below 0: without the betraying habit only a
        // family at 0 loses the member, and then one time in five.
        const int r = static_cast<int>(lrand48() % 5);
        const int threshold = member->GetHabit() == Human::HABIT_BETRAY ? 30 - r : -r;
        if (happy <= threshold) AddEvent(EV_OUT_HOME, member, nullptr);
    }
}

void NewYear::CheckSpotEvent() {
    GameData* game = GameState::getGame();
    const int age = game->GetMe()->GetAge();
    for (Spot* spot : game->GetSpotArray()) {
        if (!spot) continue;
        if (age == spot->GetConditionMin()) {
            AddEvent(EV_ADMIT, spot, nullptr);
        } else if (age == spot->GetConditionMax()) {
            AddEvent(EV_BAN, spot, nullptr);
        }
    }
}
