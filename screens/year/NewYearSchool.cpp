// Schooling and careers: hobby and dream announcements, the school,
// university and job questions with their answers, exams and retirement.
#include <cstdlib>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/widgets/MenuItem.h"
#include "model/Human.h"
#include "model/Job.h"
#include "screens/year/NewYear.h"
#include "screens/year/YearText.h"
#include "ui/Refusal.h"

namespace {

// Higher than kPanelRise by 30, as the question text stands at 350 with the answers at 250, 150
// and 50 under it. EventJob and EventFlunk use the same height.
const int kQuestionPanelRise = 130;
const int kPanelRise = 100;
// About a quarter of the full 255, so a disabled answer is still readable.
const std::uint8_t kDisabledOpacity = 64;

// The name depends on the person's sex. Without a job the result is an empty string, so callers
// can build their sentence without a check.
std::string JobNameIs(const Job* job, const Human* person) {
    return job ? job->GetNameIsFor(person->GetSex()) : std::string();
}

}  // namespace

// --- questions ---------------------------------------------------------------

void NewYear::ShowQuestion(const char* questionKey) {
    Human* child = Subject();
    ShowPanel(child, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kQuestionPanelRise));
    ShowMessage(year::Format("%s\n%s", child->GetNameIs().c_str(), year::Text(questionKey)), 350);
    // With the continue button gone, a question is left through one of its answers, so the caller
    // has to add them after this.
    HideContinue();
}

// The three school questions share one pattern: skip a child who has left home, ask, then offer an
// ordinary school, a good school and the temple. The two schools end in SetSchool.
void NewYear::EventLowSchool() {
    // When this returns true the next event has already been started, so the method must return at
    // once; anything drawn afterwards would land on that event.
    if (SkipUnlessAtHome()) return;
    ShowQuestion("LOW_AGE");
    AddAnswer("GO_TO_LOW", 250, &NewYear::GoToLowSchool);
    AddAnswer("GO_TO_GOOD_LOW", 150, &NewYear::GoToGoodLowSchool);
    AddAnswer("GO_TO_TEMPLE", 50, &NewYear::GoToTemple);
}

void NewYear::EventMiddleSchool() {
    if (SkipUnlessAtHome()) return;
    ShowQuestion("MIDDLE_AGE");
    AddAnswer("GO_TO_MIDDLE", 250, &NewYear::GoToMiddleSchool);
    AddAnswer("GO_TO_GOOD_MIDDLE", 150, &NewYear::GoToGoodMiddleSchool);
    AddAnswer("GO_TO_TEMPLE", 50, &NewYear::GoToTemple);
}

void NewYear::EventHighSchool() {
    if (SkipUnlessAtHome()) return;
    ShowQuestion("HIGH_AGE");
    AddAnswer("GO_TO_HIGH", 250, &NewYear::GoToHighSchool);
    AddAnswer("GO_TO_GOOD_HIGH", 150, &NewYear::GoToGoodHighSchool);
    AddAnswer("GO_TO_TEMPLE", 50, &NewYear::GoToTemple);
}

// Offers one kind of university by the child's type, and also work or the temple. Going to
// university means an exam in TakeExam; declining leads to EventJobQuestion through HaveJob.
void NewYear::EventUniversity() {
    if (SkipUnlessAtHome()) return;
    Human* child = Subject();
    ShowQuestion("UNIVERSITY_AGE");
    // The strongest of power, intelligence and dexterity picks the school;
    // ties go to the earlier test.
    if (child->IsStudyType()) {
        AddAnswer("GO_TO_UNIVERSITY", 250, &NewYear::GoToUniversity);
    } else if (child->IsEngineerType()) {
        AddAnswer("GO_TO_ENGINEER", 250, &NewYear::GoToEngineerSchool);
    } else {
        // The remaining case needs no test of its own: a child who is neither the study nor the
        // engineer type gets the sports school.
        AddAnswer("GO_TO_SPORTS", 250, &NewYear::GoToSportsSchool);
    }
    AddAnswer("NO_GO", 150, &NewYear::HaveJob);
    AddAnswer("GO_TO_TEMPLE", 50, &NewYear::GoToTemple);
}

