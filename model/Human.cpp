// Accessors, derived values, names and pictures of a person.
#include "model/Human.h"

#include <climits>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "app/StringUtil.h"
#include "model/GameData.h"
#include "model/Job.h"

namespace {

const int kShownNameMaxBytes = 30;

std::string text(const char* id) {
    return GameState::getInstance()->GetSystemString(id);
}

std::string resource(const char* key) {
    return GameState::getInstance()->GetResource(key);
}

// The "#" in the resource string is the place of the face number, so one key serves all the faces
// of a sex.
std::string resourceWithFace(const char* key, int face) {
    std::string name = resource(key);
    ReplaceString(name, "#", face);
    return name;
}

}  // namespace

void Human::SetLastName(std::string name) {
    lastName_ = std::move(name);
    MarkChanged();
}

void Human::SetFirstName(std::string name) {
    firstName_ = std::move(name);
    MarkChanged();
}

// Becoming head also sets the sex to male. Every other type leaves sex_ as it was, so the two can
// disagree unless the caller sees to it.
void Human::SetType(TYPE type) {
    type_ = type;
    if (type == TYPE_HEAD) sex_ = true;
    MarkChanged();
}

void Human::SetAge(int age) {
    age_ = age;
    MarkChanged();
}

void Human::SetIncome(int v) {
    income_ = v;
    MarkChanged();
}

void Human::AddIncome(int d) {
    income_ = AddPinned(income_, d);
    MarkChanged();
}

void Human::SetExpenditure(int v) {
    expenditure_ = v;
    MarkChanged();
}

void Human::AddExpenditure(int d) {
    expenditure_ = AddPinned(expenditure_, d);
    MarkChanged();
}

void Human::SetLife(int v) {
    life_ = v;
    MarkChanged();
}

// The sum is made in 64 bits so that a large change cannot overflow, then held at 0 or above. A
// life of 5 with a change of -8 ends at 0, which IsDead() reports as dead.
void Human::AddLife(int d) {
    long long life = static_cast<long long>(life_) + d;
    life_ = life < 0 ? 0 : PinToInt(life);
    MarkChanged();
}

void Human::SetMarryCondition(int v) {
    marryCondition_ = v;
    MarkChanged();
}

void Human::SetDifficult(int v) {
    difficult_ = v;
    MarkChanged();
}

// At DIFFICULT_MAX nothing is written, so the record is not marked as changed either.
void Human::IncreaseDifficult() {
    if (difficult_ >= DIFFICULT_MAX) return;
    ++difficult_;
    MarkChanged();
}

void Human::AddPregnancy() {
    pregnancy_ = AddPinned(pregnancy_, 1);
    MarkChanged();
}

void Human::SetPregnaancy(int v) {
    pregnancy_ = v;
    MarkChanged();
}

void Human::SetTwinLevel(int v) {
    twinLevel_ = v;
    MarkChanged();
}

void Human::SetHobby(int hobby) {
    hobby_ = hobby;
    MarkChanged();
}

int Human::GetAttr(int i) const {
    return i >= 0 && i < ATTR_COUNT ? attr_[i] : 0;
}

// A negative value is stored as 0. An index outside 0..3 leaves both the attributes and the
// changed flag alone.
void Human::SetAttr(int i, int v) {
    if (i < 0 || i >= ATTR_COUNT) return;
    attr_[i] = v < 0 ? 0 : v;
    MarkChanged();
}

void Human::AddAttr(int i, int d) {
    if (i < 0 || i >= ATTR_COUNT) return;
    long long v = static_cast<long long>(attr_[i]) + d;
    attr_[i] = v < 0 ? 0 : PinToInt(v);
    MarkChanged();
}

// Null stands for "no such job" and is replaced by Job::Fallback(), which is what lets the lookup
// by id below pass on its result unchecked.
void Human::SetDream(Job* job) {
    dream_ = job ? job : Job::Fallback();
    MarkChanged();
}

