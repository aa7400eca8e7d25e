/*
 * Fills an employee from one table row; both the ID and the localised name come from "ID".
 */
#include "model/Employee.h"

#include "model/JsonFields.h"

Employee::Employee(const Json::Value& row)
    : id_(fields::Text(row, "ID")),
      name_(fields::LocalText(row, "ID")),
      imageFilename_(fields::Text(row, "FILENAME")),
      cost_(fields::Int(row, "COST")),
      pay_(fields::Int(row, "PAY")),
      info_(fields::LocalText(row, "INFO")) {}
