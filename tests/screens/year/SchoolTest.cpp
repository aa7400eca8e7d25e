// A child's way from the hobby at 5 to the first job, and retirement.
#include <gmock/gmock.h>

#include "app/GameState.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "model/Job.h"
#include "screens/year/YearText.h"
#include "tests/screens/year/YearFixture.h"
#include "ui/Notice.h"

namespace {

// A missing job gives an empty id, so a comparison with an expected id fails with a readable
// message and no null is dereferenced. This differs from "JOB_NONE", the id that the retirement
// test finds on people whose job has ended.
std::string JobId(const Human* human) {
    return human->GetJob() ? human->GetJob()->GetID() : "";
}

}  // namespace

// Adds to the shared year-end fixture only the sentence expected for a new job. The tests set up a
// household, let beginYear bring up the first event, then answer or tap on and compare what is
// shown with the family's data.
class YearSchoolTest : public YearFixture {
protected:
    // The announcement of the child's current job.
    std::string jobSentence(Human* child) {
        // Call this only after the answer has given the child a job, since the job is
        // dereferenced. The text must contain "%1": otherwise find returns npos and replace throws
        // std::out_of_range.
        std::string sentence = text("GET_A_JOB");
        sentence.replace(sentence.find("%1"), 2, child->GetJob()->GetNameIsFor(child->GetSex()));
        return sentence;
    }
};

