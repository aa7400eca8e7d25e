#include "app/JsonUtil.h"

#include <cstdio>
#include <exception>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

void logOpenFailed(const std::string& path) {
    engine::log("open failed : \n %s", path.c_str());
}

// Deepest bracket nesting of a JSON text, counting only brackets outside
// strings and comments. The reader recurses once per level, so a hostile file
// must be turned away before it gets there.
int nestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (c == '"') {
            for (++i; i < n && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            // The reader ends a line comment at a carriage return as well.
            while (i < n && text[i] != '\n' && text[i] != '\r') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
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

void Parse(std::string path, Json::Value& value, Json::Reader& reader) {
    std::string text;
    if (!engine::FileUtils::instance().getContents(path, text, kMaxJsonFileBytes) ||
        nestingDepth(text) > kMaxJsonDepth) {
        logOpenFailed(path);
        return;
    }
    bool parsed = false;
    try {
        parsed = reader.parse(text.data(), text.data() + text.size(), value, true);
    } catch (const std::exception&) {
        // The reader gives up on its own limits by throwing; what it built is unusable.
        value = Json::Value();
    }
    if (!parsed) logOpenFailed(path);
}

void ParseJson(const char* name, Json::Value& value, Json::Reader& reader) {
    Parse(GetFullPath(name), value, reader);
}

void ReadJson(const char* name, Json::Value& value, Json::Reader& reader) {
    Parse(engine::FileUtils::instance().writablePath() + (name ? name : ""), value, reader);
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
