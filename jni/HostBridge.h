#pragma once
// The game's one seam to the host that moves save files in and out of the
// game. The game asks with three calls, named after the static methods of the
// Java host activity; the host answers through HostAnswers.h.
//
// Who answers, first match wins: a stand-in (the desktop host, tests), the
// Java host once the library's load hook has found it (jni/JniHost.cpp), or
// nobody: the call is logged and skipped, and the game goes on.
//
// Header-only and free of <jni.h>, so the screens build the same with and
// without the JDK.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace hostbridge {

constexpr const char* kHostClass = "com/quorvik/Brenvale/Brenvale";

// Receives the calls in place of the Java host when set.
using StandIn = std::function<void(const std::string& method, const std::vector<std::string>& args)>;
inline StandIn& stand_in() {
    static StandIn handler;
    return handler;
}

// Calls a static void method of the Java host; false when it has no such method.
using JavaCaller = bool (*)(const char* method, const char* signature, const std::vector<std::string>& args);
inline JavaCaller& java_caller() {
    static JavaCaller caller = nullptr;
    return caller;
}

// Calls the host's method with string arguments. False when nobody takes it.
inline bool CallStaticVoid(const char* method, const char* signature, const std::vector<std::string>& args) {
    if (stand_in()) {
        stand_in()(method, args);
        return true;
    }
    if (java_caller() && java_caller()(method, signature, args)) return true;
    engine::log("host method %s is not available", method);
    return false;
}

// The slot file at the full path is to be copied out of the game. No answer.
inline bool ExportFile(const std::string& slotPath) {
    return CallStaticVoid("JavaJniExportFile", "(Ljava/lang/String;)V", {slotPath});
}

// The host answers with AnswerImportFileList.
inline bool GetImportFileList() {
    return CallStaticVoid("JavaJniGetImportFileList", "()V", {});
}

// The named import file is to replace the slot file at the full path; the host
// answers with AnswerImportEnd once it is done.
inline bool ImportFile(const std::string& importName, const std::string& slotPath) {
    return CallStaticVoid("JavaJniImportFile", "(Ljava/lang/String;Ljava/lang/String;)V",
                          {importName, slotPath});
}

}  // namespace hostbridge
