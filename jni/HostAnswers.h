#pragma once
// The host's answers to the game. They may come on any thread: each one only
// hands its work to the engine's main thread, where it runs at the start of
// the next frame on the screen that waits for it (or is logged when that
// screen is gone). Answers that arrive while no frame runs do not pile up:
// the newest file list and one end of import wait, nothing more.
#include <string>

namespace hostbridge {

// The importable file names, separated by ";".
void AnswerImportFileList(std::string list);
// The chosen file has been copied into the slot.
void AnswerImportEnd();

}  // namespace hostbridge
