#include "app/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace safefile {

namespace {

Failure g_lastFailure = Failure::None;

// Records why a step failed (from errno) and gives false for the caller to return.
bool failed() {
    switch (errno) {
        case EISDIR:
        case ENOTDIR:
        case ELOOP:
        case ENXIO:
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            g_lastFailure = Failure::NotThere;
            break;
        default:
            g_lastFailure = Failure::Other;
            break;
    }
    return false;
}

FaultHook& hook() {
    static FaultHook h;
    return h;
}

bool allowed(Step step, const std::string& path) {
    if (!hook() || hook()(step, path)) return true;
    errno = EIO;
    return false;
}

std::string folderOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool writeAll(int fd, const std::string& bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (!allowed(Step::Write, path)) return false;
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary file, whole and on disk.
bool writeTemporary(const std::string& temp, const std::string& bytes) {
    if (!allowed(Step::Open, temp)) return false;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes, temp);
    ok = ok && allowed(Step::Sync, temp) && ::fsync(fd) == 0;
    const bool closed = allowed(Step::Close, temp);
    if (::close(fd) != 0) ok = false;
    return ok && closed;
}

bool moveFile(Step step, const std::string& from, const std::string& to) {
    return allowed(step, to) && std::rename(from.c_str(), to.c_str()) == 0;
}

// "<path>.damaged-1", "-2", ...: the first name not taken.
std::string asideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string name = path + ".damaged-" + std::to_string(n);
        if (!exists(name) || n >= 99) return name;
    }
}

bool syncFolder(const std::string& path) {
    if (!allowed(Step::SyncFolder, path)) return false;
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

Failure LastFailure() {
    return g_lastFailure;
}

const char* StepName(Step step) {
    switch (step) {
        case Step::Open:
            return "open";
        case Step::Write:
            return "write";
        case Step::Sync:
            return "fsync";
        case Step::Close:
            return "close";
        case Step::KeepPrevious:
            return "keep previous";
        case Step::SetAside:
            return "set aside";
        case Step::Rename:
            return "rename";
        case Step::SyncFolder:
            return "fsync folder";
    }
    return "?";
}

void SetFaultHook(FaultHook h) {
    hook() = std::move(h);
}

std::string PreviousOf(const std::string& path) {
    return path + ".prev";
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Replace(const std::string& path, const std::string& bytes, const GoodFile& isGood) {
    g_lastFailure = Failure::None;
    if (path.empty() || path.back() == '/') {
        errno = EISDIR;
        return failed();
    }
    // Something that is not a file where the file should be (a folder, a
    // FIFO) is not ours to move away.
    const bool hasOld = exists(path);
    if (hasOld && !IsRegularFile(path)) {
        errno = EISDIR;
        return failed();
    }

    const std::string temp = path + ".tmp";
    if (!writeTemporary(temp, bytes)) {
        failed();
        std::remove(temp.c_str());
        return false;
    }

    // The old file steps aside first, so that the moment between the two
    // renames still has one whole file on disk: the previous copy.
    const bool keepOld = hasOld && (!isGood || isGood(path));
    const std::string oldName = keepOld ? PreviousOf(path) : asideName(path);
    if (hasOld && !moveFile(keepOld ? Step::KeepPrevious : Step::SetAside, path, oldName)) {
        failed();
        std::remove(temp.c_str());
        return false;
    }
    if (!moveFile(Step::Rename, temp, path)) {
        failed();
        // Put the old file back where the game looks first.
        if (hasOld) std::rename(oldName.c_str(), path.c_str());
        std::remove(temp.c_str());
        return false;
    }
    // The renames reach the disk only with their folder. The new file is in
    // place either way; a failed folder sync only leaves the old order at risk
    // should the power go now, which the previous copy covers.
    syncFolder(path);
    return true;
}

bool Overwrite(const std::string& path, const std::string& bytes) {
    g_lastFailure = Failure::None;
    if (path.empty() || path.back() == '/' || (exists(path) && !IsRegularFile(path))) {
        errno = EISDIR;
        return failed();
    }
    const std::string temp = path + ".tmp";
    if (!writeTemporary(temp, bytes) || !moveFile(Step::Rename, temp, path)) {
        failed();
        std::remove(temp.c_str());
        return false;
    }
    syncFolder(path);
    return true;
}

std::string HiddenTemporaryOf(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    const std::string::size_type name = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, name) + "." + path.substr(name) + ".tmp";
}

bool CreateNew(const std::string& path, const std::string& bytes) {
    g_lastFailure = Failure::None;
    if (path.empty() || path.back() == '/') {
        errno = EISDIR;
        return failed();
    }
    if (exists(path)) {
        errno = EEXIST;
        return failed();
    }
    const std::string temp = HiddenTemporaryOf(path);
    if (!writeTemporary(temp, bytes)) {
        failed();
        std::remove(temp.c_str());
        return false;
    }
    // A hard link never replaces a file that appeared meanwhile (rename would).
    const bool linked = allowed(Step::Rename, path) && ::link(temp.c_str(), path.c_str()) == 0;
    const int error = errno;
    std::remove(temp.c_str());
    if (!linked) {
        errno = error;
        return failed();
    }
    syncFolder(path);
    return true;
}

}  // namespace safefile
