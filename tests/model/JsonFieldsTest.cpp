// Reading a record's members in one walk: whatever else the record holds,
// each key finds its own member or a null, never a neighbour's.
#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "model/JsonFields.h"

namespace {

// Prefixes, a key past every letter (bytes above 0x7F sort after them, as
// unsigned) and a key the records below never hold.
constexpr std::string_view kKeys[] = {"AGE", "AGE_JOB", "B", "NONE", "Z", "\xEC\x9D\xB4"};
static_assert(fields::InMemberOrder(kKeys), "the test's keys are in member order");
static_assert(!fields::InMemberOrder({"B", "A"}) && !fields::InMemberOrder({"AB", "A"}) &&
                  !fields::InMemberOrder({"\xEC", "Z"}) && !fields::InMemberOrder({"A", "A"}),
              "out of order or twice is refused");

TEST(Collect, EachKeyFindsItsOwnMemberAmongOthers) {
    Json::Value record(Json::objectValue);
    const char* members[] = {"A", "AGE", "AGE_", "AGE_JOB", "AGEX", "B", "Y", "Z", "ZZ", "\xEC\x9D\xB4", "\xED"};
    for (int i = 0; i < static_cast<int>(std::size(members)); ++i) record[members[i]] = i;
    const Json::Value* out[std::size(kKeys)];
    fields::Collect(record, kKeys, out);
    EXPECT_EQ(1, out[0]->asInt());
    EXPECT_EQ(3, out[1]->asInt());
    EXPECT_EQ(5, out[2]->asInt());
    EXPECT_TRUE(out[3]->isNull());
    EXPECT_EQ(7, out[4]->asInt());
    EXPECT_EQ(9, out[5]->asInt());
}

TEST(Collect, MissingMembersAndNoObjectReadNull) {
    Json::Value sparse(Json::objectValue);
    sparse["Z"] = "z";
    const Json::Value notObjects[] = {Json::Value(), Json::Value(3), Json::Value("AGE"),
                                      Json::Value(Json::arrayValue)};
    const Json::Value* out[std::size(kKeys)];
    fields::Collect(sparse, kKeys, out);
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        EXPECT_EQ(i == 4, !out[i]->isNull()) << kKeys[i];
    EXPECT_EQ("z", fields::AsText(*out[4]));
    for (const Json::Value& value : notObjects) {
        fields::Collect(value, kKeys, out);
        for (const Json::Value* member : out) EXPECT_TRUE(member->isNull());
    }
}

}  // namespace
