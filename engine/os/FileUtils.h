#pragma once
// Where files live: the read-only asset tree and the writable folder.
// Asset names are relative ("common/data/job.json"); full paths are absolute.
// Everything is read through SDL's RWops (openForReading), so the same code
// reads files on the desktop and the assets packed in a phone's APK.
#include <cstddef>
#include <string>

struct SDL_RWops;

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    // Root of the asset tree; a trailing slash is added when missing. Empty
    // leaves asset names as they are: SDL then finds them in the APK.
    void setAssetRoot(const std::string& dir);
    const std::string& assetRoot() const { return assetRoot_; }

    // The writable folder (always ends with a slash); created when missing.
    void setWritablePath(const std::string& dir);
    const std::string& writablePath() const { return writablePath_; }

    // Absolute names stay as they are; relative names resolve against the asset root.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;

    // Opens an asset name or a full path for reading; the caller closes it
    // (or hands it to an SDL loader that does). A path on disk must be a
    // regular file: a FIFO or a device would never end or never start.
    // Null when it cannot be opened, with SDL_GetError() saying why.
    SDL_RWops* openForReading(const std::string& path) const;

    // Reads a whole file (asset name or full path). Fails for a missing file,
    // a read error, or a file larger than maxBytes.
    bool getContents(const std::string& path, std::string& out, std::size_t maxBytes = 64u << 20) const;

private:
    std::string assetRoot_ = "./";
    std::string writablePath_ = "./";
};

}  // namespace engine
