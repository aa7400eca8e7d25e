// How persons come into being, age and choose their way.
#include <cstdlib>
#include <vector>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"
#include "model/Spot.h"

namespace {

// Used when there is no game or it reports no faces, so that the draws that take a remainder by
// the face count never divide by zero.
const int kDefaultFaceCount = 4;

GameData* game() {
    return GameState::getGame();
}

Job* findJob(const char* id) {
    GameData* g = game();
    return g ? g->FindJob(id, true) : Job::Fallback();
}

int maleFaces() {
    GameData* g = game();
    return g && g->GetMaleIDMax() > 0 ? g->GetMaleIDMax() : kDefaultFaceCount;
}

int femaleFaces() {
    GameData* g = game();
    return g && g->GetFemaleIDMax() > 0 ? g->GetFemaleIDMax() : kDefaultFaceCount;
}

// Pairs of advantage and habit that contradict each other.
bool isExcluded(int advantage, int habit) {
    switch (advantage) {
        case Human::ADVANTAGE_FAITHFUL:
            return habit == Human::HABIT_SLOTH;
        case Human::ADVANTAGE_BANK:
            return habit == Human::HABIT_LUXURY;
        case Human::ADVANTAGE_GENIUS:
            return habit == Human::HABIT_FOOL;
        case Human::ADVANTAGE_HEALTH:
            return habit == Human::HABIT_ILL;
        case Human::ADVANTAGE_POSITIVE:
            return habit == Human::HABIT_NEGATIVE;
        case Human::ADVANTAGE_BEAUTY:
            return habit == Human::HABIT_UGLY;
        default:
            return false;
    }
}

// The kinds are the ATTR_ indices. RandomJobByHobby() passes a hobby instead, which works because
// hobbies 0..3 use the same numbers; HOBBY_NONE falls to the default.
int jobGain(const Job* job, int kind) {
    switch (kind) {
        case Human::ATTR_POW:
            return job->GetAddPow();
        case Human::ATTR_INT:
            return job->GetAddInt();
        case Human::ATTR_CON:
            return job->GetAddCon();
        case Human::ATTR_DEX:
            return job->GetAddDex();
        default:
            return 1;  // no kind: every job qualifies
    }
}

}  // namespace

Human::Human() {
    Init();
}

// Init() comes first because it resets the job, the difficulty and the attributes that are set
// afterwards. The ages are ranges of five years: a maid is 20 to 24, a tutor 25 to 29, a lawyer 30
// to 34.
Human::Human(TYPE type) {
    Init();
    switch (type) {
        case TYPE_MAID:
            age_ = 20 + lrand48() % 5;
            difficult_ = 0;
            job_ = findJob("JOB_MAID");
            break;
        case TYPE_TUTOR:
            age_ = 25 + lrand48() % 5;
            difficult_ = 2;
            job_ = findJob("JOB_TUTOR");
            break;
        case TYPE_LAWYER:
            age_ = 30 + lrand48() % 5;
            difficult_ = 4;
            job_ = findJob("JOB_LAWYER");
            break;
        case TYPE_SLAVE:
            age_ = 20 + lrand48() % 5;
            difficult_ = 0;
            job_ = findJob("JOB_SLAVE");
            break;
        default:
            break;
    }
    expenditure_ = 0;
    marryCondition_ = 0;
    RandomHobby();
    // Older people start stronger: at 24 each attribute gains 12 on top of the 0..50 drawn by
    // Init().
    for (int& a : attr_) a += age_ / 2;
    // Has to be set before RandomName(), which chooses the kind of name by type_.
    type_ = type;
    RandomName();
    face_ = static_cast<int>(lrand48() % femaleFaces());
    sex_ = type == TYPE_HEAD || type == TYPE_SON;
}

