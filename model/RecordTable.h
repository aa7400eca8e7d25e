#pragma once
// One description of a kind of save record: for each member its key, how it
// is read from the file (with its bounds) and where its value comes from.
// The reader, the text writer, the Json::Value writer the tests compare with
// and the snapshot that tells an unchanged record are all made from it, so a
// member cannot be saved and then forgotten by one of them.
#include <json/json.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/JsonFields.h"
#include "model/RecordText.h"

class GameData;

namespace records {

// The JSON shape of a member.
enum class Kind { Int, Flag, Text, IntList, FlagList };

template <class Owner>
struct Field {
    using Read = void (*)(Owner& owner, const Json::Value& value, GameData* game);

    const char* key;
    Kind kind;
    int (*number)(const Owner&);                   // Int, Flag
    std::string_view (*text)(const Owner&);        // Text: NUL-terminated, as a std::string's characters are
    int (*element)(const Owner&, unsigned index);  // IntList, FlagList
    unsigned count;                                // a list's length
    // The value found under the key (a null value when there is none) made
    // into what the game can use.
    Read read;

    static Field Int(const char* key, int (*get)(const Owner&), Read read) {
        return {key, Kind::Int, get, nullptr, nullptr, 0, read};
    }
    static Field Flag(const char* key, int (*get)(const Owner&), Read read) {
        return {key, Kind::Flag, get, nullptr, nullptr, 0, read};
    }
    static Field Text(const char* key, std::string_view (*get)(const Owner&), Read read) {
        return {key, Kind::Text, nullptr, get, nullptr, 0, read};
    }
    static Field IntList(const char* key, unsigned count, int (*at)(const Owner&, unsigned), Read read) {
        return {key, Kind::IntList, nullptr, nullptr, at, count, read};
    }
    static Field FlagList(const char* key, unsigned count, int (*at)(const Owner&, unsigned), Read read) {
        return {key, Kind::FlagList, nullptr, nullptr, at, count, read};
    }
};

template <class Owner>
class Table {
public:
    // The record's "DATA_ID" is one of its members, written from the id the
    // caller passes and read by whoever sorts the records.
    static constexpr std::string_view kDataId = "DATA_ID";

    explicit Table(std::vector<Field<Owner>> fields) : fields_(std::move(fields)) {
        // std::string_view's order is the bytewise order jsoncpp keeps an object's keys in.
        std::sort(fields_.begin(), fields_.end(), [](const Field<Owner>& a, const Field<Owner>& b) {
            return std::string_view(a.key) < b.key;
        });
        for (const Field<Owner>& field : fields_) {
            if (dataIdAt_ == kNone && kDataId < field.key) {
                dataIdAt_ = keys_.size();
                keys_.push_back(kDataId);
            }
            keys_.push_back(field.key);
        }
        if (dataIdAt_ == kNone) {
            dataIdAt_ = keys_.size();
            keys_.push_back(kDataId);
        }
        for (const Field<Owner>& field : fields_) prefixes_.push_back("\"" + std::string(field.key) + "\":");
    }

    // Every member's key with "DATA_ID", in jsoncpp's member order.
    const std::vector<std::string_view>& Keys() const { return keys_; }
    std::size_t Members() const { return keys_.size(); }
    // The place of a key in Keys(), or Members() when there is none.
    std::size_t IndexOf(std::string_view key) const {
        const auto it = std::find(keys_.begin(), keys_.end(), key);
        return static_cast<std::size_t>(it - keys_.begin());
    }

    // out[i] is the record's member under Keys()[i], found in one walk.
    void Collect(const Json::Value& record, const Json::Value** out) const {
        fields::Collect(record, keys_.data(), keys_.size(), out);
    }
    // Reads every field from what Collect found.
    void Read(Owner& owner, const Json::Value* const* members, GameData* game) const {
        for (std::size_t i = 0, f = 0; i < keys_.size(); ++i)
            if (i != dataIdAt_) fields_[f++].read(owner, *members[i], game);
    }
    void Read(Owner& owner, const Json::Value& record, GameData* game) const {
        std::vector<const Json::Value*> members(keys_.size());
        Collect(record, members.data());
        Read(owner, members.data(), game);
    }

