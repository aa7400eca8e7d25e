// A person's save record kept as text between saves.
#include "model/Human.h"

// The last record text and every value it was made from, so that equal
// snapshots mean equal records whatever the setters did or forgot to say.
struct Human::SavedRecord {
    bool written = false;
    std::string dataId;
    records::Table<Human>::Snapshot values;
    std::string text;
};

void Human::AppendRecordText(std::string& out, const char* dataId) const {
    RecordTable().AppendText(out, *this, dataId);
}

const std::string& Human::RecordText(const char* dataId) {
    if (!saved_) saved_ = std::make_shared<SavedRecord>();
    SavedRecord& saved = *saved_;
    const records::Table<Human>& table = RecordTable();
    ClearChanged();
    if (saved.written && saved.dataId == dataId && table.Matches(saved.values, *this)) return saved.text;
    // Written over in place: the kept strings' room is reused.
    saved.written = true;
    table.Take(saved.values, *this);
    saved.dataId = dataId;
    saved.text.clear();
    AppendRecordText(saved.text, dataId);
    return saved.text;
}
