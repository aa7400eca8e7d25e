#pragma once
// Test set-up for the family model: a running game over either the shipped
// data tables or a small hand-made asset tree, and a throw-away writable
// folder for the save slots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/base/Ref.h"
#include "engine/os/FileUtils.h"
#include "model/GameData.h"
#include "model/Human.h"

namespace modeltest {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Releases a person (or any Ref) at the end of a scope.
template <class T>
struct Owned {
    T* p;
    explicit Owned(T* object) : p(object) {}
    ~Owned() {
        if (p) p->release();
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T* operator->() const { return p; }
    T* get() const { return p; }
};

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "brenvale-model-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern + "/";
        auto& files = engine::FileUtils::instance();
        oldAssets_ = files.assetRoot();
        oldWritable_ = files.writablePath();
        files.setWritablePath(root_ + "data/");
        files.setAssetRoot(UseOwnTables() ? root_ + "assets/" : std::string(BRENVALE_TEST_ASSETS));
        if (UseOwnTables()) WriteTables();
        srand48(20240611);
        StartGame(GameSetting::LANGUAGE_KOREAN);
    }

    void TearDown() override {
        GameState::getInstance()->DeleteGame();
        engine::AutoreleasePool::instance().drain();
        GameState::getInstance()->Release();
        auto& files = engine::FileUtils::instance();
        files.setAssetRoot(oldAssets_);
        files.setWritablePath(oldWritable_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Overridden by fixtures that bring their own small asset tree.
    virtual bool UseOwnTables() const { return false; }
    virtual void WriteTables() {}

    // Reads the texts of `language` and creates a fresh running game.
    void StartGame(GameSetting::Language language) {
        GameSetting::getInstance()->LoadLanguageTable();
        GameSetting::getInstance()->SetLanguage(language);
        GameState* state = GameState::getInstance();
        state->Release();
        state->Init();
        state->CreateGame();
        state->SetSaveSlot(0);
    }

    GameData* game() const { return GameState::getGame(); }

    // A head of 26 with 100 life in a new game, like the new-game screen makes.
    Human* NewGameWithHead() {
        Human* head = new Human();
        head->SetType(Human::TYPE_HEAD);
        head->SetAge(26);
        head->SetLife(100);
        head->SetFirstName("Head");
        head->SetLastName("Family");
        game()->AddFamily(head);
        game()->NewGame();
        return head;
    }

    // A member appended to the family list (which owns it).
    Human* AddMember(Human::TYPE type, int age, bool together = true) {
        Human* h = new Human();
        h->SetType(type);
        h->SetAge(age);
        if (!together) h->Leave();
        game()->AddFamily(h);
        return h;
    }

    void writeAsset(const std::string& name, const std::string& text) const {
        writeFile(root_ + "assets/" + name, text);
    }
    void writeData(const std::string& name, const std::string& text) const {
        writeFile(root_ + "data/" + name, text);
    }
    std::string dataPath(const std::string& name) const { return root_ + "data/" + name; }

private:
    std::string root_;
    std::string oldAssets_;
    std::string oldWritable_;
};

}  // namespace modeltest
