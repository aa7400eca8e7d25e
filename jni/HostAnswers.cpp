#include "jni/HostAnswers.h"

#include <memory>
#include <mutex>
#include <utility>

#include "engine/scene/Director.h"
#include "screens/front/System.h"
#include "screens/front/TitleNewGame.h"

namespace hostbridge {

namespace {

// One kind of answer waiting for the main thread. However often the host
// answers while no frame runs, one task waits and it takes the newest answer:
// an older file list is of no use, and an import ends once.
struct Waiting {
    std::mutex mutex;
    std::string value;           // the newest answer's text
    std::weak_ptr<void> task;    // alive while its task is queued
};

Waiting& fileList() {
    static Waiting waiting;
    return waiting;
}

Waiting& importEnd() {
    static Waiting waiting;
    return waiting;
}

void Post(Waiting& waiting, std::string value, void (*deliver)(const std::string&)) {
    std::lock_guard<std::mutex> lock(waiting.mutex);
    waiting.value = std::move(value);
    // A queued task delivers the newest value when it runs. One the director
    // dropped unrun (a reset) has let go of its token, so a new one is queued.
    if (!waiting.task.expired()) return;
    auto token = std::make_shared<int>(0);
    waiting.task = token;
    engine::Director::instance().runOnMainThread([token, &waiting, deliver] {
        std::string newest;
        {
            std::lock_guard<std::mutex> taken(waiting.mutex);
            newest = std::move(waiting.value);
            waiting.value.clear();
            waiting.task.reset();
        }
        deliver(newest);
    });
}

}  // namespace

void AnswerImportFileList(std::string list) {
    Post(fileList(), std::move(list), [](const std::string& value) { System::HostImportFileList(value); });
}

void AnswerImportEnd() {
    Post(importEnd(), std::string(), [](const std::string&) { TitleNewGame::HostImportEnded(); });
}

}  // namespace hostbridge