// Asks how to choose a job: by the child's attributes, by the dream or by the hobby. Each answer
// sets the job and then has EventJob announce it.
void NewYear::EventJobQuestion() {
    if (SkipUnlessAtHome()) return;
    Human* child = Subject();
    ShowQuestion("QUESTION_JOB");
    AddAnswer("REAL_JOB", 250, &NewYear::RealJob);
    engine::MenuItem* dream = AddAnswer("DREAM_JOB", 150, &NewYear::DreamJob);
    const Job* wanted = child->GetDream();
    // The dream is closed when it needs a university and the child has not passed. The first check
    // is needed because AddAnswer returns null when no button could be made.
    if (dream && wanted && wanted->IsNeedUniversity() && !child->HasPass()) {
        dream->setEnabled(false);
        dream->setOpacity(kDisabledOpacity);
        // The greyed button stays in place and can explain why it is closed.
        refusal::Explain(dream, this, [] { return refusal::Text("NOTICE_NEEDS_UNIVERSITY"); });
    }
    AddAnswer("HOBBY_JOB", 50, &NewYear::HobbyJob);
}

// --- answers -----------------------------------------------------------------

void NewYear::SetSchool(const char* jobId) {
    Human* child = Subject();
    // Being a pupil is a job like any other here, so the job id is all that tells one school from
    // another. It has to be set before the queued EV_JOB is shown, since that event reads it from
    // the child.
    child->SetJob(jobId);
    AddEventRightNext(EV_JOB, child, nullptr);
    DoEvent();
}

void NewYear::GoToLowSchool(engine::Ref*) {
    SetSchool("JOB_LOW_STUDENT");
}

void NewYear::GoToGoodLowSchool(engine::Ref*) {
    SetSchool("JOB_GOOD_LOW_STUDENT");
}

void NewYear::GoToMiddleSchool(engine::Ref*) {
    SetSchool("JOB_MIDDLE_STUDENT");
}

void NewYear::GoToGoodMiddleSchool(engine::Ref*) {
    SetSchool("JOB_GOOD_MIDDLE_STUDENT");
}

void NewYear::GoToHighSchool(engine::Ref*) {
    SetSchool("JOB_HIGH_STUDENT");
}

void NewYear::GoToGoodHighSchool(engine::Ref*) {
    SetSchool("JOB_GOOD_HIGH_STUDENT");
}

void NewYear::GoToTemple(engine::Ref*) {
    // A monk stays in the family but no longer lives or spends at home.
    Human* child = Subject();
    child->SetJob("JOB_MONK");
    // Comes after SetJob, so 0 stands whatever income the new job may have brought.
    child->SetIncome(0);
    // Done before the announcement is shown: EventJob then finds the child away from home and adds
    // the line about leaving.
    child->Leave();
    AddEventRightNext(EV_JOB, child, nullptr);
    DoEvent();
}

// Shared by the three universities, which pass the attribute to test and the job for a pass.
// Either way the child's new job is set before the next event is queued, because both EventJob and
// EventFlunk name it.
void NewYear::TakeExam(int attr, const char* passJobId) {
    Human* child = Subject();
    // The remainder is 0 to 20, so the mark to reach lies between 50 and 70 and is drawn anew for
    // each exam. An attribute of 70 or more always passes and one below 50 always fails; at a mark
    // of 60, 60 passes and 59 does not.
    const int threshold = 50 + static_cast<int>(lrand48() % 21);
    if (child->GetAttr(attr) < threshold) {
        child->SetJob("JOB_REPEATER");
        child->Flunk();
        AddEventRightNext(EV_FLUNK, child, nullptr);
    } else {
        child->SetJob(passJobId);
        child->Pass();
        AddEventRightNext(EV_JOB, child, nullptr);
    }
    DoEvent();
}

void NewYear::GoToUniversity(engine::Ref*) {
    // The attribute tested matches the type that opened this answer: intelligence for the study
    // type, dexterity for the engineer type and power for the rest.
    TakeExam(Human::ATTR_INT, "JOB_UNDERGRADUATE");
}