TEST_F(YearSchoolTest, EverySchoolAnswerSetsItsJobAndAnnouncesIt) {
    struct Case {
        // The year-end adds a year before the question comes, so 7, 13 and 16 mean questions at 8,
        // 14 and 17.
        int ageBefore;
        NewYear::EVENT_TYPE event;
        const char* question;
        const char* answers[3];
        // Index into answers: with 1 in the first school's rows, "GO_TO_GOOD_LOW" is tapped and
        // "JOB_GOOD_LOW_STUDENT" is expected. All three captions are checked in each row,
        // whichever one is tapped.
        int chosen;
        const char* job;
    } cases[] = {
        {7,
         NewYear::EV_LOW_SCHOOL,
         "LOW_AGE",
         {"GO_TO_LOW", "GO_TO_GOOD_LOW", "GO_TO_TEMPLE"},
         0,
         "JOB_LOW_STUDENT"},
        {7,
         NewYear::EV_LOW_SCHOOL,
         "LOW_AGE",
         {"GO_TO_LOW", "GO_TO_GOOD_LOW", "GO_TO_TEMPLE"},
         1,
         "JOB_GOOD_LOW_STUDENT"},
        {7,
         NewYear::EV_LOW_SCHOOL,
         "LOW_AGE",
         {"GO_TO_LOW", "GO_TO_GOOD_LOW", "GO_TO_TEMPLE"},
         2,
         "JOB_MONK"},
        {13,
         NewYear::EV_MIDDLE_SCHOOL,
         "MIDDLE_AGE",
         {"GO_TO_MIDDLE", "GO_TO_GOOD_MIDDLE", "GO_TO_TEMPLE"},
         0,
         "JOB_MIDDLE_STUDENT"},
        {13,
         NewYear::EV_MIDDLE_SCHOOL,
         "MIDDLE_AGE",
         {"GO_TO_MIDDLE", "GO_TO_GOOD_MIDDLE", "GO_TO_TEMPLE"},
         1,
         "JOB_GOOD_MIDDLE_STUDENT"},
        {13,
         NewYear::EV_MIDDLE_SCHOOL,
         "MIDDLE_AGE",
         {"GO_TO_MIDDLE", "GO_TO_GOOD_MIDDLE", "GO_TO_TEMPLE"},
         2,
         "JOB_MONK"},
        {16,
         NewYear::EV_HIGH_SCHOOL,
         "HIGH_AGE",
         {"GO_TO_HIGH", "GO_TO_GOOD_HIGH", "GO_TO_TEMPLE"},
         0,
         "JOB_HIGH_STUDENT"},
        {16,
         NewYear::EV_HIGH_SCHOOL,
         "HIGH_AGE",
         {"GO_TO_HIGH", "GO_TO_GOOD_HIGH", "GO_TO_TEMPLE"},
         1,
         "JOB_GOOD_HIGH_STUDENT"},
        {16,
         NewYear::EV_HIGH_SCHOOL,
         "HIGH_AGE",
         {"GO_TO_HIGH", "GO_TO_GOOD_HIGH", "GO_TO_TEMPLE"},
         2,
         "JOB_MONK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers[c.chosen]);
        startGame(31);
        Human* child = addMember(Human::TYPE_DAUGHTER, c.ageBefore, "Ivy");
        beginYear();
        // A wrong event ends the whole test here, remaining rows included, because the captions
        // looked up below belong to this question.
        ASSERT_EQ(current(), c.event);
        EXPECT_TRUE(messageHas(c.question));
        // A question can't be tapped away. The continue sign is expected only once the answer has
        // turned it into an announcement.
        EXPECT_FALSE(continueShown());
        for (const char* caption : c.answers) EXPECT_NE(answerItem(caption), nullptr) << caption;

        answer(c.answers[c.chosen]);
        ASSERT_EQ(current(), NewYear::EV_JOB);
        EXPECT_EQ(JobId(child), c.job);
        EXPECT_TRUE(continueShown());
        // Searched for as a part of the message, which can hold more, such as the "OUT_HOME" text
        // for the temple.
        EXPECT_NE(message().find(jobSentence(child)), std::string::npos) << message();
        const bool temple = std::string(c.job) == "JOB_MONK";
        // The temple takes the child out of the household, and the
        // announcement says so.
        EXPECT_EQ(child->IsTogether(), !temple);
        EXPECT_EQ(messageHas("OUT_HOME"), temple);
        finishYear();
    }
}

// The highest of the three attributes decides which exam is offered, and its value decides the
// result. Three equal values of 70 lead to the university. The failing rows use 49, 45 and 40 and
// the passing ones 70 or 80, so the table doesn't pin down the exact pass mark.
TEST_F(YearSchoolTest, TheUniversityExamTestsTheStrongestAttribute) {
    struct Case {
        const char* what;
        int pow, intel, dex;
        const char* button;
        bool passes;
        const char* job;
    } cases[] = {
        {"all equal", 70, 70, 70, "GO_TO_UNIVERSITY", true, "JOB_UNDERGRADUATE"},
        {"clever but not enough", 10, 49, 10, "GO_TO_UNIVERSITY", false, "JOB_REPEATER"},
        {"handy", 10, 10, 80, "GO_TO_ENGINEER", true, "JOB_ENGINEER_STUDENT"},
        {"handy but not enough", 10, 10, 45, "GO_TO_ENGINEER", false, "JOB_REPEATER"},
        {"strong", 80, 10, 10, "GO_TO_SPORTS", true, "JOB_SPORTS_STUDENT"},
        {"strong but not enough", 40, 10, 10, "GO_TO_SPORTS", false, "JOB_REPEATER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startGame(31);
        Human* child = addMember(Human::TYPE_SON, 19, "Jon");  // 20: the university question
        // Without a hobby, the rows differ only in the three attributes. These have to be set
        // before beginYear, which brings up the question with the button that depends on them.
        child->SetHobby(Human::HOBBY_NONE);
        child->SetAttr(Human::ATTR_POW, c.pow);
        child->SetAttr(Human::ATTR_INT, c.intel);
        child->SetAttr(Human::ATTR_DEX, c.dex);
        beginYear();
        ASSERT_EQ(current(), NewYear::EV_UNIVERSITY);
        EXPECT_TRUE(messageHas("UNIVERSITY_AGE"));
        EXPECT_NE(answerItem("NO_GO"), nullptr);
        EXPECT_NE(answerItem("GO_TO_TEMPLE"), nullptr);
        answer(c.button);
        EXPECT_EQ(JobId(child), c.job);
        EXPECT_EQ(child->HasPass(), c.passes);
        if (c.passes) {
            EXPECT_EQ(current(), NewYear::EV_JOB);
            // Four years of study from the age of 20: the job question is due at 24.
            EXPECT_EQ(child->GetMyAgeJob(), 24);
        } else {
            // Shown at once; the question comes again next year.
            EXPECT_EQ(current(), NewYear::EV_FLUNK);
            EXPECT_TRUE(messageHas("FLUNK"));
            EXPECT_NE(message().find(jobSentence(child)), std::string::npos);
            // One year after the failed try at 20.
            EXPECT_EQ(child->GetMyAgeUniversity(), 21);
        }
        finishYear();
    }
}

TEST_F(YearSchoolTest, SkippingUniversityAsksForAJobAtOnce) {
    startGame(31);
    Human* child = addMember(Human::TYPE_SON, 19, "Kip");
    beginYear();
    answer("NO_GO");
    ASSERT_EQ(current(), NewYear::EV_JOB_QUESTION);
    // Declining leads to the job question within the same year-end, and it is still about this
    // child.
    EXPECT_EQ(year()->GetCurrentEvent().subject, child);
    EXPECT_TRUE(messageHas("QUESTION_JOB"));
    answer("REAL_JOB");
    EXPECT_EQ(current(), NewYear::EV_JOB);
    EXPECT_NE(JobId(child), "JOB_NONE");
}

TEST_F(YearSchoolTest, TheDreamNeedsADegreeWhenItsJobDoes) {
    for (bool passed : {false, true}) {
        SCOPED_TRACE(passed ? "passed" : "never passed");
        startGame(31);
        Json::Value fields;
        // She is 23 and turns 24 in this year-end, so the job question comes now. Only "PASS"
        // differs between the two rounds, and the fixed dream is a job that needs the degree.
        fields["AGE_JOB"] = 24;
        fields["PASS"] = passed;
        fields["DREAM"] = "JOB_DOCTOR";
        Human* child = addMember(Human::TYPE_DAUGHTER, 23, "Lea", fields);
        beginYear();
        ASSERT_EQ(current(), NewYear::EV_JOB_QUESTION);
        engine::MenuItem* dream = answerItem("DREAM_JOB");
        ASSERT_NE(dream, nullptr);
        EXPECT_EQ(dream->isEnabled(), passed);
        // The barred answer stays visible at about a quarter of full opacity (64 of 255), and it
        // still takes the tap below so that it can explain itself.
        EXPECT_EQ(dream->getOpacity(), passed ? 255 : 64);
        answer("DREAM_JOB");
        if (!passed) {
            EXPECT_EQ(current(), NewYear::EV_JOB_QUESTION);  // ignored, and says why
            const Notice* notice = Notice::Current(year());
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->GetText(), text("NOTICE_NEEDS_UNIVERSITY"));
            // The question is still open after the refused tap, so another answer is needed to
            // reach the job announcement that both rounds check.
            answer("HOBBY_JOB");
        } else {
            EXPECT_EQ(JobId(child), "JOB_DOCTOR");
        }
        EXPECT_EQ(current(), NewYear::EV_JOB);
        finishYear();
    }
}

TEST_F(YearSchoolTest, AHobbyIsAnnouncedOnlyWhenOneIsFound) {
    bool sawHobby = false, sawNone = false;
    // Whether a hobby is found depends on the seed. Up to 12 seeds are tried, stopping as soon as
    // both outcomes have been seen.
    for (long seed = 1; seed <= 12 && !(sawHobby && sawNone); ++seed) {
        startGame(31, seed);
        Human* child = addMember(Human::TYPE_SON, 4, "Max");
        beginYear();
        // A negative hobby means none was found; the year-end then goes straight to the summary.
        if (child->GetHobby() >= 0) {
            sawHobby = true;
            EXPECT_EQ(current(), NewYear::EV_HOBBY);
            EXPECT_NE(message().find(year::MidSentence(child->GetHobbyName()) + text("GET_HOBBY")),
                      std::string::npos);
        } else {
            sawNone = true;
            EXPECT_EQ(current(), NewYear::EV_INFO);
        }
        finishYear();
    }
    // Without this check, seeds that all gave the same outcome would pass with the other branch
    // never tested.
    EXPECT_TRUE(sawHobby && sawNone);
}

TEST_F(YearSchoolTest, TheDreamFollowsTheLanguagesWordOrder) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_ENGLISH, GameSetting::LANGUAGE_KOREAN, GameSetting::LANGUAGE_JAPANESE}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        startGame(31);
        Human* child = addMember(Human::TYPE_DAUGHTER, 10, "Nia");
        beginYear();
        ASSERT_EQ(current(), NewYear::EV_DREAM);
        // Read while the dream event is showing, so the expected text is built from the very dream
        // being announced.
        const std::string job = child->GetDream()->GetNameIsFor(child->GetSex());
        std::string sentence = text("GET_DREAM");
        // The English text has a "%1" for the job inside the sentence. The Korean and Japanese
        // texts follow the job after a space.
        if (language == GameSetting::LANGUAGE_ENGLISH) {
            sentence.replace(sentence.find("%1"), 2, job);
        } else {
            sentence = job + " " + sentence;
        }
        EXPECT_NE(message().find(child->GetNameIs() + "\n" + sentence), std::string::npos) << message();
        finishYear();
    }
}

