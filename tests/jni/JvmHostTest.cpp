// The Java side of the host bridge in a real JVM: the test host class
// (tests/jni/java) is loaded by the JVM this program starts, loads the game
// "library" built into the program, and is called and answered through the
// game's own JNI code, with a player's taps on the real screens.
#include <gtest/gtest.h>
#include <jni.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameState.h"
#include "jni/HostBridge.h"
#include "model/GameData.h"
#include "screens/front/FileList.h"
#include "screens/front/System.h"
#include "screens/front/Title.h"
#include "screens/front/TitleNewGame.h"
#include "tests/screens/FrontFixture.h"
#include "ui/CustomMessageBox.h"
#include "ui/SceneManager.h"

// The phone's host hands the document the player picked to the game by this export.
extern "C" JNIEXPORT void JNICALL Java_com_quorvik_Brenvale_Brenvale_ImportStagedFile(JNIEnv*, jclass, jstring,
                                                                                     jstring);

namespace {

constexpr const char* kHostClass = "com/quorvik/Brenvale/Brenvale";

// One VM for the whole program: a process cannot start a second one.
JavaVM* Vm() {
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + BRENVALE_JAVA_CLASSES;
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr},
                                  {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
                                  {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return (JavaVM*)nullptr;
        return created;
    }();
    return vm;
}

class JvmHostTest : public FrontFixture {
protected:
    void SetUp() override {
        FrontFixture::SetUp();
        ASSERT_NE(Vm(), nullptr) << "the JVM did not start";
        ASSERT_EQ(Vm()->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_8), JNI_OK);
        // Loading the class runs its System.loadLibrary, that is the game's load hook.
        host_ = env_->FindClass(kHostClass);
        if (!host_) {
            env_->ExceptionDescribe();  // why, on stderr
            env_->ExceptionClear();
        }
        ASSERT_NE(host_, nullptr);
        ASSERT_NE(hostbridge::java_caller(), nullptr) << "the load hook did not find the host class";
        takeCalls();
        FileList::SetCurrentPage(1);
    }
    void TearDown() override {
        if (env_ && host_) env_->DeleteLocalRef(host_);
        FrontFixture::TearDown();
    }

    // The host's calls since the last look, "method|arg|arg" each.
    std::vector<std::string> takeCalls() {
        jmethodID take = env_->GetStaticMethodID(host_, "takeCalls", "()[B");
        auto bytes = static_cast<jbyteArray>(env_->CallStaticObjectMethod(host_, take));
        std::string text(static_cast<std::size_t>(env_->GetArrayLength(bytes)), '\0');
        env_->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                                 reinterpret_cast<jbyte*>(&text[0]));
        env_->DeleteLocalRef(bytes);
        std::vector<std::string> lines;
        for (std::size_t start = 0; !text.empty() && start <= text.size();) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }
    bool awaitCopier() {
        return env_->CallStaticBooleanMethod(host_, env_->GetStaticMethodID(host_, "awaitCopier", "()Z"));
    }
    void tapAt(float x, float y) { tap(x, y); }

    JNIEnv* env_ = nullptr;
    jclass host_ = nullptr;
};