// Without a place, the person keeps the age, job and other values that Init() and the member
// defaults gave. The type is set before the name and the job are drawn, as both depend on it.
Human::Human(Spot* place, TYPE type) {
    Init();
    if (place) {
        age_ = place->GetRandomAge();
        expenditure_ = place->GetRandomExpenditure();
        difficult_ = place->GetRandomDifficult();
        marryCondition_ = place->GetRandomMarryCondition();
    }
    RandomHobby();
    for (int& a : attr_) a += age_ / 2;
    type_ = type;
    RandomName();
    if (CountsAsWoman()) {
        face_ = static_cast<int>(lrand48() % femaleFaces());
        sex_ = false;
    } else if (type == TYPE_SON) {
        face_ = static_cast<int>(lrand48() % maleFaces());
        sex_ = true;
    }
    if (!place) return;
    // Draw until the job suits this person; a place offering nothing that
    // suits would never end the loop, so it leaves the job at "JOB_NONE".
    std::vector<Job*>& jobs = place->GetJobArray();
    bool anySuits = false;
    for (Job* job : jobs) anySuits = anySuits || (job && IsCanJob(job, false));
    // Past this point at least one job suits, so the list is not empty and the remainder below has
    // a nonzero divisor.
    if (!anySuits) return;
    do {
        job_ = jobs[lrand48() % jobs.size()];
    } while (!job_ || !IsCanJob(job_, false));
}

// Sets the starting values shared by the constructors above: life 50 to 200, each attribute 0 to
// 50. Names, type, age, sex and face are not touched here.
void Human::Init() {
    together_ = true;
    passed_ = false;
    married_ = false;
    life_ = 50 + lrand48() % 151;
    expenditure_ = 1000;
    income_ = 0;
    pregnancy_ = 0;
    difficult_ = 0;
    marryCondition_ = 0;
    proposeCount_ = 0;
    twinLevel_ = 2;
    hobby_ = HOBBY_NONE;
    RandomPersonality();
    for (int& a : attr_) a = lrand48() % 51;
    dream_ = findJob("JOB_NONE");
    job_ = dream_;
    ageUniversity_ = 20;
    ageJob_ = -1;
    // Must stay after RandomPersonality(), which marks the record as changed.
    dataChanged_ = false;
}

// Draws both traits again until they do not contradict each other. Of the 7 * 11 = 77 pairs 6 are
// excluded, and the other 71 remain equally likely.
void Human::RandomPersonality() {
    do {
        advantage_ = lrand48() % 7;
        habit_ = lrand48() % 11;
    } while (isExcluded(advantage_, habit_));
    MarkChanged();
}

void Human::RandomHobby() {
    // The draw of 0..4 is shifted to -1..3, so having no hobby is as likely as each of the four
    // hobbies.
    hobby_ = static_cast<int>(lrand48() % 5) - 1;
    MarkChanged();
}

// Sons and daughters take the head's family name, or a random one if there is no head. Everyone
// else gets a female first name and a random family name. Without a game the names stay as they
// are.
void Human::RandomName() {
    GameData* g = game();
    if (g) {
        if (type_ == TYPE_SON || type_ == TYPE_DAUGHTER) {
            firstName_ = type_ == TYPE_SON ? g->RandomMaleName() : g->RandomFemaleName();
            Human* head = g->GetMe();
            lastName_ = head ? head->GetLastName() : g->RandomLastName();
        } else {
            firstName_ = g->RandomFemaleName();
            lastName_ = g->RandomLastName();
        }
    }
    MarkChanged();
}

void Human::RandomLastName() {
    GameData* g = game();
    if (g) lastName_ = g->RandomLastName();
    MarkChanged();
}

void Human::RandomDream() {
    std::vector<Job*> candidates;
    GameData* g = game();
    if (g) {
        for (Job* job : g->GetJobArray())
            if (IsCanJob(job, true)) candidates.push_back(job);
    }
    // Added whatever the catalogue offers, so the list is never empty and dreaming of no job is
    // always possible.
    candidates.push_back(findJob("JOB_NONE"));
    dream_ = candidates[lrand48() % candidates.size()];
    MarkChanged();
}

// The type is settled first because RandomName() and RandomDream() both read it. The job is set
// last and replaces the one from Init().
void Human::BornChild(Human* father, Human* mother) {
    age_ = 1;
    if (lrand48() % 2 == 0) {
        type_ = TYPE_SON;
        sex_ = true;
        face_ = static_cast<int>(lrand48() % maleFaces());
    } else {
        type_ = TYPE_DAUGHTER;
        sex_ = false;
        face_ = static_cast<int>(lrand48() % femaleFaces());
    }
    for (int i = 0; i < ATTR_COUNT; ++i) {
        // The child lies between nothing and the parents' mean.
        long a = lrand48() % (static_cast<long>(father ? father->attr_[i] : 0) + 1);
        // The + 1 makes the parent's own value reachable and avoids a remainder by zero when it is
        // 0. With a father at 60 and a mother at 40, the draws are 0..60 and 0..40, so the child
        // gets 0 to 50. A missing parent counts as 0.
        long b = lrand48() % (static_cast<long>(mother ? mother->attr_[i] : 0) + 1);
        attr_[i] = static_cast<int>((a + b) / 2);
    }
    RandomName();
    RandomHobby();
    RandomDream();
    job_ = findJob("JOB_BABY");
    MarkChanged();
}

