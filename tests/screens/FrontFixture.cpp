/*
 * Sets up the offscreen game for each test and offers the helpers that start games, move between
 * scenes, read labels and handle slot files. A test either goes through launchGame() like a player
 * or calls startGame() and then goTo() to reach a scene directly. The game state, scene table and
 * list of stubbed requests are shared by the whole process, so SetUp and TearDown both reset what
 * a test may have changed. Helpers that use game() need a game started first.
 */
#include "tests/screens/FrontFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/GameApp.h"
#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/os/Application.h"
#include "engine/os/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "jni/HostBridge.h"
#include "model/GameData.h"
#include "screens/SceneTable.h"
#include "screens/front/Logo.h"
#include "ui/CustomMessageBox.h"
#include "ui/Notice.h"
#include "ui/SceneManager.h"

namespace {

// A builder is handed only the request, not the scene's id, so the id is fixed as a template
// argument and each scene gets its own function.
template <int Id>
engine::Scene* StubBuilder(const SceneRequest& request) {
    FrontFixture::stubbed().push_back({Id, request.first});
    return engine::Scene::create();
}

// Expands the index sequence so that entry i is StubBuilder<i>, which lets stubScene() pick a stub
// by scene id.
template <std::size_t... I>
constexpr std::array<SceneManager::SceneBuilder, sizeof...(I)> MakeStubs(std::index_sequence<I...>) {
    return {{&StubBuilder<static_cast<int>(I)>...}};
}

constexpr auto kStubs = MakeStubs(std::make_index_sequence<SceneManager::SCENE_COUNT>());

}  // namespace

std::vector<FrontFixture::StubbedRequest>& FrontFixture::stubbed() {
    static std::vector<StubbedRequest> requests;
    return requests;
}

void FrontFixture::stubScene(int id) {
    // An id outside the table is ignored and leaves the builders as they are.
    if (id >= 0 && id < SceneManager::SCENE_COUNT)
        SceneManager::getInstance()->SetSceneBuilder(id, kStubs[static_cast<std::size_t>(id)]);
}

void FrontFixture::SetUp() {
    EngineFixture::SetUp();
    // Pins the language, so that texts do not depend on the machine running the tests.
    engine::Application::overrideDeviceLanguage("en");
    stubbed().clear();
    hostbridge::stand_in() = nullptr;
    InstallSceneTable();
}

void FrontFixture::TearDown() {
    // The game is deleted while the engine is still up, before the base class takes it down.
    GameState::getInstance()->DeleteGame();
    hostbridge::stand_in() = nullptr;
    stubbed().clear();
    EngineFixture::TearDown();
    // Stubs go; the next test starts from the game's own table.
    InstallSceneTable();
    engine::Application::overrideDeviceLanguage("");
}

void FrontFixture::launchGame() {
    // A failed ASSERT returns from this function only, so tests still check which screen is shown.
    ASSERT_TRUE(launch(std::make_unique<GameApp>(7L, [] { return Logo::scene(); })));
    stepSeconds(0.3f);
}

// The order matters: the language is set before Init() reads the texts, and CreateGame() must run
// before game() can take the head. The head joins the family before NewGame(). Callers use the
// returned pointer only while the game exists and do not delete it.
Human* FrontFixture::startGame(int slot, GameSetting::Language language) {
    GameSetting::getInstance()->SetLanguage(language);
    GameState* state = GameState::getInstance();
    state->Init();
    state->SetSaveSlot(slot);
    state->CreateGame();
    Human* head = new Human();
    head->SetType(Human::TYPE_HEAD);
    head->SetAge(26);
    head->SetLife(100);
    head->SetFirstName("Tom");
    head->SetLastName("Kim");
    game()->AddFamily(head);
    game()->NewGame();
    return head;
}

GameData* FrontFixture::game() const {
    return GameState::getGame();
}

Human* FrontFixture::addMember(Human::TYPE type, int age) {
    // Types from TYPE_MAID upward are built by the constructor that takes the type, so this
    // depends on the order of the enum.
    Human* member = type >= Human::TYPE_MAID ? new Human(type) : new Human();
    member->SetType(type);
    member->SetAge(age);
    game()->AddFamily(member);
    return member;
}

void FrontFixture::goTo(int scene, int mode) {
    SceneManager::getInstance()->NextScene(scene, mode, SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
}

engine::Rect FrontFixture::worldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    // Scaling by a negative factor swaps the corners, so the smaller one is the origin: x from 100
    // to 60 gives origin 60 and width 40.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

std::vector<std::string> FrontFixture::labelTexts(engine::Node* node) {
    std::vector<std::string> texts;
    std::vector<engine::Label*> labels;
    collect<engine::Label>(node, labels);
    for (engine::Label* label : labels) texts.push_back(label->getString());
    return texts;
}

std::string FrontFixture::text(const char* id) const {
    return GameState::getInstance()->GetSystemString(id);
}

std::string FrontFixture::boxMessage() const {
    CustomMessageBox* box = shown<CustomMessageBox>();
    // A box that has been answered can still be in the scene for a frame, and it counts as closed.
    if (!box || box->IsAnswered()) return "";
    // The message is made after the buttons and their captions.
    const std::vector<std::string> texts = labelTexts(box);
    return texts.empty() ? "" : texts.back();
}

void FrontFixture::answerBox(bool yes) {
    tap(yes ? 220.0f : 420.0f, 420.0f);
    stepFrames(2);
}

std::string FrontFixture::noticeText() const {
    Notice* notice = shown<Notice>();
    return notice ? notice->GetText() : "";
}

std::string FrontFixture::savedGame(int slot) {
    // The save goes to the slot the game was started in. The argument only picks the file to read
    // back, so the two must agree.
    game()->ForceSave();
    return readFile(slotPath(slot));
}

std::string FrontFixture::slotPath(int slot) const {
    // The first file carries no number: slot 0 is save.json and slot 1 is save2.json. The slot
    // must be from 0 to 4.
    static const char* const kFiles[] = {"save.json", "save2.json", "save3.json", "save4.json", "save5.json"};
    return writablePath() + kFiles[slot];
}

void FrontFixture::writeSlot(int slot, const std::string& contents) const {
    // The temporary stream closes at the end of the statement, so the contents are written out
    // before the next step reads them. Binary mode keeps the bytes as given.
    std::ofstream(slotPath(slot), std::ios::binary) << contents;
}

std::string FrontFixture::readFile(const std::string& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file; slotExists()
    // tells the two apart.
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

bool FrontFixture::slotExists(int slot) const {
    return engine::FileUtils::instance().isFileExist(slotPath(slot));
}