TEST_F(JvmHostTest, EveryCallReachesJavaAndEveryAnswerComesBackOnTheMainThread) {
    startGame(0);
    game()->ForceSave();
    GameState::getInstance()->DeleteGame();
    launchGame();

    // Export: the slot's full path.
    goTo(SceneManager::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_EXPORT);
    tapAt(320, 700);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"JavaJniExportFile|" + slotPath(0)});

    // The list: Java answers inside the call; a name with a character beyond
    // U+FFFF crosses as a surrogate pair and comes back whole.
    const std::string odd = "가문 \xF0\x9D\x84\x9E.json";  // U+1D11E
    const std::u16string oddUtf16 = u"가문 \U0001D11E.json";
    jstring withPair =
        env_->NewString(reinterpret_cast<const jchar*>(oddUtf16.data()), static_cast<jsize>(oddUtf16.size()));
    ASSERT_NE(withPair, nullptr);
    jstring plain = env_->NewStringUTF("a b.json;");
    jmethodID concat = env_->GetMethodID(env_->FindClass("java/lang/String"), "concat",
                                         "(Ljava/lang/String;)Ljava/lang/String;");
    auto list = static_cast<jstring>(env_->CallObjectMethod(plain, concat, withPair));
    env_->CallStaticVoidMethod(
        host_, env_->GetStaticMethodID(host_, "setImportList", "(Ljava/lang/String;)V"), list);
    goTo(SceneManager::SCENE_SYSTEM);
    tapAt(480, 200);  // Import Save
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"JavaJniGetImportFileList"});
    EXPECT_NE(shown<System>(), nullptr);
    stepSeconds(0.2f);
    FileList* files = shown<FileList>();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->GetFileNames(), (std::vector<std::string>{"a b.json", odd}));

    // Import: the chosen name and the slot path reach Java exactly; Java
    // answers from a thread of its own, and the game moves on its own thread.
    tapAt(320, 855);  // the second file
    stepFrames(1);
    ASSERT_NE(shown<TitleNewGame>(), nullptr);
    tapAt(320, 580);  // the empty second slot
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"JavaJniImportFile|" + odd + "|" + slotPath(1)});
    ASSERT_TRUE(awaitCopier());
    EXPECT_NE(shown<TitleNewGame>(), nullptr) << "nothing happens on the host's thread";
    stepSeconds(0.2f);
    EXPECT_NE(shown<Title>(), nullptr);

    // The same answer with no slot screen to receive it is only logged.
    env_->CallStaticVoidMethod(host_, env_->GetStaticMethodID(host_, "answerImportEnd", "()V"));
    stepFrames(1);
    EXPECT_TRUE(log.contains("Error : pTitleNewGame is null!!"));
    EXPECT_FALSE(env_->ExceptionCheck());
    for (jobject ref :
         {static_cast<jobject>(withPair), static_cast<jobject>(plain), static_cast<jobject>(list)})
        env_->DeleteLocalRef(ref);
}

// What the phone's host stages is checked by the game's own rule before it
// replaces a slot, and the staged copy never stays behind.
TEST_F(JvmHostTest, APickedDocumentBecomesTheSlotOnlyWhenItIsASave) {
    startGame(0);
    game()->ForceSave();
    const std::string saved = readFile(slotPath(0));
    GameState::getInstance()->DeleteGame();
    launchGame();
    goTo(SceneManager::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_IMPORT);
    const std::string staged = writablePath() + "picked document.json";
    auto importStaged = [&](const std::string& path) {
        jstring from = env_->NewStringUTF(path.c_str());
        jstring slot = env_->NewStringUTF(slotPath(1).c_str());
        Java_com_quorvik_Brenvale_Brenvale_ImportStagedFile(env_, host_, from, slot);
        env_->DeleteLocalRef(from);
        env_->DeleteLocalRef(slot);
        stepFrames(1);
    };

    for (const std::string& refused : {std::string("not a save"), std::string()}) {
        std::ofstream(staged, std::ios::binary) << refused;
        importStaged(staged);
        EXPECT_FALSE(std::filesystem::exists(staged));
        EXPECT_FALSE(std::filesystem::exists(slotPath(1))) << "a refused document leaves the slot alone";
        EXPECT_FALSE(allShown<CustomMessageBox>().empty()) << "the player is told why";
        for (CustomMessageBox* box : allShown<CustomMessageBox>()) box->removeFromParent();
    }
    importStaged("");  // nothing was picked under the name the game asked for
    EXPECT_FALSE(std::filesystem::exists(slotPath(1)));

    std::ofstream(staged, std::ios::binary) << saved;
    importStaged(staged);
    EXPECT_FALSE(std::filesystem::exists(staged));
    EXPECT_EQ(readFile(slotPath(1)), saved);
    stepSeconds(0.2f);
    EXPECT_NE(shown<Title>(), nullptr) << "an import ends on the title";
}

TEST_F(JvmHostTest, AThreadTheVmDoesNotKnowIsAttachedForTheCallOnly) {
    jint before = JNI_OK, after = JNI_OK;
    bool called = false;
    std::thread game([&] {
        JNIEnv* env = nullptr;
        before = Vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
        called = hostbridge::ExportFile("/tmp/slot.json");
        after = Vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
    });
    game.join();
    EXPECT_EQ(before, JNI_EDETACHED);
    EXPECT_TRUE(called);
    EXPECT_EQ(after, JNI_EDETACHED);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"JavaJniExportFile|/tmp/slot.json"});
}

TEST_F(JvmHostTest, AMethodTheHostLacksIsSkippedWithNoExceptionLeft) {
    EXPECT_FALSE(hostbridge::CallStaticVoid("JavaJniNoSuchMethod", "()V", {}));
    EXPECT_FALSE(hostbridge::CallStaticVoid("JavaJniExportFile", "(I)V", {}));
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_TRUE(log.contains("host method JavaJniNoSuchMethod is not available"));
    EXPECT_TRUE(takeCalls().empty());
}

}  // namespace
