#include "jni/DesktopHost.h"


#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "app/SafeFile.h"
#include "app/StringUtil.h"
#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "jni/HostAnswers.h"
#include "jni/HostBridge.h"
#include "model/GameData.h"
#include "model/SaveSlot.h"
#include "ui/CustomMessageBox.h"

namespace fs = std::filesystem;

namespace hostbridge {
namespace desktop {
namespace {

constexpr const char* kMessageBox = "HOST_MESSAGE";

// A one-line notice over whatever screen is shown.
void Tell(const std::string& text) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    if (CustomMessageBox* box =
            CustomMessageBox::create(CustomMessageBox::BOX_OK, text.c_str(), kMessageBox)) {
        box->setPosition(0, 0);
        scene->addChild(box, 100);
    }
}

std::string Text(const char* id) {
    return GameState::getInstance()->GetSystemString(id);
}

std::string WithName(const char* id, const std::string& name) {
    std::string text = Text(id);
    ReplaceString(text, "%1", name);
    return text;
}

// Keeps a name joined to the export folder from leading out of it: "../save.json" fails on the
// slash and ".." is refused by itself. A zero byte is refused because the system's file calls
// would end the path there.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

bool IsPicture(const std::string& path) {
    return fs::path(path).extension() == ".png";
}

// "save2.json" exported at 2026-12-25 22:30:15 -> "save2-20261225-223015".
std::string ExportStem(const std::string& slotPath, std::time_t when) {
    std::string stem = fs::path(slotPath).stem().string();
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S", &local);
    return stem + stamp;
}

// The whole file, at most `limit` bytes; false when it cannot be read.
bool ReadAtMost(const std::string& path, std::size_t limit, std::string& bytes, bool& tooLarge) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // One byte past the limit tells a file that grew since it was measured.
    bytes.resize(limit + 1);
    // A file shorter than the buffer sets the stream's fail state but not bad(), so only bad()
    // counts as an error and gcount() gives the true length. With a limit of 10, a file of 4 bytes
    // yields 4, while one of 50 yields 11 and is reported as too large.
    in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return false;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    tooLarge = bytes.size() > limit;
    return true;
}

void OnExport(const std::string& slotPath) {
    const std::string name = Export(slotPath, std::time(nullptr));
    if (name.empty()) {
        Tell(Text(IsPicture(slotPath) ? "TREE_PICTURE_FAILED" : "EXPORT_FAILED"));
        return;
    }
    Tell(WithName("EXPORT_DONE", name));
}

void OnList() {
    std::string list;
    // Two files give "a.json;b.json"; an empty folder gives an empty list, which is still sent as
    // the answer.
    for (const std::string& name : ImportableFiles()) list += (list.empty() ? "" : ";") + name;
    AnswerImportFileList(list);
}

// What the player reads when an import is refused.
const char* RefusalText(ImportResult result) {
    switch (result) {
        case ImportResult::Missing:
            return "IMPORT_MISSING";
        case ImportResult::Empty:
            return "IMPORT_EMPTY";
        case ImportResult::TooLarge:
            return "IMPORT_TOO_LARGE";
        case ImportResult::NotASave:
            return "IMPORT_NOT_SAVE";
        case ImportResult::Newer:
            return "IMPORT_NEWER";
        case ImportResult::WriteFailed:
        case ImportResult::Imported:
            break;
    }
    return "IMPORT_FAILED";
}

void OnImport(const std::string& name, const std::string& slotPath) {
    FinishImport(Import(name, slotPath));
}

// The hidden temporary of an export a kill cut short: ".save2-20261225-223015.json.tmp".
bool IsExportTemporary(const std::string& name) {
    const std::string ending = ".json.tmp";
    return name.size() > ending.size() + 5 && name.compare(0, 5, ".save") == 0 &&
           name.compare(name.size() - ending.size(), ending.size(), ending) == 0 &&
           name.find('-') != std::string::npos;
}

}  // namespace

int RemoveExportLeftovers() {
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(ExportFolder(), error), end; !error && it != end; it.increment(error)) {
        std::error_code statError;
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(statError) || it->is_symlink(statError) || !IsExportTemporary(name)) continue;
        if (fs::remove(it->path(), statError)) {
            engine::log("removed exports/%s, left by an export that did not finish", name.c_str());
            ++removed;
        }
    }
    return removed;
}

