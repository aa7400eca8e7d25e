#pragma once
// Where files live: the read-only asset tree and the writable folder.
// Asset names are relative ("common/data/job.json"); full paths are absolute.
#include <cstddef>
#include <string>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    // Root of the asset tree; a trailing slash is added when missing.
    void setAssetRoot(const std::string& dir);
    const std::string& assetRoot() const { return assetRoot_; }

    // The writable folder (always ends with a slash); created when missing.
    void setWritablePath(const std::string& dir);
    const std::string& writablePath() const { return writablePath_; }

    // Absolute names stay as they are; relative names resolve against the asset root.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;

    // Reads a whole file (asset name or full path). Fails for a missing file,
    // a read error, or a file larger than maxBytes.
    bool getContents(const std::string& path, std::string& out, std::size_t maxBytes = 64u << 20) const;

private:
    std::string assetRoot_ = "./";
    std::string writablePath_ = "./";
};

}  // namespace engine
