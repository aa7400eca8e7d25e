// The Java host, reached through JNI: the library's load hook finds the host
// class, the bridge's calls become its static methods, and the two functions
// the host calls back hand their work to the game's main thread.
#include <jni.h>

#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "jni/DesktopHost.h"
#include "jni/HostAnswers.h"
#include "jni/HostBridge.h"
#include "model/SaveSlot.h"

namespace {

JavaVM* g_vm = nullptr;
// A global reference kept for the library's life: FindClass on the game's
// own thread would search the system class loader and miss the host class.
jclass g_hostClass = nullptr;

// JNI's strings are "modified" UTF-8: U+0000 takes two bytes and a character
// beyond U+FFFF is a surrogate pair of three bytes each. Plain UTF-8 of an
// emoji in a file name would be refused (or abort a checking VM).
std::string ToModifiedUtf8(const std::string& text) {
    std::string out;
    auto put = [&out](char32_t unit) {
        if (unit != 0 && unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (unit < 0x800) {
            out += static_cast<char>(0xC0 | (unit >> 6));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (unit >> 12));
            out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        }
    };
    for (char32_t c : engine::utf8::decode(text)) {
        if (c < 0x10000) {
            put(c);
        } else {
            c -= 0x10000;
            put(0xD800 + (c >> 10));
            put(0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

// Read through UTF-16, which has no such quirks.
std::string FromJava(JNIEnv* env, jstring text) {
    if (!text) return std::string();
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        env->ExceptionClear();
        return std::string();
    }
    std::u32string points;
    for (jsize i = 0; i < length; ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;  // a lone surrogate has no UTF-8 form
        }
        points += c;
    }
    env->ReleaseStringChars(text, units);
    return engine::utf8::encode(points, 0, points.size());
}

// The calling thread's environment; attaches a thread the VM does not know.
JNIEnv* EnvForThisThread(bool* attachedHere) {
    JNIEnv* env = nullptr;
    const jint state = g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) return nullptr;
#ifdef __ANDROID__
    if (g_vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
#else
    if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
    *attachedHere = true;
    return env;
}

bool CallHost(const char* method, const char* signature, const std::vector<std::string>& args) {
    if (!g_vm || !g_hostClass) return false;
    bool attachedHere = false;
    JNIEnv* env = EnvForThisThread(&attachedHere);
    if (!env) return false;
    bool called = false;
    jmethodID id = env->GetStaticMethodID(g_hostClass, method, signature);
    if (!id) {
        env->ExceptionClear();
    } else {
        std::vector<jvalue> values(args.size());
        bool made = true;
        for (std::size_t i = 0; i < args.size(); ++i) {
            values[i].l = env->NewStringUTF(ToModifiedUtf8(args[i]).c_str());
            made = made && values[i].l;
        }
        if (made && std::strcmp(method, "JavaJniImportFile") == 0 && args.size() == 2 &&
            !saveslot::KeepBeforeImport(args[1]))
            // The host writes the slot itself; the import goes on, as the player asked.
            engine::log("import: the game in %s could not be kept apart first", args[1].c_str());
        if (made) {
            env->CallStaticVoidMethodA(g_hostClass, id, values.data());
            called = true;
        }
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            engine::log("host method %s failed", method);
        }
        for (jvalue& value : values)
            if (value.l) env->DeleteLocalRef(value.l);
    }
    if (attachedHere) g_vm->DetachCurrentThread();
    return called;
}

// `version` is what the hook answers: a library built into a program must
// claim JNI 1.8 or later.
jint Load(JavaVM* vm, jint version) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    g_vm = vm;
    jclass local = env->FindClass(hostbridge::kHostClass);
    if (!local) {
        env->ExceptionClear();
        engine::log("host class %s is not found", hostbridge::kHostClass);
        return version;
    }
    g_hostClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    hostbridge::java_caller() = &CallHost;
    return version;
}

void Unload(JavaVM* vm) {
    hostbridge::java_caller() = nullptr;
    JNIEnv* env = nullptr;
    if (g_hostClass && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK)
        env->DeleteGlobalRef(g_hostClass);
    g_hostClass = nullptr;
    g_vm = nullptr;
}

}  // namespace

// The load hook of the game as a shared library (the Android build)...
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    return Load(vm, JNI_VERSION_1_6);
}
extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    Unload(vm);
}

// ...and linked into a program that starts its own VM, where
// System.loadLibrary("brenvale") finds the library built in.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_brenvale(JavaVM* vm, void*) {
    return Load(vm, JNI_VERSION_1_8);
}
extern "C" JNIEXPORT void JNICALL JNI_OnUnload_brenvale(JavaVM* vm, void*) {
    Unload(vm);
}

// The host's list of importable files, names separated by ";".
extern "C" JNIEXPORT void JNICALL Java_com_quorvik_Brenvale_Brenvale_SendImportFileList(JNIEnv* env, jclass,
                                                                                        jstring list) {
    hostbridge::AnswerImportFileList(FromJava(env, list));
}

// The host has copied the chosen file into the slot.
extern "C" JNIEXPORT void JNICALL Java_com_quorvik_Brenvale_Brenvale_ImportEnd(JNIEnv*, jclass) {
    hostbridge::AnswerImportEnd();
}

// The phone's host has copied the document the player picked to `staged`;
// it becomes the slot only when the game would load it, exactly as the
// desktop host checks its exports. Called from JavaJniImportFile, on the
// game's own thread; the staged copy is removed either way.
extern "C" JNIEXPORT void JNICALL Java_com_quorvik_Brenvale_Brenvale_ImportStagedFile(JNIEnv* env, jclass,
                                                                                     jstring staged,
                                                                                     jstring slotPath) {
    const std::string path = FromJava(env, staged);
    const hostbridge::desktop::ImportResult result = hostbridge::desktop::ImportFrom(path, FromJava(env, slotPath));
    std::remove(path.c_str());
    hostbridge::desktop::FinishImport(result);
}
