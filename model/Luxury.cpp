/*
 * Fills one table level through the tolerant field readers, so missing cells become 0 or empty.
 */
#include "model/Luxury.h"

#include "model/JsonFields.h"

Luxury::Luxury(const Json::Value& row)
    : name_(fields::LocalText(row, "NAME")),
      imageFilename_(fields::Text(row, "FILENAME")),
      cost_(fields::Int(row, "COST")),
      happy_(fields::Int(row, "HAPPY")),
      charm_(fields::Int(row, "CHARM")) {}