// The job pointers are shared, not cloned. The cached text in saved_ is not taken over, since it
// belongs to this record and is compared with its values at the next save. A new saved member must
// be added here by hand.
void Human::Copy(Human* other) {
    if (!other || other == this) return;
    lastName_ = other->lastName_;
    firstName_ = other->firstName_;
    type_ = other->type_;
    life_ = other->life_;
    sex_ = other->sex_;
    age_ = other->age_;
    income_ = other->income_;
    expenditure_ = other->expenditure_;
    marryCondition_ = other->marryCondition_;
    face_ = other->face_;
    difficult_ = other->difficult_;
    pregnancy_ = other->pregnancy_;
    twinLevel_ = other->twinLevel_;
    proposeCount_ = other->proposeCount_;
    advantage_ = other->advantage_;
    habit_ = other->habit_;
    hobby_ = other->hobby_;
    for (int i = 0; i < ATTR_COUNT; ++i) attr_[i] = other->attr_[i];
    together_ = other->together_;
    passed_ = other->passed_;
    married_ = other->married_;
    dream_ = other->dream_;
    job_ = other->job_;
    ageUniversity_ = other->ageUniversity_;
    ageJob_ = other->ageJob_;
    MarkChanged();
}

void Human::BeOld() {
    GameData* g = game();
    BeOld(g ? g->GetTutorCount() : 0);
}

// The head loses no life here; his call advances the game's year count instead, so it must come
// once a year. Others lose 2, or 3 with HABIT_ILL. Whoever dies of it returns before growing older
// or learning anything.
void Human::BeOld(int tutors) {
    GameData* g = game();
    if (type_ != TYPE_HEAD) {
        AddLife(-2);
        if (habit_ == HABIT_ILL) AddLife(-1);
        if (advantage_ == ADVANTAGE_HEALTH) AddLife(1);
    } else if (g) {
        g->IncreaseYears();
    }
    if (IsDead()) return;

    age_ = AddPinned(age_, 1);
    // min(difficulty + 1, 7): a value set above the marks comes back to 7.
    if (age_ % 5 == 0) difficult_ = difficult_ >= DIFFICULT_MAX ? DIFFICULT_MAX : difficult_ + 1;
    // The hobby number doubles as the attribute index: hobby 1 raises INT. As the age has already
    // gone up, this starts in the year a child turns 5.
    if (hobby_ >= 0 && hobby_ <= HOBBY_MAX && age_ > 4) AddAttr(hobby_, 1);

    const Job* job = job_ ? job_ : Job::Fallback();
    int gains[ATTR_COUNT] = {job->GetAddPow(), job->GetAddInt(), job->GetAddCon(), job->GetAddDex()};
    for (int i = 0; i < ATTR_COUNT; ++i) {
        // Doubling applies to losses as well. A job gain of 3 becomes 6 for a genius and 1 for a
        // fool; a loss of 3 becomes 6 or 1.
        if (advantage_ == ADVANTAGE_GENIUS) gains[i] *= 2;
        if (habit_ == HABIT_FOOL) gains[i] /= 2;  // toward zero, also for losses
        AddAttr(i, gains[i]);
    }

    // Both traits take effect from the year a person turns 10 and add up year after year. Staff
    // are exempt from the extra cost of luxury.
    if (advantage_ == ADVANTAGE_BANK && age_ > 9) income_ = AddPinned(income_, 100);
    if (habit_ == HABIT_LUXURY && age_ > 9 && !IsEmployee()) expenditure_ = AddPinned(expenditure_, 100);
    MarkChanged();

    if (age_ <= 19) {
        // Each tutor raises one attribute by 1, drawn anew each time, so two tutors may improve
        // the same one.
        for (int i = 0; i < tutors; ++i) AddAttr(static_cast<int>(lrand48() % 4), 1);
    }
}

// Staff and slaves count neither as man nor as woman, so no job suits them by this test; their
// constructor assigns the job directly.
bool Human::IsCanJob(Job* job, bool formalOnly) {
    if (!job) return false;
    if (formalOnly && !job->IsFormally()) return false;
    if (CountsAsMan()) return job->IsCanMan();
    if (CountsAsWoman()) return job->IsCanWoman();
    return false;
}

