/*
 * Resolves asset names against the asset root and reads them, or absolute paths, through SDL. A
 * resolved path with a leading slash gets file system checks; one without goes straight to SDL.
 * Both roots are kept ready for plain concatenation, and getContents builds on openForReading, so
 * it accepts the same paths.
 */
#include "engine/os/FileUtils.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    // An empty root skips withSlash, which would turn it into "./" and alter the names SDL
    // receives.
    assetRoot_ = dir.empty() ? std::string() : withSlash(dir);
}

void FileUtils::setWritablePath(const std::string& dir) {
    // Made absolute once, here: a relative folder would otherwise be read
    // through the asset root (fullPathForFilename) but written where given.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(dir.empty() ? "." : dir, ec);
    // If no absolute path can be formed, the folder is kept as given.
    writablePath_ = withSlash(ec ? dir : absolute.lexically_normal().string());
    std::filesystem::create_directories(writablePath_, ec);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || name.front() == '/') return name;
    return assetRoot_ + name;
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::string full = fullPathForFilename(path);
    if (full.empty()) return false;
    if (full.front() == '/') {
        std::error_code ec;
        return std::filesystem::is_regular_file(full, ec);
    }
    // An asset the platform keeps (a phone's APK): opening is the only test.
    SDL_RWops* file = SDL_RWFromFile(full.c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

SDL_RWops* FileUtils::openForReading(const std::string& path) const {
    std::string full = fullPathForFilename(path);
    if (full.empty()) {
        SDL_SetError("empty file name");
        return nullptr;
    }
    if (full.front() != '/') return SDL_RWFromFile(full.c_str(), "rb");
    // O_NONBLOCK keeps the open itself from waiting for a FIFO's writer.
    int fd = ::open(full.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SDL_SetError("%s", std::strerror(errno));
        return nullptr;
    }
    struct stat st;
    // Checking the open descriptor, not the path, ensures the file tested is the one read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        SDL_SetError("not a regular file");
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        SDL_SetError("%s", std::strerror(errno));
        return nullptr;
    }
    // SDL_TRUE makes closing the RWops close the FILE and its descriptor too; if wrapping fails,
    // the FILE is still ours to close.
    SDL_RWops* file = SDL_RWFromFP(f, SDL_TRUE);
    if (!file) std::fclose(f);
    return file;
}

bool FileUtils::getContents(const std::string& path, std::string& out, std::size_t maxBytes) const {
    SDL_RWops* file = openForReading(path);
    if (!file) return false;
    std::string data;
    char buffer[65536];
    bool ok = true;
    // A message left by an earlier SDL call would make a normal end of file look like a read
    // error.
    SDL_ClearError();
    for (;;) {
        std::size_t n = SDL_RWread(file, buffer, 1, sizeof buffer);
        if (n == 0) {
            // SDL tells a read error from the end only by its message.
            ok = *SDL_GetError() == '\0';
            break;
        }
        // Tested before appending, so data never outgrows the limit. With maxBytes 10, a 10-byte
        // file passes and an 11-byte one fails.
        if (data.size() + n > maxBytes) {
            ok = false;
            break;
        }
        data.append(buffer, n);
    }
    SDL_RWclose(file);
    // The caller's string changes only on success; a failed read leaves it untouched.
    if (ok) out.swap(data);
    return ok;
}

}  // namespace engine
