/*
 * Checks who hears a posted name, in what order, and what happens when handlers change the list or
 * post again. Handlers append to one string, so order and repeats both show. The centre is shared
 * by the whole process, and the fixture clears it after each test because the handlers capture the
 * test's own members and locals.
 */
#include <string>

#include "engine/base/NotificationCenter.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace enginetest {
namespace {

class NotificationTest : public EngineTest {
protected:
    NotificationCenter& center = NotificationCenter::instance();
    std::string heard;
    int a = 0, b = 0, c = 0;  // observer identities
};

TEST_F(NotificationTest, ObserversHearTheirNameWithTheObject) {
    center.addObserver(&a, "MENU", [&](const std::string& o) { heard += "a:" + o + " "; });
    center.addObserver(&b, "MENU", [&](const std::string& o) { heard += "b:" + o + " "; });
    center.addObserver(&c, "OTHER", [&](const std::string& o) { heard += "c:" + o + " "; });
    center.addObserver(&a, "MENU", [&](const std::string&) { heard += "twice "; });  // same pair: ignored
    center.postNotification("MENU", "Back");
    center.postNotification("NOBODY");
    EXPECT_EQ(heard, "a:Back b:Back ");
    center.removeAllObservers(&a);
    center.postNotification("MENU", "OK");
    EXPECT_EQ(heard, "a:Back b:Back b:OK ");
}

TEST_F(NotificationTest, ChangesDuringAPostAreSafe) {
    // a removes itself and b (not yet called); a adds c, which waits for the next post.
    center.addObserver(&a, "N", [&](const std::string&) {
        heard += "a ";
        // The handler goes on using its captures after removing itself, so its closure must stay
        // alive until it returns.
        center.removeObserver(&a, "N");
        center.removeObserver(&b, "N");
        center.addObserver(&c, "N", [&](const std::string&) { heard += "c "; });
    });
    center.addObserver(&b, "N", [&](const std::string&) { heard += "b "; });
    center.postNotification("N");
    EXPECT_EQ(heard, "a ");
    center.postNotification("N");
    EXPECT_EQ(heard, "a c ");
}

TEST_F(NotificationTest, AnObserverMayPostAgainFromItsHandler) {
    int depth = 0;
    center.addObserver(&a, "N", [&](const std::string& o) {
        heard += o + " ";
        // A nested post is delivered at once: "0" posts "1", which posts "2", and there depth
        // reaches 3 and ends the recursion.
        if (++depth < 3) center.postNotification("N", std::to_string(depth));
    });
    center.postNotification("N", "0");
    EXPECT_EQ(heard, "0 1 2 ");
}

}  // namespace
}  // namespace enginetest
