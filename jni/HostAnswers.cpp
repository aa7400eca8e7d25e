/*
 * Passes the host's answers through the Director to static handlers of System and TitleNewGame;
 * the queued closure owns the list, which must outlive this call.
 */
#include "jni/HostAnswers.h"

#include <utility>

#include "engine/scene/Director.h"
#include "screens/front/System.h"
#include "screens/front/TitleNewGame.h"

namespace hostbridge {

void AnswerImportFileList(std::string list) {
    engine::Director::instance().runOnMainThread(
        [list = std::move(list)] { System::HostImportFileList(list); });
}

void AnswerImportEnd() {
    engine::Director::instance().runOnMainThread([] { TitleNewGame::HostImportEnded(); });
}

}  // namespace hostbridge