// What a native reader expects: "1 yr", "1 vote", a nun rather than a monk
// for a daughter, a hobby in lower case mid-sentence, and in Japanese no
// space after the subject's particle.
TEST_F(YearSchoolTest, SentencesReadNaturallyInEachLanguage) {
    startGame(31);
    useLanguage(GameSetting::LANGUAGE_ENGLISH);
    EXPECT_EQ(GameState::CountWithUnit(1, "AGE_UNIT"), "1 yr");
    EXPECT_EQ(GameState::CountWithUnit(2, "AGE_UNIT"), "2 yrs");
    EXPECT_EQ(GameState::CountWithUnit(1, "TICKET"), "1 vote");
    EXPECT_EQ(GameState::CountWithUnit(1000, "TICKET"), "1000 votes");
    EXPECT_EQ(year::MidSentence("Reading"), "reading");
    Job* monk = game()->FindJob("JOB_MONK", true);
    ASSERT_NE(monk, nullptr);
    EXPECT_EQ(monk->GetNameFor(true), "Monk");
    EXPECT_EQ(monk->GetNameFor(false), "Nun");
    EXPECT_EQ(year::Sentence("Tom Smith is", "old."), "Tom Smith is old.");

    useLanguage(GameSetting::LANGUAGE_KOREAN);
    // No singular or plural form here: the unit's text follows the number directly. It is looked
    // up after the language switch, so both sides use Korean.
    EXPECT_EQ(GameState::CountWithUnit(1, "AGE_UNIT"), "1" + text("AGE_UNIT"));
    EXPECT_EQ(year::MidSentence("Reading"), "Reading") << "only English changes case";

    useLanguage(GameSetting::LANGUAGE_JAPANESE);
    EXPECT_EQ(year::Sentence(text("YOU_ARE"), text("GAMBLE_EVENT").c_str()),
              text("YOU_ARE") + text("GAMBLE_EVENT"));
}

TEST_F(YearSchoolTest, RetirementEndsTheJob) {
    // Both are 34 and turn 35 in this year-end, so two retirements fall due together and their
    // order can be checked.
    Human* head = startGame(34);
    Human* son = addMember(Human::TYPE_SON, 34, "Oz");
    son->SetJob("JOB_ATHLETE");  // retires at 35
    head->SetJob("JOB_ATHLETE");
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_RETIRE);  // the head first
    // The job is already gone while the event is on screen, before the tap that moves on to the
    // son's.
    EXPECT_EQ(JobId(head), "JOB_NONE");
    next();
    ASSERT_EQ(current(), NewYear::EV_RETIRE);
    EXPECT_EQ(JobId(son), "JOB_NONE");
    EXPECT_TRUE(messageHas("RETIRE"));
    finishYear();
}
