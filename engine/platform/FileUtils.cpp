#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {
std::string withSlash(std::string dir) {
    if (dir.empty()) dir = ".";
    if (dir.back() != '/') dir.push_back('/');
    return dir;
}
}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setAssetRoot(const std::string& dir) {
    assetRoot_ = withSlash(dir);
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = withSlash(dir);
    std::error_code ec;
    std::filesystem::create_directories(writablePath_, ec);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || name.front() == '/') return name;
    return assetRoot_ + name;
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(fullPathForFilename(path), ec);
}

bool FileUtils::getContents(const std::string& path, std::string& out, std::size_t maxBytes) const {
    std::FILE* f = std::fopen(fullPathForFilename(path).c_str(), "rb");
    if (!f) return false;
    std::string data;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
        if (n > 0) {
            if (data.size() + n > maxBytes) {
                ok = false;
                break;
            }
            data.append(buffer, n);
        }
        if (n < sizeof buffer) {
            if (std::ferror(f)) ok = false;
            break;
        }
    }
    std::fclose(f);
    if (ok) out.swap(data);
    return ok;
}

}  // namespace engine
