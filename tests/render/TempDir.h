/*
 * Names a directory after the process id and a per-process counter, so concurrent runs and several
 * objects in one run stay apart, and ties its life to the object's.
 */
#pragma once
// A fresh folder under the system temp dir, removed with everything in it.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace rendertest {

class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("brenvale-render-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace rendertest
