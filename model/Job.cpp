/*
 * Turns a row of the job table into a job, looking its titles up as system strings, and supplies
 * one shared blank job to stand in where no row is found.
 */
#include "model/Job.h"

#include "app/GameState.h"
#include "model/JsonFields.h"

namespace {

// An id such as "JOB_X" asks for the string "JOB_X_F". An empty result makes GetNameFor use the
// common title.
std::string WomanName(const std::string& id) {
    if (id.empty()) return std::string();
    return GameState::getInstance()->GetSystemString(id + "_F");
}

}  // namespace

// Members are initialised in the order the class declares them, so id_ and both names must stay
// declared before the values built from them.
Job::Job(const Json::Value& row)
    : id_(fields::Text(row, "ID")),
      name_(fields::LocalText(row, "ID")),
      nameIs_(name_ + fields::LocalText(row, "IS")),
      womanName_(WomanName(id_)),
      womanNameIs_(womanName_ + fields::LocalText(row, "IS")),
      canMan_(fields::Flag(row, "MAN")),
      canWoman_(fields::Flag(row, "WOMAN")),
      formally_(fields::Flag(row, "FORMALLY")),
      needUniversity_(fields::Flag(row, "UNIVERSITY")),
      succeed_(fields::Flag(row, "SUCCEED")),
      expenditure_(fields::Int(row, "EXPENDITURE")),
      incomeMin_(fields::Int(row, "INCOME_MIN")),
      revisionPow_(fields::Int(row, "POW_REVISION")),
      revisionInt_(fields::Int(row, "INT_REVISION")),
      revisionCon_(fields::Int(row, "CON_REVISION")),
      revisionDex_(fields::Int(row, "DEX_REIVISION")),
      addPow_(fields::Int(row, "ADD_POW")),
      addInt_(fields::Int(row, "ADD_INT")),
      addCon_(fields::Int(row, "ADD_CON")),
      addDex_(fields::Int(row, "ADD_DEX")),
      retireAge_(fields::Int(row, "RETIRE")),
      trialAdvantage_(fields::Int(row, "TRIAL")) {}

// Each call returns the same object, so its address can be compared. Its titles stay empty.
Job* Job::Fallback() {
    static Job blank = [] {
        Job job;
        job.id_ = "JOB_NONE";
        job.canMan_ = job.canWoman_ = true;
        return job;
    }();
    return &blank;
}
