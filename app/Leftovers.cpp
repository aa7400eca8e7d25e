#include "app/Leftovers.h"

#include <sys/stat.h>

#include <cstdio>

#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"

namespace leftovers {

std::vector<std::string> NamesFor(const std::string& file) {
    // safefile's temporary, the import's staged copy (and its temporary,
    // and the previous copy older games kept of it), the temporary of the
    // copy kept from before an import.
    static const char* const kEndings[] = {".tmp", ".import", ".import.tmp", ".import.prev",
                                           ".before-import.tmp"};
    std::vector<std::string> names;
    for (const char* ending : kEndings) names.push_back(file + ending);
    return names;
}

int Remove(const std::string& folder, const std::vector<std::string>& files) {
    int removed = 0;
    for (const std::string& file : files) {
        for (const std::string& name : NamesFor(file)) {
            const std::string path = folder + name;
            struct stat st;
            if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            if (std::remove(path.c_str()) == 0) {
                engine::log("removed %s, left by a write that did not finish", name.c_str());
                ++removed;
            }
        }
    }
    return removed;
}

int RemoveFromWritableFolder() {
    std::vector<std::string> files = {"setting.json"};
    for (int slot = 0; const char* name = GameState::SlotFileName(slot); ++slot) files.push_back(name);
    return Remove(engine::FileUtils::instance().writablePath(), files);
}

}  // namespace leftovers
