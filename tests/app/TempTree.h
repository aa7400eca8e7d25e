/*
 * Points the one shared FileUtils instance at a fresh directory on construction, and on
 * destruction puts the saved paths back before deleting the directory. Because that instance is
 * shared, trees that overlap in time must end in reverse order of creation, or the wrong paths are
 * restored.
 */
#pragma once
// A throw-away folder that serves as both the asset root and the writable
// folder of a test; the engine's previous paths come back afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/os/FileUtils.h"

class TempTree {
public:
    TempTree() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brenvale-app-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so root_ can be taken from pattern only after
        // this call.
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern + "/";
        auto& files = engine::FileUtils::instance();
        oldAssets_ = files.assetRoot();
        oldWritable_ = files.writablePath();
        files.setAssetRoot(root_ + "assets/");
        files.setWritablePath(root_ + "data/");
    }
    ~TempTree() {
        auto& files = engine::FileUtils::instance();
        files.setAssetRoot(oldAssets_);
        files.setWritablePath(oldWritable_);
        // The error_code form reports a failed removal without throwing, which would end the
        // program inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the same directory a second time.
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    std::string assetPath(const std::string& name) const { return root_ + "assets/" + name; }
    std::string dataPath(const std::string& name) const { return root_ + "data/" + name; }

    void writeAsset(const std::string& name, const std::string& text) const { write(assetPath(name), text); }
    void writeData(const std::string& name, const std::string& text) const { write(dataPath(name), text); }

    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    static void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::string root_;
    std::string oldAssets_;
    std::string oldWritable_;
};