bool Human::IsCanMarryJob() {
    return job_ && job_->IsSucceed() && IsCanJob(job_, false);
}

bool Human::IsRetireAge() {
    // A retire age of 0 or less means that the job has none.
    return job_ && job_->GetRetireAge() > 0 && age_ >= job_->GetRetireAge();
}

// Not a random draw: the same age and attributes give the same number until one of them changes.
// Age 25 with attributes 10, 20, 30 and 15 sums to 100 and gives 19900. Very large sums can wrap
// to a negative result.
int Human::MyRand() {
    long long sum = static_cast<long long>(age_) + attr_[0] + attr_[1] + attr_[2] + attr_[3];
    // Wraps like the 32-bit product it stands for, without overflow.
    return static_cast<int>(static_cast<unsigned int>(sum * 199));
}

// The bar is 39 at age 26 and rises by 3 for each year away from it, so 36 needs more than 69. A
// MyRand() of 19900 leaves 3, which fails at 26, but with ADVANTAGE_BEAUTY it becomes 53 and
// passes. Asking again gives the same answer while age, attributes and traits stay the same.
bool Human::IsWantToMarry() {
    if (age_ <= 19) return false;
    const int d = age_ > 26 ? age_ - 26 : 26 - age_;
    int v = MyRand() % 101;
    if (advantage_ == ADVANTAGE_BEAUTY)
        v += 50;
    else if (advantage_ == ADVANTAGE_SEX)
        v += 30;
    if (habit_ == HABIT_UGLY)
        v -= 50;
    else if (habit_ == HABIT_BETRAY)
        v -= 100;
    return 3 * d + 39 < v;
}

void Human::Marry() {
    married_ = true;
    MarkChanged();
}

void Human::Pass() {
    passed_ = true;
    // Counted from the university age, not the current one: passing at 20 means starting work at
    // 24.
    ageJob_ = ageUniversity_ + 4;
    MarkChanged();
}

// Below 35 the next try moves on by a year, from 20 to 21 for instance. From 35 on there are no
// more tries, as IsUniversityAge() ends there, and work starts the year after.
void Human::Flunk() {
    if (age_ >= 35) {
        ageJob_ = AddPinned(age_, 1);
    } else {
        ageUniversity_ = AddPinned(ageUniversity_, 1);
    }
    MarkChanged();
}

bool Human::IsUniversityAge() {
    return age_ <= 35 && age_ == ageUniversity_;
}

bool Human::IsJobAge() {
    // ageJob_ starts at -1, so this cannot match an ordinary age until Pass() or Flunk() sets it.
    return age_ == ageJob_;
}

void Human::RandomJob(int kind) {
    std::vector<Job*> candidates;
    GameData* g = game();
    if (g) {
        for (Job* job : g->GetJobArray()) {
            if (!IsCanJob(job, true)) continue;
            if (job->IsNeedUniversity() && !passed_) continue;
            if (jobGain(job, kind) > 0) candidates.push_back(job);
        }
    }
    if (candidates.empty()) {
        job_ = findJob("JOB_NONE");
    } else {
        // The cast to unsigned keeps a negative MyRand() from giving a negative index. With 19900
        // and 7 candidates the index is 6, the last one. The pick repeats while age, attributes
        // and the candidate list stay the same.
        job_ = candidates[static_cast<unsigned int>(MyRand()) % candidates.size()];
    }
    MarkChanged();
}

void Human::RandomJobByAttr() {
    const int pow = attr_[ATTR_POW], intel = attr_[ATTR_INT], con = attr_[ATTR_CON], dex = attr_[ATTR_DEX];
    // CON is chosen only when it is strictly the highest. Ties go to POW, then INT, then DEX: with
    // CON and DEX both at 40 and the others lower, DEX wins.
    int kind = ATTR_CON;
    if (pow >= intel && pow >= con && pow >= dex)
        kind = ATTR_POW;
    else if (intel >= pow && intel >= con && intel >= dex)
        kind = ATTR_INT;
    else if (dex >= pow && dex >= intel && dex >= con)
        kind = ATTR_DEX;
    RandomJob(kind);
}

void Human::RandomJobByHobby() {
    // Without a hobby the kind is -1, so jobs are not filtered by gain, but the sex, formal and
    // university conditions still hold.
    RandomJob(hobby_);
}
