// A person's save record kept as text between saves.
#include <array>
#include <tuple>

#include "model/Human.h"
#include "model/Job.h"

// Every value ToJsonData writes, so that equal snapshots mean equal records
// whatever the setters did or forgot to say.
struct Human::SavedRecord {
    std::string dataId;
    std::string lastName, firstName;
    std::array<int, 21> numbers{};
    std::array<bool, 4> flags{};
    const Job* dream = nullptr;
    const Job* job = nullptr;
    std::string text;
    Json::Value record{Json::objectValue};  // refreshed in place for the next text

    bool SameAs(const SavedRecord& other) const {
        return std::tie(dataId, lastName, firstName, numbers, flags, dream, job) ==
               std::tie(other.dataId, other.lastName, other.firstName, other.numbers, other.flags,
                        other.dream, other.job);
    }
};

const std::string& Human::RecordText(const char* dataId) {
    SavedRecord now;
    now.dataId = dataId;
    now.lastName = lastName_;
    now.firstName = firstName_;
    now.numbers = {static_cast<int>(type_),
                   life_,
                   age_,
                   income_,
                   expenditure_,
                   marryCondition_,
                   face_,
                   difficult_,
                   pregnancy_,
                   twinLevel_,
                   proposeCount_,
                   hobby_,
                   advantage_,
                   habit_,
                   attr_[ATTR_POW],
                   attr_[ATTR_INT],
                   attr_[ATTR_CON],
                   attr_[ATTR_DEX],
                   ageUniversity_,
                   ageJob_,
                   0};
    now.flags = {sex_, together_, passed_, married_};
    now.dream = dream_ ? dream_ : Job::Fallback();
    now.job = job_ ? job_ : Job::Fallback();
    if (saved_ && saved_->SameAs(now)) {
        ClearChanged();
        return saved_->text;
    }
    // The kept record is written over rather than built anew: only changed
    // texts allocate.
    if (saved_) now.record.swap(saved_->record);
    WriteRecord(now.record);
    now.record[Json::StaticString("DATA_ID")] = dataId;
    ClearChanged();
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    now.text = writer.write(now.record);
    saved_ = std::make_shared<SavedRecord>(std::move(now));
    return saved_->text;
}