void Install() {
    stand_in() = [](const std::string& method, const std::vector<std::string>& args) {
        // The argument count is tested before args is indexed; a known method with the wrong count
        // ends in the log branch.
        if (method == "JavaJniExportFile" && args.size() == 1) {
            OnExport(args[0]);
        } else if (method == "JavaJniGetImportFileList") {
            OnList();
        } else if (method == "JavaJniImportFile" && args.size() == 2) {
            OnImport(args[0], args[1]);
        } else {
            engine::log("host method %s is not available", method.c_str());
        }
    };
}

std::string ExportFolder() {
    return engine::FileUtils::instance().writablePath() + "exports/";
}

std::string Export(const std::string& slotPath, std::time_t when) {
    std::string bytes;
    bool tooLarge = false;
    if (!ReadAtMost(slotPath, kMaxJsonFileBytes, bytes, tooLarge) || tooLarge) {
        engine::log("export: %s cannot be read", slotPath.c_str());
        return std::string();
    }
    std::error_code error;
    fs::create_directories(ExportFolder(), error);
    const std::string stem = ExportStem(slotPath, when);
    // A save stays a .json, the family tree's picture a .png.
    const std::string extension = IsPicture(slotPath) ? ".png" : ".json";
    // Two exports in one second get "-2", "-3", ...; an existing file is never
    // replaced. Written like a save, so a kill never leaves a torn export to import.
    for (int n = 1; n < 1000; ++n) {
        const std::string name = stem + (n == 1 ? "" : "-" + std::to_string(n)) + extension;
        if (safefile::CreateNew(ExportFolder() + name, bytes)) return name;
        if (errno != EEXIST) break;
    }
    engine::log("export: no file could be written in %s", ExportFolder().c_str());
    return std::string();
}

std::vector<std::string> ImportableFiles() {
    struct Entry {
        fs::file_time_type time;
        std::string name;
    };
    std::vector<Entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(ExportFolder(), error), end; !error && it != end; it.increment(error)) {
        std::error_code statError;
        if (!it->is_regular_file(statError)) continue;
        std::string name = it->path().filename().string();
        // Hidden and half-written files are not offered; a ";" cannot travel in the list.
        if (name.empty() || name[0] == '.' || name.find(';') != std::string::npos) continue;
        if (IsPicture(name)) continue;  // an exported family tree is no save
        entries.push_back({it->last_write_time(statError), std::move(name)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.time != b.time ? a.time > b.time : a.name < b.name;
    });
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (Entry& entry : entries) names.push_back(std::move(entry.name));
    return names;
}

ImportResult Import(const std::string& name, const std::string& slotPath) {
    if (!IsPlainName(name)) {
        engine::log("import: refused file name \"%s\"", name.c_str());
        return ImportResult::Missing;
    }
    return ImportFrom(ExportFolder() + name, slotPath);
}

void FinishImport(ImportResult result) {
    if (result == ImportResult::Imported) {
        AnswerImportEnd();
    } else {
        Tell(Text(RefusalText(result)));
    }
}

ImportResult ImportFrom(const std::string& path, const std::string& slotPath) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return ImportResult::Missing;
    const auto size = fs::file_size(path, error);
    if (error) return ImportResult::Missing;
    if (size == 0) return ImportResult::Empty;
    if (size > kMaxJsonFileBytes) return ImportResult::TooLarge;
    std::string bytes;
    bool tooLarge = false;
    if (!ReadAtMost(path, kMaxJsonFileBytes, bytes, tooLarge)) return ImportResult::Missing;
    if (tooLarge) return ImportResult::TooLarge;
    if (bytes.empty()) return ImportResult::Empty;

    // The very bytes that will become the slot are checked first, with the
    // slot list's own rule; the slot is then written like a save, keeping
    // the game it held as its previous copy and, apart from it, as the copy
    // from before the import, which later saves leave alone.
    const std::string staged = slotPath + ".import";
    if (!safefile::Overwrite(staged, bytes)) return ImportResult::WriteFailed;
    const bool newer = GameData::IsNewerFile(staged);
    const bool holdsGame = GameData::IsLoadAbleFile(staged);
    std::remove(staged.c_str());
    if (newer) return ImportResult::Newer;
    if (!holdsGame) return ImportResult::NotASave;
    if (!saveslot::KeepBeforeImport(slotPath)) return ImportResult::WriteFailed;
    if (!safefile::Replace(slotPath, bytes, &GameData::IsKeptFile)) return ImportResult::WriteFailed;
    return ImportResult::Imported;
}

}  // namespace desktop
}  // namespace hostbridge
