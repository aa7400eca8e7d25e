// A person's save record kept as text between saves.
#include <array>

#include "model/Human.h"
#include "model/Job.h"

// Every value the record is made from, so that equal snapshots mean equal
// records whatever the setters did or forgot to say.
struct Human::SavedRecord {
    // Everything the record holds besides its texts. Jobs are compared by address, not by id,
    // which spares a text comparison for each person at each save.
    struct Values {
        // The size must equal the list in Of. One initialiser too many fails to compile, but a
        // slot left over stays 0 on both sides and compares equal unnoticed.
        std::array<int, 20> numbers{};
        std::array<bool, 4> flags{};
        const Job* dream = nullptr;
        const Job* job = nullptr;
        bool operator==(const Values& o) const {
            return numbers == o.numbers && flags == o.flags && dream == o.dream && job == o.job;
        }
    };

    // A value that RecordFields writes must also be taken here. If one were left out, a change to
    // it alone would compare equal and RecordText would hand back the old text.
    static Values Of(const Human& h) {
        Values v;
        // The order is free, as these numbers are only ever compared with another result of Of and
        // are never written out.
        v.numbers = {static_cast<int>(h.type_),
                     h.life_,
                     h.age_,
                     h.income_,
                     h.expenditure_,
                     h.marryCondition_,
                     h.face_,
                     h.difficult_,
                     h.pregnancy_,
                     h.twinLevel_,
                     h.proposeCount_,
                     h.hobby_,
                     h.advantage_,
                     h.habit_,
                     h.attr_[ATTR_POW],
                     h.attr_[ATTR_INT],
                     h.attr_[ATTR_CON],
                     h.attr_[ATTR_DEX],
                     h.ageUniversity_,
                     h.ageJob_};
        v.flags = {h.sex_, h.together_, h.passed_, h.married_};
        // A null job counts as the fallback, just as the record writers treat it. Going from null
        // to the fallback leaves the text the same, so it must not look like a change.
        v.dream = h.dream_ ? h.dream_ : Job::Fallback();
        v.job = h.job_ ? h.job_ : Job::Fallback();
        return v;
    }

    // False until the first text is made, so the empty text of a new snapshot is never handed out
    // as a record.
    bool written = false;
    // The id comes from the caller and not from the person, so it is kept too: the same person
    // asked for under another id needs a new text.
    std::string dataId;
    std::string lastName, firstName;
    Values values;
    std::string text;
};

// The members WriteRecord fills, with the record's "DATA_ID".
std::vector<recordtext::Field> Human::RecordFields() {
    using namespace recordtext;
    // clang-format off
    return {
        {"ADVANTAGE", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.advantage_); }},
        {"AGE", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.age_); }},
        {"AGE_JOB", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.ageJob_); }},
        {"AGE_UNIVERSITY", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.ageUniversity_); }},
        {"ATTR1", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.attr_[ATTR_POW]); }},
        {"ATTR2", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.attr_[ATTR_INT]); }},
        {"ATTR3", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.attr_[ATTR_CON]); }},
        {"ATTR4", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.attr_[ATTR_DEX]); }},
        {"DATA_ID", [](std::string& out, const Human&, const char* id) { AppendString(out, id); }},
        {"DIFFICULT", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.difficult_); }},
        {"DREAM", [](std::string& out, const Human& h, const char*) { AppendString(out, (h.dream_ ? h.dream_ : Job::Fallback())->GetID()); }},
        {"EXPENDITURE", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.expenditure_); }},
        {"FACE", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.face_); }},
        {"FIRST_NAME", [](std::string& out, const Human& h, const char*) { AppendString(out, h.firstName_); }},
        {"HABIT", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.habit_); }},
        {"HOBBY", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.hobby_); }},
        {"INCOME", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.income_); }},
        {"JOB", [](std::string& out, const Human& h, const char*) { AppendString(out, (h.job_ ? h.job_ : Job::Fallback())->GetID()); }},
        {"LAST_NAME", [](std::string& out, const Human& h, const char*) { AppendString(out, h.lastName_); }},
        {"LIFE", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.life_); }},
        {"MARRIED", [](std::string& out, const Human& h, const char*) { AppendBool(out, h.married_); }},
        {"MARRY_CONDITION", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.marryCondition_); }},
        {"PASS", [](std::string& out, const Human& h, const char*) { AppendBool(out, h.passed_); }},
        {"PREGNANCY", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.pregnancy_); }},
        {"PROPOSE_COUNT", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.proposeCount_); }},
        {"SEX", [](std::string& out, const Human& h, const char*) { AppendBool(out, h.sex_); }},
        {"TOGETHER", [](std::string& out, const Human& h, const char*) { AppendBool(out, h.together_); }},
        {"TWIN_LEVEL", [](std::string& out, const Human& h, const char*) { AppendInt(out, h.twinLevel_); }},
        {"TYPE", [](std::string& out, const Human& h, const char*) { AppendInt(out, static_cast<int>(h.type_)); }},
    };
    // clang-format on
}

// Writes the record straight from the members, without building a Json::Value. The layout is built
// on the first call and shared by all persons, since its writers get the person and the id as
// arguments and keep nothing of their own.
void Human::AppendRecordText(std::string& out, const char* dataId) const {
    // Never freed: a save made while the program ends still finds it.
    static const recordtext::Layout* const layout = new recordtext::Layout(RecordFields());
    layout->Append(out, *this, dataId);
}

// Gives the kept text if nothing in it has changed, else writes it anew. The result refers to the
// person's own snapshot, so a later call that finds a change alters it in place; copy it to keep
// it. The id must not be null, as it is compared with and copied into a std::string. If age goes
// from 30 to 31, the values differ and the text is rewritten; a second call straight after returns
// it untouched.
const std::string& Human::RecordText(const char* dataId) {
    if (!saved_) saved_ = std::make_shared<SavedRecord>();
    SavedRecord& saved = *saved_;
    const SavedRecord::Values now = SavedRecord::Of(*this);
    // Cleared ahead of the early return, so the change mark goes down even when the kept text is
    // used. The mark plays no part in the decision: income raised by 5 and lowered by 5 again
    // still compares equal.
    ClearChanged();
    if (saved.written && saved.values == now && saved.dataId == dataId && saved.lastName == lastName_ &&
        saved.firstName == firstName_)
        return saved.text;
    // Written over in place: the kept strings' room is reused.
    saved.written = true;
    saved.values = now;
    saved.dataId = dataId;
    saved.lastName = lastName_;
    saved.firstName = firstName_;
    // The new record goes into the same string, so the old one has to be emptied out first.
    saved.text.clear();
    AppendRecordText(saved.text, dataId);
    return saved.text;
}
