// The family's history: kept bounded with its totals, read back from saves
// old and new, and safe against records from anywhere.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "model/Chronicle.h"
#include "model/SaveFormat.h"
#include "tests/model/ModelFixture.h"

namespace modeltest {
namespace {

using ChronicleTest = GameFixture;

// The name repeats the year, so a surviving entry shows which year it came from: year 3 gives
// "n3". Fields not set here keep the defaults of Entry.
Chronicle::Entry entry(Chronicle::Kind kind, int generation, int year) {
    Chronicle::Entry e;
    e.kind = kind;
    e.generation = generation;
    e.year = year;
    e.name = "n" + std::to_string(year);
    return e;
}

TEST(ChronicleBound, KeepsTheNewestAndCountsWhatIsDropped) {
    Chronicle chronicle;
    chronicle.Open(0, "First", 0);
    chronicle.Open(1, "Second", 50);
    // Thirty births a year fill years 0 to 49, and the 600 entries after them fill years 50 to 69.
    // That makes 2100, 100 over the bound. Losing the 100 oldest takes years 0 to 2 whole (90
    // entries) and ten of year 3, which is why "n3" comes first afterwards.
    for (int i = 0; i < 1500; ++i) chronicle.Add(entry(Chronicle::BIRTH, 0, i / 30));
    for (int i = 0; i < 600; ++i)
        chronicle.Add(entry(i % 2 ? Chronicle::GIRLFRIEND : Chronicle::BIRTH, 1, 50 + i / 30));
    ASSERT_EQ(Chronicle::kMaxEntries, chronicle.Entries().size());
    // The 100 oldest went, all of the first generation; every total still counts them.
    EXPECT_EQ("n3", chronicle.Entries().front().name);
    const Chronicle::Generation* first = chronicle.Find(0);
    const Chronicle::Generation* second = chronicle.Find(1);
    ASSERT_TRUE(first && second);
    // A drop is charged to the generation the entry belonged to, not to the one being added to.
    // Adding entries of generation 1 pushed these out, yet its own dropped count stays 0.
    EXPECT_EQ(100, first->dropped);
    EXPECT_EQ(1500, first->Count(Chronicle::BIRTH));
    EXPECT_EQ(0, second->dropped);
    EXPECT_EQ(300, second->Count(Chronicle::GIRLFRIEND));
    // No call closes the generation here: its last year follows the entries added, and the last
    // one has year 50 + 599 / 30 = 69.
    EXPECT_EQ(69, second->lastYear);
    EXPECT_EQ(nullptr, chronicle.Find(2));
}

// Every save written before the history existed has none: it loads, and a
// save writes no history until something is remembered.
// The same seed names the same story on every machine (an arm64 build once
// drew the two halves in the other order).
TEST(ChronicleStory, TheNameFollowsTheSeedsDrawsInOrder) {
    // The draws are taken in separate statements because C++ leaves the order of evaluating
    // function arguments open. Two lrand48() calls inside one argument list could swap the halves
    // from one compiler to another.
    srand48(11);
    const long first = lrand48();
    const long second = lrand48();
    char expected[24];
    // The second draw makes the left half. A draw is below 2^31 and so fits eight hex digits,
    // giving 16 characters plus the terminator.
    std::snprintf(expected, sizeof expected, "%08lx%08lx", static_cast<unsigned long>(second),
                  static_cast<unsigned long>(first));
    // Seeding again rewinds the generator, so NewStory() meets the same two draws.
    srand48(11);
    Chronicle chronicle;
    chronicle.NewStory();
    EXPECT_EQ(chronicle.Story(), expected);
}

TEST_F(ChronicleTest, OlderSavesLoadWithoutAHistory) {
    Human* head = NewGameWithHead();
    head->SetJob(std::string("JOB_CLERK"));
    game()->ForceSave();
    const std::string ours = readFile(dataPath("save.json"));
    const std::string format =
        R"(,{"DATA_ID":"FORMAT","VERSION":)" + std::to_string(saveformat::kVersion) + "}";
    // Both checks guard the cases below: without the exact format record the replacement would
    // have nothing to find, and a history already in the file would make the test pointless.
    ASSERT_NE(std::string::npos, ours.find(format));
    ASSERT_EQ(std::string::npos, ours.find("CHRONICLE"));
    const struct {
        const char* what;
        std::string formatRecord;
    } cases[] = {{"version 0", ""}, {"version 1", R"(,{"DATA_ID":"FORMAT","VERSION":1})"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string old = ours;
        // An empty replacement removes the record altogether, which stands for version 0; the
        // other case puts version 1 in its place.
        old.replace(old.find(format), format.size(), c.formatRecord);
        writeData("save.json", old);
        // A fresh game makes sure that what is checked next came from the file and not from
        // memory.
        GameState::getInstance()->CreateGame();
        game()->Load();
        EXPECT_EQ("FamilyHead", game()->GetMe()->GetName());
        EXPECT_TRUE(game()->GetChronicle().Entries().empty());
        game()->ForceSave();
        // Loading an old save and writing it again must give the current format byte for byte,
        // with the format record back and still no history.
        EXPECT_EQ(ours, readFile(dataPath("save.json")));

        game()->AddPlayerGold(500);
        game()->Remember(Chronicle::GIRLFRIEND, "Mina");
        // Nothing opened a generation explicitly, so remembering an event has to provide
        // generation 0 with the head's name. The best gold is the starting 1000 plus the 500 just
        // added.
        const Chronicle::Generation* now = game()->GetChronicle().Find(0);
        ASSERT_NE(nullptr, now);
        EXPECT_EQ("FamilyHead", Chronicle::Shown(now->head));
        EXPECT_EQ(1500, now->bestGold);
        game()->ForceSave();
        GameState::getInstance()->CreateGame();
        game()->Load();
        EXPECT_EQ(1u, game()->GetChronicle().Entries().size());
    }
}

TEST_F(ChronicleTest, HostileRecordsAreReadInRange) {
    NewGameWithHead();
    game()->ForceSave();
    std::string text = readFile(dataPath("save.json"));
    // Taking off the closing bracket reopens the array for more records; the last string appended
    // below closes it again.
    text.erase(text.size() - 2);  // "]\n"
    text += R"(,{"DATA_ID":"STORY","ID":["x"]})"
            R"(,{"DATA_ID":"LINEAGE","GENERATION":-3,"FIRST_YEAR":9,"LAST_YEAR":2,"COUNTS":[1e30,-4,"x"],)"
            R"("BEST_GOLD":1e99,"END":"SOMEWHERE","HEAD":"\u00ffname"})"
            R"(,{"DATA_ID":"CHRONICLE","KIND":"NO_SUCH_KIND","NAME":"ghost"})"
            R"(,{"DATA_ID":"CHRONICLE","KIND":7,"NAME":"ghost"})"
            R"(,{"DATA_ID":"CHRONICLE","KIND":"DEATH","YEAR":-5,"GENERATION":1e12,"VALUE":"many",)"
            R"("NAME":"0123456789012345678901234567890123456789012345678901234567890123456789","ID":{}}])"
            "\n";
    writeData("save.json", text);
    GameState::getInstance()->CreateGame();
    game()->Load();
    const Chronicle& chronicle = game()->GetChronicle();
    EXPECT_EQ("", chronicle.Story());
    ASSERT_EQ(1u, chronicle.Generations().size());
    const Chronicle::Generation& g = chronicle.Generations()[0];
    EXPECT_EQ(0, g.generation);
    // LAST_YEAR 2 lies before FIRST_YEAR 9 and is raised to it, so a generation cannot have a
    // negative length.
    EXPECT_EQ(9, g.lastYear);  // never before its first
    // Numbers out of range go to the nearest end: 1e30 becomes the maximum and -4 becomes 0.
    EXPECT_EQ(GameData::kSaveCountMax, g.counts[0]);
    EXPECT_EQ(0, g.counts[1]);
    EXPECT_EQ(GameData::kGoldMax, g.bestGold);
    EXPECT_EQ(Chronicle::END_NONE, g.end);
    ASSERT_EQ(1u, chronicle.Entries().size());  // the unknown kinds are skipped
    const Chronicle::Entry& e = chronicle.Entries()[0];
    EXPECT_EQ(Chronicle::DEATH, e.kind);
    EXPECT_EQ(0, e.year);
    EXPECT_EQ(GameData::kSaveCountMax, e.generation);
    // Text of the wrong length or type does not cost the record: the long name is cut to 64 bytes,
    // the object given as ID reads as empty and the word given as VALUE reads as 0.
    EXPECT_EQ(64u, e.name.size());
    EXPECT_EQ("", e.id);
    EXPECT_EQ(0, e.value);
}

TEST_F(ChronicleTest, AHandoverClosesOneGenerationAndOpensTheNext) {
    Human* head = NewGameWithHead();
    Human* son = AddMember(Human::TYPE_SON, 24);
    son->SetFirstName("Heir");
    son->SetLastName("Family");
    // The founding is remembered in year 0, so the first generation starts there and the 30 years
    // that follow are its whole length.
    game()->Remember(Chronicle::FOUNDED, head->GetName());
    for (int i = 0; i < 30; ++i) game()->IncreaseYears();
    game()->Succeed(son);
    const Chronicle& chronicle = game()->GetChronicle();
    ASSERT_EQ(2u, chronicle.Generations().size());
    EXPECT_EQ(Chronicle::END_HANDOVER, chronicle.Generations()[0].end);
    EXPECT_EQ(30, chronicle.Generations()[0].Years());
    EXPECT_EQ("FamilyHeir", Chronicle::Shown(chronicle.Generations()[1].head));
    // The next generation starts in the very year the last one closed, leaving no gap between
    // them.
    EXPECT_EQ(30, chronicle.Generations()[1].firstYear);
    EXPECT_EQ(Chronicle::HANDOVER, chronicle.Entries().back().kind);
    EXPECT_EQ("FamilyHeir", Chronicle::Shown(chronicle.Entries().back().other));

    game()->EndStory(Chronicle::END_SPACE);
    game()->EndStory(Chronicle::END_DEATH);  // a story ends once
    EXPECT_EQ(Chronicle::END_SPACE, game()->GetStoryEnd());
    EXPECT_EQ(Chronicle::END_SPACE, chronicle.Generations()[1].end);
    // The end is an entry too, with the name of the end as its id. It is still the last entry, so
    // the second EndStory() added nothing.
    EXPECT_EQ("SPACE", chronicle.Entries().back().id);
}

// Names are kept as family and given name apart, so a change of language
// puts them in its own order; text that is no kept name shows as it is.
TEST_F(ChronicleTest, KeptNamesFollowTheLanguageShown) {
    Human* head = NewGameWithHead();
    // The name is taken once, before the language changes, so the loop shows one stored text put
    // in order at display time.
    const std::string kept = Chronicle::NameOf(head);
    const struct {
        GameSetting::Language language;
        const char* shown;
    } cases[] = {{GameSetting::LANGUAGE_KOREAN, "FamilyHead"},
                 {GameSetting::LANGUAGE_ENGLISH, "Head Family"},
                 {GameSetting::LANGUAGE_JAPANESE, "FamilyHead"}};
    for (const auto& c : cases) {
        GameSetting::getInstance()->SetLanguage(c.language);
        EXPECT_EQ(c.shown, Chronicle::Shown(kept)) << c.shown;
    }
    // The setting is a shared instance that outlives this loop, so the language is put back before
    // the checks that follow.
    GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_KOREAN);
    EXPECT_EQ("Mina", Chronicle::Shown("Mina"));
    EXPECT_EQ("", Chronicle::NameOf(nullptr));
    // Each part is cut like a person's name when it is read back.
    const std::string longPart(100, 'x');
    // The byte 0x1f separates the two parts. Each part is cut by itself, so the separator survives
    // and adds the one byte to the two maximum lengths.
    EXPECT_EQ(2 * Human::kNameMaxBytes + 1, Chronicle::ReadName(longPart + '\x1f' + longPart).size());
}

}  // namespace
}  // namespace modeltest
