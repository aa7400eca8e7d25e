#pragma once
// One row of the job table: a career, a school stage or a status such as
// "JOB_NONE". Persons point at these records; the running game owns them.
#include <json/json.h>

#include <string>

class Job {
public:
    explicit Job(const Json::Value& row);

    // A blank "JOB_NONE" for when the table has none (missing or broken data
    // table), so that a person's job is never null.
    static Job* Fallback();

    const char* GetID() const { return id_.c_str(); }
    std::string GetName() const { return name_; }
    // The name for a man or a woman: a job whose title differs for women has
    // an "<ID>_F" text ("Nun" for the monk in English).
    std::string GetNameFor(bool male) const { return male || womanName_.empty() ? name_ : womanName_; }
    std::string GetNameIsFor(bool male) const { return male || womanName_.empty() ? nameIs_ : womanNameIs_; }
    std::string GetNameIs() const { return nameIs_; }
    bool IsCanMan() const { return canMan_; }
    bool IsCanWoman() const { return canWoman_; }
    bool IsFormally() const { return formally_; }
    bool IsNeedUniversity() const { return needUniversity_; }
    bool IsSucceed() const { return succeed_; }
    int GetExpenditure() const { return expenditure_; }
    int GetIncomeMin() const { return incomeMin_; }
    int GetRevisionPow() const { return revisionPow_; }
    int GetRevisionInt() const { return revisionInt_; }
    int GetRevisionCon() const { return revisionCon_; }
    int GetRevisionDex() const { return revisionDex_; }
    int GetAddPow() const { return addPow_; }
    int GetAddInt() const { return addInt_; }
    int GetAddCon() const { return addCon_; }
    int GetAddDex() const { return addDex_; }
    int GetRetireAge() const { return retireAge_; }
    int GetTrailAdvantage() const { return trialAdvantage_; }

private:
    Job() = default;

    std::string id_;
    std::string name_;
    std::string nameIs_;
    std::string womanName_;
    std::string womanNameIs_;
    bool canMan_ = false;
    bool canWoman_ = false;
    bool formally_ = false;
    bool needUniversity_ = false;
    bool succeed_ = false;
    int expenditure_ = 0;
    int incomeMin_ = 0;
    int revisionPow_ = 0;
    int revisionInt_ = 0;
    int revisionCon_ = 0;
    int revisionDex_ = 0;
    int addPow_ = 0;
    int addInt_ = 0;
    int addCon_ = 0;
    int addDex_ = 0;
    int retireAge_ = 0;
    int trialAdvantage_ = 0;
};
