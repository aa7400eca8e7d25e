// The short notice: it shows its text, takes no touch, fades away by itself
// in about two seconds, and a newer one takes the place of an older one.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "tests/ui/TestScreens.h"
#include "tests/ui/UiFixture.h"
#include "ui/Notice.h"

namespace {

class NoticeTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen = ButtonScreen::create();
        // Under the notice's strip, so a tap through the notice reaches it.
        screen->button->setPosition(320, Notice::kCentreY);
        show(screen);
    }
    ButtonScreen* screen = nullptr;
};

TEST_F(NoticeTest, ShowsItsTextTakesNoTouchAndGoesByItself) {
    Notice* notice = Notice::Show(screen, "Bought: Ginseng");
    ASSERT_NE(notice, nullptr);
    stepFrames(1);
    EXPECT_EQ(Notice::Current(screen), notice);
    EXPECT_NE(findLabelWithText("Bought: Ginseng"), nullptr);
    stepSeconds(0.5f);
    EXPECT_GT(notice->getOpacity(), 200) << "fully shown once faded in";
    tap(320, Notice::kCentreY);
    EXPECT_EQ(screen->taps, 1) << "the notice lets the tap through";
    stepSeconds(Notice::kSeconds - 0.5f);
    EXPECT_EQ(Notice::Current(screen), nullptr);
    EXPECT_EQ(findLabelWithText("Bought: Ginseng"), nullptr);
}

TEST_F(NoticeTest, ANewerNoticeTakesThePlaceOfTheOneShownAndStaysItsOwnTwoSeconds) {
    Notice::Show(screen, "first");
    stepSeconds(1.5f);
    Notice* second = Notice::Show(screen, "second");
    stepFrames(1);
    EXPECT_EQ(findLabelWithText("first"), nullptr);
    stepSeconds(1.5f);
    EXPECT_EQ(Notice::Current(screen), second);
    stepSeconds(0.6f);
    EXPECT_EQ(Notice::Current(screen), nullptr);
}

TEST_F(NoticeTest, ALongTextWrapsInsideTheWindowAndAnEmptyOneShowsNothing) {
    EXPECT_EQ(Notice::Show(screen, ""), nullptr);
    EXPECT_EQ(Notice::Show(nullptr, "text"), nullptr);
    Notice* notice = Notice::Show(screen, std::string(12, 'W') + " " + std::string(40, 'w') + " the end of it");
    ASSERT_NE(notice, nullptr);
    stepFrames(1);
    const float left = notice->getPositionX();
    const float right = left + notice->getContentSize().width;
    EXPECT_GE(left, 0);
    EXPECT_LE(right, 640);
    EXPECT_GT(notice->getContentSize().height, 60) << "two lines at least";
}

}  // namespace
