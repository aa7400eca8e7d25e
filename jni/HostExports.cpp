// The functions the Java host calls back. They run on the main thread and only
// hand over to the screen waiting for them.
#include <jni.h>

#include "screens/front/TitleNewGame.h"

// Called by the host when it has copied the chosen file into the slot.
extern "C" JNIEXPORT void JNICALL Java_com_quorvik_Brenvale_Brenvale_ImportEnd(JNIEnv*, jclass) {
    TitleNewGame::HostImportEnded();
}