    // The record's text as FastWriter writes it; with a null id, without "DATA_ID".
    void AppendText(std::string& out, const Owner& owner, const char* dataId) const {
        out += '{';
        bool first = true;
        for (std::size_t i = 0, f = 0; i < keys_.size(); ++i) {
            if (i == dataIdAt_ && !dataId) continue;
            if (!first) out += ',';
            first = false;
            if (i == dataIdAt_) {
                out += "\"DATA_ID\":";
                recordtext::AppendString(out, dataId);
            } else {
                out += prefixes_[f];
                AppendValue(out, fields_[f++], owner);
            }
        }
        out += '}';
    }

    // The record as a Json::Value, over what `record` held; with a null id, without "DATA_ID".
    void Write(Json::Value& record, const Owner& owner, const char* dataId) const {
        if (dataId) record[Json::StaticString("DATA_ID")] = dataId;
        for (const Field<Owner>& field : fields_) {
            Json::Value& member = record[Json::StaticString(field.key)];
            switch (field.kind) {
                case Kind::Int:
                    member = field.number(owner);
                    break;
                case Kind::Flag:
                    member = field.number(owner) != 0;
                    break;
                case Kind::Text: {
                    const std::string_view text = field.text(owner);
                    // A text that is already there is left, so a kept record is refreshed cheaply.
                    if (!member.isString() || fields::AsText(member) != text) member = std::string(text);
                    break;
                }
                case Kind::IntList:
                case Kind::FlagList: {
                    Json::Value list(Json::arrayValue);
                    for (unsigned i = 0; i < field.count; ++i) {
                        const int v = field.element(owner, i);
                        if (field.kind == Kind::IntList)
                            list.append(v);
                        else
                            list.append(v != 0);
                    }
                    member = std::move(list);
                    break;
                }
            }
        }
    }

    // Every value a record's text is made from: equal snapshots, equal texts.
    struct Snapshot {
        std::vector<int> numbers;
        std::vector<std::string> texts;
    };
    bool Matches(const Snapshot& snapshot, const Owner& owner) const {
        std::size_t n = 0, t = 0;
        if (snapshot.numbers.empty() && snapshot.texts.empty()) return false;
        for (const Field<Owner>& field : fields_) {
            switch (field.kind) {
                case Kind::Int:
                case Kind::Flag:
                    if (snapshot.numbers[n++] != field.number(owner)) return false;
                    break;
                case Kind::Text:
                    if (snapshot.texts[t++] != field.text(owner)) return false;
                    break;
                case Kind::IntList:
                case Kind::FlagList:
                    for (unsigned i = 0; i < field.count; ++i)
                        if (snapshot.numbers[n++] != field.element(owner, i)) return false;
                    break;
            }
        }
        return true;
    }
    // Written over in place: the kept strings' room is reused.
    void Take(Snapshot& snapshot, const Owner& owner) const {
        std::size_t n = 0, t = 0;
        for (const Field<Owner>& field : fields_) {
            switch (field.kind) {
                case Kind::Int:
                case Kind::Flag:
                    Put(snapshot.numbers, n++, field.number(owner));
                    break;
                case Kind::Text:
                    if (t == snapshot.texts.size()) snapshot.texts.emplace_back();
                    snapshot.texts[t++].assign(field.text(owner));
                    break;
                case Kind::IntList:
                case Kind::FlagList:
                    for (unsigned i = 0; i < field.count; ++i)
                        Put(snapshot.numbers, n++, field.element(owner, i));
                    break;
            }
        }
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    static void Put(std::vector<int>& numbers, std::size_t at, int value) {
        if (at == numbers.size())
            numbers.push_back(value);
        else
            numbers[at] = value;
    }

    static void AppendValue(std::string& out, const Field<Owner>& field, const Owner& owner) {
        switch (field.kind) {
            case Kind::Int:
                recordtext::AppendInt(out, field.number(owner));
                break;
            case Kind::Flag:
                recordtext::AppendBool(out, field.number(owner) != 0);
                break;
            case Kind::Text:
                recordtext::AppendString(out, field.text(owner));
                break;
            case Kind::IntList:
            case Kind::FlagList:
                out += '[';
                for (unsigned i = 0; i < field.count; ++i) {
                    if (i > 0) out += ',';
                    const int v = field.element(owner, i);
                    if (field.kind == Kind::IntList)
                        recordtext::AppendInt(out, v);
                    else
                        recordtext::AppendBool(out, v != 0);
                }
                out += ']';
                break;
        }
    }

    std::vector<Field<Owner>> fields_;  // in member order
    std::vector<std::string_view> keys_;
    std::vector<std::string> prefixes_;  // each field's quoted key and colon
    std::size_t dataIdAt_ = kNone;
};

}  // namespace records
