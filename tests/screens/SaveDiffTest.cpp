// The soak's report of a save that does not come back the same: the record
// and key that differ, not two whole documents.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/SaveDiff.h"

namespace {

TEST(SaveDiff, NamesTheFirstRecordAndKeyThatDiffer) {
    const std::string save =
        R"([{"DATA_ID":"PLAYER","GOLD":5},{"AGE":26,"DATA_ID":"FAMILY","FIRST_NAME":"Tom"}])"
        "\n";
    struct Case {
        std::string other;
        std::string says;
    };
    // Byte 21 is the space after the first comma, and byte 17 is the length of the cut text, where
    // the full one goes on. The case without AGE shows that a missing key reads as null.
    const Case cases[] = {
        {save, ""},
        {R"([{"DATA_ID":"PLAYER","GOLD":5},{"AGE":27,"DATA_ID":"FAMILY","FIRST_NAME":"Tom"}])"
         "\n",
         "record 1 (FAMILY), key AGE: 26 vs 27"},
        {R"([{"DATA_ID":"PLAYER","GOLD":5},{"DATA_ID":"FAMILY","FIRST_NAME":"Tom"}])"
         "\n",
         "record 1 (FAMILY), key AGE: 26 vs null"},
        {R"([{"DATA_ID":"PLAYER","GOLD":5}])"
         "\n",
         "2 records vs 1; the first without a partner, record 1: "},
        {R"([{"DATA_ID":"PLAYER", "GOLD":5},{"AGE":26,"DATA_ID":"FAMILY","FIRST_NAME":"Tom"}])"
         "\n",
         "the same records written differently, from byte 21"},
        {"[{\"DATA_ID\":\"PLAY", "not two lists of records; they differ at byte 17"},
    };
    for (const Case& c : cases) {
        const std::string said = soak::FirstDifference(save, c.other);
        // Just the start is compared, so a case may leave out the tail of a long report.
        EXPECT_EQ(said.substr(0, c.says.size()), c.says) << said;
        // An empty start matches any report, so the equal texts need this check of their own.
        EXPECT_EQ(said.empty(), c.says.empty()) << said;
    }
}

}  // namespace
