/*
 * Builds a temporary asset tree for the process and points the engine at it. TempRoot() makes the
 * folder on first use and registers its removal at exit; UseGameTables() fills it once and
 * redirects FileUtils there.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"

namespace fuzzsupport {

namespace fs = std::filesystem;

namespace {
void removeRoot() {
    // The error_code overload keeps a failed removal from throwing during exit.
    std::error_code ec;
    fs::remove_all(TempRoot(), ec);
}
}  // namespace

const std::string& TempRoot() {
    // Never destroyed: the clean-up at exit still needs it.
    static const std::string& root = *new std::string([] {
        std::string pattern = (fs::temp_directory_path() / "brenvale-fuzz-XXXXXX").string();
        // mkdtemp rewrites the X's in place, so pattern holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit(removeRoot);
        return pattern + "/";
    }());
    return root;
}

void UseGameTables() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::setLogEcho(false);
    const fs::path source = BRENVALE_SOURCE_ASSETS;
    const fs::path assets = TempRoot() + "assets";
    for (const char* dir : {"common/data", "korean/data", "english/data", "japanese/data"}) {
        fs::create_directories(assets / dir);
        // copy_file throws if the target exists; the done flag keeps this loop from running twice
        // on the same tree.
        for (const auto& entry : fs::directory_iterator(source / dir))
            if (entry.path().extension() == ".json")
                fs::copy_file(entry.path(), assets / dir / entry.path().filename());
    }
    engine::FileUtils::instance().setAssetRoot(assets.string());
    engine::FileUtils::instance().setWritablePath(TempRoot() + "data");
}

void WriteBytes(const std::string& path, const unsigned char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzzsupport
