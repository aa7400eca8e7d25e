#include "app/JsonUtil.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"

namespace {

void logOpenFailed(const std::string& path) {
    engine::log("open failed : \n %s", path.c_str());
}

// jsoncpp's own reader with the old Reader's grammar (no trailing commas),
// except that a leading byte-order mark is skipped: editors that add one to
// an exported save must not make it unreadable. Its depth limit turns a hostile file
// away before its recursion gets deep; it counts the level of the deepest
// value, which sits one inside the brackets around it. Nothing reads comments
// back, so none are kept: that is work on every value of every file.
std::unique_ptr<Json::CharReader> newReader() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = false;
    builder["skipBom"] = true;
    builder["stackLimit"] = kMaxJsonDepth + 1;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

}  // namespace

std::string GetFullPath(const char* name) {
    if (!name) return std::string();
    // The file part resolved against the folder of the name itself.
    std::string whole(name);
    std::string::size_type slash = whole.find_last_of('/');
    if (slash == std::string::npos) return whole;
    return whole.substr(0, slash + 1) + whole.substr(slash + 1);
}

bool Parse(const std::string& path, Json::Value& value) {
    std::string text;
    if (!engine::FileUtils::instance().getContents(path, text, kMaxJsonFileBytes)) {
        logOpenFailed(path);
        return false;
    }
    bool parsed = false;
    try {
        parsed = newReader()->parse(text.data(), text.data() + text.size(), &value, nullptr);
    } catch (const std::exception&) {
        // The reader gives up on its own limits by throwing; what it built is unusable.
        value = Json::Value();
    }
    if (!parsed) logOpenFailed(path);
    return parsed;
}

bool ParseJson(const char* name, Json::Value& value) {
    return Parse(GetFullPath(name), value);
}

bool ReadJson(const char* name, Json::Value& value) {
    return Parse(engine::FileUtils::instance().writablePath() + (name ? name : ""), value);
}

void WriteJson(const char* name, Json::Value& value, Json::Writer& writer) {
    std::string text = writer.write(value);
    std::string path = engine::FileUtils::instance().writablePath() + (name ? name : "");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

bool WriteJsonAtomic(const char* name, const Json::Value& value, Json::Writer& writer,
                     const safefile::GoodFile& isGood) {
    if (!name || !*name) return false;
    return WriteFileAtomic(engine::FileUtils::instance().writablePath() + name, writer.write(value), isGood);
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, const safefile::GoodFile& isGood) {
    return safefile::Replace(path, bytes, isGood);
}
