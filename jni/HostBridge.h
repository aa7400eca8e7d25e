#pragma once
// Calls into the Java host activity, whose static methods copy save files in
// and out of the game. Without a host (the desktop, or a host too old to have
// the method) a call finds nothing and does nothing: the game goes on.
//
// Header-only so the screens build the same with and without the JDK.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"

#if BRENVALE_HAVE_JNI
#include <jni.h>
#endif

namespace hostbridge {

constexpr const char* kHostClass = "com/quorvik/Brenvale/Brenvale";

// Receives the calls in place of the Java host when set (tests, desktop tools).
using StandIn = std::function<void(const std::string& method, const std::vector<std::string>& args)>;
inline StandIn& stand_in() {
    static StandIn handler;
    return handler;
}

#if BRENVALE_HAVE_JNI
// Set by the library's load hook: the VM and a global reference to the host
// class (looking the class up later from a native thread would fail).
inline JavaVM*& vm() {
    static JavaVM* value = nullptr;
    return value;
}
inline jclass& host_class() {
    static jclass value = nullptr;
    return value;
}
#endif

// Calls the host's static void method with string arguments. False when there
// is no host or no such method.
inline bool CallStaticVoid(const char* method, const char* signature, const std::vector<std::string>& args) {
    if (stand_in()) {
        stand_in()(method, args);
        return true;
    }
#if BRENVALE_HAVE_JNI
    JavaVM* machine = vm();
    JNIEnv* env = nullptr;
    if (machine && host_class() &&
        machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK && env) {
        jmethodID id = env->GetStaticMethodID(host_class(), method, signature);
        if (!id) {
            env->ExceptionClear();
        } else {
            std::vector<jvalue> values(args.size());
            for (std::size_t i = 0; i < args.size(); ++i) values[i].l = env->NewStringUTF(args[i].c_str());
            env->CallStaticVoidMethodA(host_class(), id, values.data());
            if (env->ExceptionCheck()) env->ExceptionClear();
            for (jvalue& value : values) env->DeleteLocalRef(value.l);
            return true;
        }
    }
#else
    (void)signature;
    (void)args;
#endif
    engine::log("host method %s is not available", method);
    return false;
}

}  // namespace hostbridge