void Human::SetDream(std::string id) {
    GameData* game = GameState::getGame();
    SetDream(game ? game->FindJob(id, true) : nullptr);
}

void Human::SetJob(Job* job) {
    job_ = job ? job : Job::Fallback();
    MarkChanged();
}

// The id is looked up in the running game's catalogue. Without a game, the overload above receives
// null and takes the fallback job.
void Human::SetJob(std::string id) {
    GameData* game = GameState::getGame();
    SetJob(game ? game->FindJob(id, true) : nullptr);
}

void Human::Leave() {
    together_ = false;
    MarkChanged();
}

// The job's base pay, plus each attribute times the job's factor for it, plus the personal
// income_. With a base of 1000, a POW of 30 at factor 5, the other factors 0 and an income_ of
// 100, the result is 1000 + 150 + 100 = 1250. Someone who has left brings in income_ alone,
// without the job's part.
int Human::GetIncome() const {
    if (!together_) return income_;
    const Job* job = job_ ? job_ : Job::Fallback();
    // Wide arithmetic: attributes have no upper limit.
    long long sum = static_cast<long long>(job->GetIncomeMin()) +
                    static_cast<long long>(attr_[ATTR_POW]) * job->GetRevisionPow() +
                    static_cast<long long>(attr_[ATTR_INT]) * job->GetRevisionInt() +
                    static_cast<long long>(attr_[ATTR_CON]) * job->GetRevisionCon() +
                    static_cast<long long>(attr_[ATTR_DEX]) * job->GetRevisionDex() + income_;
    return PinToInt(sum);
}

// A person who has left costs nothing, though expenditure_ keeps its value and
// GetExpenditureData() still returns it.
int Human::GetExpenditure() const {
    if (!together_) return 0;
    const Job* job = job_ ? job_ : Job::Fallback();
    return PinToInt(static_cast<long long>(expenditure_) + job->GetExpenditure());
}

int Human::GetPureIncome() const {
    return PinToInt(static_cast<long long>(GetIncome()) - GetExpenditure());
}

// These three tests compare POW, INT and DEX and leave CON out. Ties count for each side, so more
// than one can be true: with POW 30, INT 30 and DEX 10 a person is both the study and the sports
// type.
bool Human::IsStudyType() const {
    return attr_[ATTR_INT] >= attr_[ATTR_POW] && attr_[ATTR_INT] >= attr_[ATTR_DEX];
}

bool Human::IsEngineerType() const {
    return attr_[ATTR_DEX] >= attr_[ATTR_POW] && attr_[ATTR_DEX] >= attr_[ATTR_INT];
}

bool Human::IsSportsType() const {
    return attr_[ATTR_POW] >= attr_[ATTR_INT] && attr_[ATTR_POW] >= attr_[ATTR_DEX];
}

char Human::GetDifficultMark() const {
    static const char kMarks[] = {'F', 'E', 'D', 'C', 'B', 'A', 'S', 'X'};
    // SetDifficult() stores any number, so the range has to be tested before the table is indexed.
    // 0 gives 'F' and 7 gives 'X'; anything outside gives the null character, which ends a C
    // string.
    return difficult_ >= 0 && difficult_ <= DIFFICULT_MAX ? kMarks[difficult_] : '\0';
}

std::string Human::ShownName(const std::string& lastName, const std::string& firstName) {
    // English puts the given name first, with a space; Korean and Japanese
    // write the family name first without one. The saved names stay as they are.
    std::string name;
    if (GameSetting::getInstance()->GetLanguage() != GameSetting::LANGUAGE_ENGLISH)
        name = lastName + firstName;
    else
        name = firstName + (firstName.empty() || lastName.empty() ? "" : " ") + lastName;
    // The cut is made on the joined name, so whichever part comes last is shortened first. A
    // Hangul syllable takes 3 bytes in UTF-8, so ten of them fit.
    return CutUtf8(name, kShownNameMaxBytes);
}

std::string Human::GetName() const {
    return ShownName(lastName_, firstName_);
}

