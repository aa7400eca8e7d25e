/*
 * Sets up what a UI test runs in: generated assets under the writable path, the texts of a
 * language and, on request, a running game. SetUp starts the engine, builds the tree and makes it
 * the asset root before any language is loaded, since texts and resources are read from below that
 * root. startGame must come before addMember and addGirlfriend, which both add to the game it
 * creates. TearDown drops the game and its state while the engine is still up.
 */
#include "tests/ui/UiFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "app/GameState.h"
#include "engine/os/FileUtils.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "ui/ScrollLayer.h"

namespace fs = std::filesystem;

namespace {

struct TestImage {
    // Serves twice: as the ID in resource.json and, in lower case, as the file name.
    const char* key;
    int width, height;
    unsigned color;  // 0xRRGGBB
};

// Plain boxes in the sizes the layouts expect; a darker frame shows their edges.
const TestImage kImages[] = {
    {"LIST_PANEL", UiFixture::kRowWidth, UiFixture::kRowHeight, 0xf4e6c8},
    {"PANEL", UiFixture::kCardWidth, UiFixture::kCardHeight, 0xf7efdc},
    {"MENU_BUTTON", UiFixture::kButtonWidth, UiFixture::kButtonHeight, 0xffd27f},
    {"STATUS_BAR", 640, 100, 0xbfe3f2},
    {"MESSAGE_BOX", 520, 300, 0xfff8e8},
    {"OK_BUTTON", 160, 70, 0x4f9d5d},
    {"CANCEL_BUTTON", 160, 70, 0xc75146},
    {"CHECK", 40, 40, 0x2e7d32},
    {"HOME", 24, 24, 0x8d6e63},
    {"GAUGE_FRAME", 200, 40, 0x555555},
    {"GAUGE_BAR", 200, 40, 0xe57373},
    {"SPERM", 30, 30, 0xeeeeee},
    {"AP_MARK", 30, 30, 0xffeb3b},
    {"CLEAR_MARK", 20, 20, 0xffc107},
    {"TITLE_BG", 640, 960, 0x37474f},
    {"MALE_HEAD", 64, 64, 0x90caf9},
    {"FEMALE_HEAD", 64, 64, 0xf48fb1},
    {"SON_HEAD", 64, 64, 0x81d4fa},
    {"DAUGHTER_HEAD", 64, 64, 0xf8bbd0},
    {"GRANDFA_HEAD", 64, 64, 0xb0bec5},
    {"GRANDMA_HEAD", 64, 64, 0xd7ccc8},
};

// LIST_PANEL becomes test/list_panel.png. The cast to unsigned char matters because std::tolower
// is undefined for negative char values.
std::string ImageName(const char* key) {
    std::string name = std::string("test/") + key + ".png";
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

// A failed ASSERT only leaves this function, so buildAssetTree carries on with the next image;
// SetUp finds the failure through HasFatalFailure.
void UiFixture::writeImage(const std::string& name, int width, int height, unsigned color) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    // 0xf4e6c8 splits into 244, 230, 200, and halving these gives the frame colour 122, 115, 100.
    Uint8 r = (color >> 16) & 0xff, g = (color >> 8) & 0xff, b = color & 0xff;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r / 2, g / 2, b / 2, 255));
    // The frame is two pixels wide on each side, so a 24 by 24 image keeps a 20 by 20 middle.
    SDL_Rect inner{2, 2, width - 4, height - 4};
    SDL_FillRect(surface, &inner, SDL_MapRGBA(surface->format, r, g, b, 255));
    fs::create_directories(fs::path(assetRoot_ + name).parent_path());
    ASSERT_EQ(IMG_SavePNG(surface, (assetRoot_ + name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

// The test tree borrows the build's texts, data tables and sounds, and
// brings its own images and resource table.
void UiFixture::buildAssetTree() {
    const fs::path real(BRENVALE_TEST_ASSETS);
    for (const char* folder : {"korean", "english", "japanese"}) {
        if (fs::exists(real / folder)) fs::create_directory_symlink(real / folder, assetRoot_ + folder);
    }
    // This has to be a real directory, linked entry by entry. Were the whole folder a link, the
    // table written below would land in the build's own assets.
    fs::create_directories(assetRoot_ + "common/data");
    for (const auto& entry : fs::directory_iterator(real / "common" / "data")) {
        // A link with this name would make the ofstream below write through it and overwrite the
        // build's table.
        if (entry.path().filename() == "resource.json") continue;
        fs::create_symlink(entry.path(), assetRoot_ + "common/data/" + entry.path().filename().string());
    }
    if (fs::exists(real / "common" / "sound"))
        fs::create_directory_symlink(real / "common" / "sound", assetRoot_ + "common/sound");

    std::ofstream table(assetRoot_ + "common/data/resource.json");
    table << "[\n";
    bool first = true;
    for (const TestImage& image : kImages) {
        std::string name = ImageName(image.key);
        // Faces are numbered: "#" stands for the face.
        std::string key(image.key);
        bool numbered = key == "MALE_HEAD" || key == "FEMALE_HEAD";
        // MALE_HEAD is listed once as test/male_#.png, while the loop below writes test/male_0.png
        // to test/male_3.png.
        if (numbered) name = "test/" + std::string(key == "MALE_HEAD" ? "male" : "female") + "_#.png";
        table << (first ? "" : ",\n") << "{\"ID\": \"" << key << "\", \"PATH\": \"" << name << "\"}";
        first = false;
        if (numbered) {
            for (int face = 0; face < 4; ++face) {
                std::string file = name;
                file.replace(file.find('#'), 1, std::to_string(face));
                writeImage(file, image.width, image.height,
                           image.color + static_cast<unsigned>(face) * 0x101010);
            }
        } else {
            writeImage(name, image.width, image.height, image.color);
        }
    }
    table << "\n]\n";
}

void UiFixture::SetUp() {
    EngineFixture::SetUp();
    // An ASSERT that fails in the base SetUp returns only from there, so it has to be checked
    // before going on.
    if (HasFatalFailure()) return;
    if (usesRealArt()) {
        assetRoot_ = engine::FileUtils::instance().assetRoot();
    } else {
        assetRoot_ = writablePath() + "assets/";
        fs::create_directories(assetRoot_);
        buildAssetTree();
        if (HasFatalFailure()) return;
        // Must precede the language calls below, or they would read from the previous root.
        engine::FileUtils::instance().setAssetRoot(assetRoot_);
    }
    GameSetting::getInstance()->LoadLanguageTable();
    useLanguage(GameSetting::LANGUAGE_ENGLISH);
}

void UiFixture::TearDown() {
    GameState::getInstance()->DeleteGame();
    GameState::getInstance()->Release();
    // The clock is shared by all scroll layers, so one set by a test would otherwise still be in
    // force in the next.
    ScrollLayer::SetClock(nullptr);
    EngineFixture::TearDown();
}

void UiFixture::useLanguage(GameSetting::Language language) {
    GameSetting::getInstance()->SetLanguage(language);
    // Indexed by the enum value, so the order here must follow GameSetting::Language.
    static const char* const kCodes[] = {"ko", "en", "ja"};
    engine::Fonts::instance().setLanguage(kCodes[language]);
    // Release and Init come after the language is set, so that the state is built again from the
    // new language's texts.
    GameState::getInstance()->Release();
    GameState::getInstance()->Init();
}

std::string UiFixture::text(const char* id) const {
    return GameState::getInstance()->GetSystemString(id);
}

Human* UiFixture::startGame() {
    // A fixed seed makes the numbers drawn from the drand48 family the same on every run.
    srand48(7);
    GameState::getInstance()->CreateGame();
    GameData* game = GameState::getGame();
    auto* head = new Human();
    head->SetType(Human::TYPE_HEAD);
    head->SetAge(30);
    head->SetLastName("Marlow");
    head->SetFirstName("Tom");
    head->SetJob("JOB_NONE");
    // The head joins the family before NewGame, so the new game starts with him in place.
    game->AddFamily(head);
    game->NewGame();
    return head;
}

namespace {

// Partners and children through the constructor that gives them a sex and a
// face of their own; staff through theirs.
Human* NewPerson(Human::TYPE type) {
    // Relies on the enum order: TYPE_MAID and each value above it count as staff.
    if (type >= Human::TYPE_MAID) return new Human(type);
    auto* human = new Human(nullptr, type);
    human->SetType(type);
    return human;
}

}  // namespace

Human* UiFixture::addMember(Human::TYPE type, int age, const std::string& firstName) {
    Human* human = NewPerson(type);
    human->SetAge(age);
    human->SetLastName("Marlow");
    human->SetFirstName(firstName);
    human->SetJob("JOB_NONE");
    GameState::getGame()->AddFamily(human);
    return human;
}

// Made as a TYPE_WIFE person but handed to AddGirlfriend, so she stays out of the family list. Her
// last name differs from the family's Marlow.
Human* UiFixture::addGirlfriend(int age, const std::string& firstName) {
    Human* human = NewPerson(Human::TYPE_WIFE);
    human->SetAge(age);
    human->SetLastName("Vale");
    human->SetFirstName(firstName);
    human->SetJob("JOB_NONE");
    GameState::getGame()->AddGirlfriend(human);
    return human;
}

void UiFixture::show(engine::Node* layer) {
    ASSERT_NE(layer, nullptr);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    runScene(scene);
}
