#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Made absolute once, here: a relative folder would otherwise be read
    // through the asset root (fullPathForFilename) but written where given.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(dir.empty() ? "." : dir, ec);
    writablePath_ = withSlash(ec ? dir : absolute.lexically_normal().string());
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
    // Only regular files: opening a FIFO for reading waits for a writer, a
    // device may never end. O_NONBLOCK keeps the open itself from waiting.
    int fd = ::open(fullPathForFilename(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return false;
    }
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