std::string Human::GetNameIs() const {
    if (type_ == TYPE_HEAD) return text("YOU_ARE");
    // A grown son or daughter is addressed as any adult is (Korean 씨,
    // Japanese さん), as the succession and court texts that name them do.
    const char* ending = age_ >= kGrownUpAge ? "SIR_IS"
                         : type_ == TYPE_SON ? "MAN_IS"
                         : type_ == TYPE_DAUGHTER ? "WOMAN_IS"
                                                  : "SIR_IS";
    return GetName() + text(ending);
}

std::string Human::GetHobbyName(int hobby) {
    static const char* const kKeys[] = {"NONE", "HOBBY_SPORTS", "HOBBY_READING", "HOBBY_CONVERSATION",
                                        "HOBBY_MACHINE"};
    if (hobby < HOBBY_NONE || hobby > HOBBY_MAX) return "Error";
    // Hobbies start at HOBBY_NONE (-1), so the index is shifted by one: -1 reads "NONE" at 0 and 3
    // reads "HOBBY_MACHINE" at 4.
    return text(kKeys[hobby + 1]);
}

std::string Human::GetHabitName(int habit) {
    // The order must follow the HABIT_ constants, since the habit itself is the index. A new habit
    // needs its key here and a higher HABIT_MAX.
    static const char* const kKeys[] = {"HABIT_LUXURY", "HABIT_GAMBLE", "HABIT_ILL",     "HABIT_VIOLENCE",
                                        "HABIT_BETRAY", "HABIT_BABY",   "HABIT_FOOL",    "HABIT_SEX",
                                        "HABIT_SLOTH",  "HABIT_UGLY",   "HABIT_NEGATIVE"};
    if (habit < 0 || habit > HABIT_MAX) return "Error";
    return text(kKeys[habit]);
}

std::string Human::GetAdvantageName(int advantage) {
    // Indexed by the ADVANTAGE_ constants, so both must keep the same order.
    static const char* const kKeys[] = {"ADVANTAGE_FAITHFUL", "ADVANTAGE_BANK",   "ADVANTAGE_SEX",
                                        "ADVANTAGE_GENIUS",   "ADVANTAGE_HEALTH", "ADVANTAGE_POSITIVE",
                                        "ADVANTAGE_BEAUTY"};
    if (advantage < 0 || advantage > ADVANTAGE_MAX) return "Error";
    return text(kKeys[advantage]);
}

// The face number matters from 20 to 59 only; younger and older people share one picture per sex.
// At 19 a son gets "SON_HEAD", at 20 "MALE_HEAD" with his face, at 60 "GRANDFA_HEAD".
std::string Human::GetFaceFilename() const {
    if (age_ >= 60) return resource(sex_ ? "GRANDFA_HEAD" : "GRANDMA_HEAD");
    if (age_ >= 20) return resourceWithFace(sex_ ? "MALE_HEAD" : "FEMALE_HEAD", face_);
    return resource(sex_ ? "SON_HEAD" : "DAUGHTER_HEAD");
}

// Hired staff and slaves have one picture per type whatever their age, so the type is decided
// before the age steps, which are the same as in GetFaceFilename().
std::string Human::GetCharacterFilename() const {
    switch (type_) {
        case TYPE_MAID:
            return resource("CHARACTER_MAID");
        case TYPE_TUTOR:
            return resource("CHARACTER_TUTOR");
        case TYPE_LAWYER:
            return resource("CHARACTER_LAWYER");
        case TYPE_SLAVE:
            return resource("CHARACTER_SLAVE");
        default:
            break;
    }
    if (age_ >= 60) return resource(sex_ ? "CHARACTER_GRANDFA" : "CHARACTER_GRANDMA");
    if (age_ >= 20) return resourceWithFace(sex_ ? "CHARACTER_MALE" : "CHARACTER_FEMALE", face_);
    return resource(sex_ ? "CHARACTER_SON" : "CHARACTER_DAUGHTER");
}