void NewYear::GoToEngineerSchool(engine::Ref*) {
    TakeExam(Human::ATTR_DEX, "JOB_ENGINEER_STUDENT");
}

void NewYear::GoToSportsSchool(engine::Ref*) {
    TakeExam(Human::ATTR_POW, "JOB_SPORTS_STUDENT");
}

// Declining university changes nothing about the child yet; it just puts the job question next in
// line.
void NewYear::HaveJob(engine::Ref*) {
    AddEventRightNext(EV_JOB_QUESTION, Subject(), nullptr);
    DoEvent();
}

void NewYear::RealJob(engine::Ref*) {
    Human* child = Subject();
    // Draws the job from the attributes, where HobbyJob draws it from the hobby and DreamJob takes
    // the dream as it is.
    child->RandomJobByAttr();
    AddEventRightNext(EV_JOB, child, nullptr);
    DoEvent();
}

void NewYear::DreamJob(engine::Ref*) {
    Human* child = Subject();
    // Hands over the Job object itself, unlike the other answers, which name a job by its id.
    child->SetJob(child->GetDream());
    AddEventRightNext(EV_JOB, child, nullptr);
    DoEvent();
}

void NewYear::HobbyJob(engine::Ref*) {
    Human* child = Subject();
    child->RandomJobByHobby();
    AddEventRightNext(EV_JOB, child, nullptr);
    DoEvent();
}

// --- announcements -----------------------------------------------------------

std::string NewYear::JobSentence(Human* child) const {
    // Reads the job the child has at this moment, so it must be set by then. After a failed exam
    // that is JOB_REPEATER.
    return year::TextWith("GET_A_JOB", JobNameIs(child->GetJob(), child));
}

void NewYear::EventJob() {
    Human* child = Subject();
    ShowPanel(child, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kQuestionPanelRise));
    const std::string name = child->GetNameIs();
    const std::string job = JobSentence(child);
    // A child who has just left home, as on the way to the temple, gets a third line saying so.
    // The name is repeated there because that line is a sentence of its own.
    if (child->IsTogether()) {
        ShowMessage(year::Format("%s\n%s", name.c_str(), job.c_str()), 200);
    } else {
        ShowMessage(
            year::Format("%s\n%s\n%s %s", name.c_str(), job.c_str(), name.c_str(), year::Text("OUT_HOME")),
            200);
    }
}

void NewYear::EventFlunk() {
    Human* child = Subject();
    ShowPanel(child, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kQuestionPanelRise));
    ShowMessage(year::Format("%s\n%s\n%s", child->GetNameIs().c_str(), year::Text("FLUNK"),
                             JobSentence(child).c_str()),
                270);
}

// Only announces the hobby the child already has, whereas EventDream draws the dream on the spot.
void NewYear::EventHobby() {
    Human* child = Subject();
    ShowPanel(child, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kPanelRise));
    ShowMessage(year::Format("%s\n%s%s", child->GetNameIs().c_str(),
                             year::MidSentence(child->GetHobbyName()).c_str(), year::Text("GET_HOBBY")),
                200);
}

void NewYear::EventDream() {
    Human* child = Subject();
    // Must come before the text is built, which names the dream drawn here.
    child->RandomDream();
    ShowPanel(child, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kPanelRise));
    const std::string name = child->GetNameIs();
    const std::string dream = JobNameIs(child->GetDream(), child);
    // English puts the job inside the sentence; the others write it first.
    if (GameSetting::getInstance()->GetLanguage() == GameSetting::LANGUAGE_ENGLISH) {
        ShowMessage(year::Format("%s\n%s", name.c_str(), year::TextWith("GET_DREAM", dream).c_str()), 200);
    } else {
        ShowMessage(year::Format("%s\n%s %s", name.c_str(), dream.c_str(), year::Text("GET_DREAM")), 200);
    }
}

// Retiring takes away the job but nothing else here: the member stays in the household and no
// further event is queued.
void NewYear::EventRetire() {
    Human* member = Subject();
    member->SetJob("JOB_NONE");
    ShowPanel(member, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kPanelRise));
    ShowMessage(year::Sentence(member->GetNameIs(), year::Text("RETIRE")), 200);
}
