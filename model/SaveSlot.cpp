#include "model/SaveSlot.h"

#include <sys/stat.h>

#include <map>

#include "app/JsonUtil.h"
#include "app/SafeFile.h"
#include "engine/os/FileUtils.h"
#include "model/Human.h"
#include "model/JsonFields.h"
#include "model/SaveFormat.h"

namespace saveslot {

namespace {

std::string fullPath(const std::string& name) {
    return engine::FileUtils::instance().writablePath() + name;
}

// What the file at a path looked like when this process wrote it: a file
// that still looks so needs no second reading to be known good.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0;
    bool operator==(const Stamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified == o.modified;
    }
};

bool stampOf(const std::string& path, Stamp& stamp) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    stamp = {st.st_dev, st.st_ino, st.st_size,
             static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
    return true;
}

std::map<std::string, Stamp>& written() {
    static std::map<std::string, Stamp> stamps;
    return stamps;
}

// The records of one file; an empty list when it does not parse, is not a
// list or is not a regular file.
Json::Value readFile(const std::string& path) {
    Json::Value document;
    if (!safefile::IsRegularFile(path)) return Json::Value(Json::arrayValue);
    if (!Parse(path, document) || !document.isArray())
        return Json::Value(Json::arrayValue);
    return document;
}

// WorthKeeping, without reading a file this process wrote and nobody touched since.
bool knownWorthKeeping(const std::string& path) {
    Stamp now;
    auto it = written().find(path);
    if (it != written().end() && stampOf(path, now) && now == it->second) return true;
    return WorthKeeping(path);
}

}  // namespace

bool HoldsGame(const std::string& path) {
    return FindHead(readFile(path)) != nullptr;
}

bool FromNewerVersion(const std::string& path) {
    return saveformat::IsNewer(readFile(path));
}

bool WorthKeeping(const std::string& path) {
    const Json::Value document = readFile(path);
    return FindHead(document) != nullptr || saveformat::IsNewer(document);
}

const Json::Value* FindHead(const Json::Value& document) {
    if (!document.isArray()) return nullptr;
    for (const Json::Value& record : document)
        if (fields::Text(record, "DATA_ID") == "FAMILY" && Human::IsKnownRecord(record)) return &record;
    return nullptr;
}

Contents Read(const std::string& name) {
    Contents contents;
    if (name.empty()) return contents;
    const std::string path = fullPath(name);
    if (safefile::IsRegularFile(path)) {
        contents.document = readFile(path);
        // A newer version's save is that version's to judge, head or not.
        if (saveformat::IsNewer(contents.document)) {
            contents.source = Source::Newer;
            return contents;
        }
        if (FindHead(contents.document)) {
            contents.source = Source::Current;
            return contents;
        }
    }
    // Missing (a crash between the two renames of a save) or damaged.
    struct stat st;
    contents.currentDamaged = ::lstat(path.c_str(), &st) == 0;
    Json::Value previous = readFile(safefile::PreviousOf(path));
    if (saveformat::IsNewer(previous)) {
        contents.document = previous;
        contents.source = Source::Newer;
    } else if (FindHead(previous)) {
        contents.document = previous;
        contents.source = Source::Previous;
    } else {
        contents.document = Json::Value(Json::arrayValue);
    }
    return contents;
}

std::string BeforeImportOf(const std::string& slotPath) {
    return slotPath + ".before-import";
}

bool KeepBeforeImport(const std::string& slotPath) {
    std::string source = slotPath;
    if (!WorthKeeping(source)) source = safefile::PreviousOf(slotPath);
    if (!WorthKeeping(source)) return true;
    std::string bytes;
    return engine::FileUtils::instance().getContents(source, bytes, kMaxJsonFileBytes) &&
           safefile::Overwrite(BeforeImportOf(slotPath), bytes);
}

bool Write(const std::string& name, const std::string& text) {
    if (name.empty()) return false;
    const std::string path = fullPath(name);
    if (!safefile::Replace(path, text, knownWorthKeeping)) return false;
    Stamp stamp;
    if (stampOf(path, stamp)) written()[path] = stamp;
    return true;
}

}  // namespace saveslot
