// A person's save record kept as text between saves.
#include <array>
#include <charconv>
#include <string_view>

#include "model/Human.h"
#include "model/Job.h"

namespace {

// What FastWriter writes for each kind of value a record holds. Strings
// that need no escape are copied as they are (jsoncpp does the same);
// anything else is jsoncpp's own quoting, and a string holding a NUL, which
// valueToQuotedString would stop at, goes through FastWriter itself. `text`
// is followed by a NUL, as a std::string's or a literal's is.
void AppendString(std::string& out, std::string_view text) {
    bool plain = true;
    for (const unsigned char c : text)
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
            plain = false;
            break;
        }
    if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else if (text.find('\0') == std::string_view::npos) {
        out += Json::valueToQuotedString(text.data());
    } else {
        Json::FastWriter writer;
        writer.omitEndingLineFeed();
        out += writer.write(Json::Value(std::string(text)));
    }
}

void AppendInt(std::string& out, int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

}  // namespace

// Every value the record is made from, so that equal snapshots mean equal
// records whatever the setters did or forgot to say.
struct Human::SavedRecord {
    struct Values {
        std::array<int, 20> numbers{};
        std::array<bool, 4> flags{};
        const Job* dream = nullptr;
        const Job* job = nullptr;
        bool operator==(const Values& o) const {
            return numbers == o.numbers && flags == o.flags && dream == o.dream && job == o.job;
        }
    };

    static Values Of(const Human& h) {
        Values v;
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
        v.dream = h.dream_ ? h.dream_ : Job::Fallback();
        v.job = h.job_ ? h.job_ : Job::Fallback();
        return v;
    }

    bool written = false;
    std::string dataId;
    std::string lastName, firstName;
    Values values;
    std::string text;
};

// FastWriter's text of the record WriteRecord fills, with its "DATA_ID",
// written straight from the members: FastWriter would look every member up by
// name again, which is most of its time on a record this flat. The keys come
// in jsoncpp's own order (bytewise), as FastWriter lists an object's members.
void Human::AppendRecordText(std::string& out, const char* dataId) const {
    const Job* dream = dream_ ? dream_ : Job::Fallback();
    const Job* job = job_ ? job_ : Job::Fallback();
    auto number = [&out](const char* key, int value) {
        out += key;
        AppendInt(out, value);
    };
    auto flag = [&out](const char* key, bool value) {
        out += key;
        AppendBool(out, value);
    };
    auto text = [&out](const char* key, std::string_view value) {
        out += key;
        AppendString(out, value);
    };
    number("{\"ADVANTAGE\":", advantage_);
    number(",\"AGE\":", age_);
    number(",\"AGE_JOB\":", ageJob_);
    number(",\"AGE_UNIVERSITY\":", ageUniversity_);
    number(",\"ATTR1\":", attr_[ATTR_POW]);
    number(",\"ATTR2\":", attr_[ATTR_INT]);
    number(",\"ATTR3\":", attr_[ATTR_CON]);
    number(",\"ATTR4\":", attr_[ATTR_DEX]);
    text(",\"DATA_ID\":", dataId);
    number(",\"DIFFICULT\":", difficult_);
    text(",\"DREAM\":", dream->GetID());
    number(",\"EXPENDITURE\":", expenditure_);
    number(",\"FACE\":", face_);
    text(",\"FIRST_NAME\":", firstName_);
    number(",\"HABIT\":", habit_);
    number(",\"HOBBY\":", hobby_);
    number(",\"INCOME\":", income_);
    text(",\"JOB\":", job->GetID());
    text(",\"LAST_NAME\":", lastName_);
    number(",\"LIFE\":", life_);
    flag(",\"MARRIED\":", married_);
    number(",\"MARRY_CONDITION\":", marryCondition_);
    flag(",\"PASS\":", passed_);
    number(",\"PREGNANCY\":", pregnancy_);
    number(",\"PROPOSE_COUNT\":", proposeCount_);
    flag(",\"SEX\":", sex_);
    flag(",\"TOGETHER\":", together_);
    number(",\"TWIN_LEVEL\":", twinLevel_);
    number(",\"TYPE\":", static_cast<int>(type_));
    out += '}';
}

const std::string& Human::RecordText(const char* dataId) {
    if (!saved_) saved_ = std::make_shared<SavedRecord>();
    SavedRecord& saved = *saved_;
    const SavedRecord::Values now = SavedRecord::Of(*this);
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
    saved.text.clear();
    AppendRecordText(saved.text, dataId);
    return saved.text;
}
