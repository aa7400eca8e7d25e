// Every screen in every language, with a small and a large family: each text
// is drawn whole, inside the screen and its panel, clear of the other texts
// and of the images over it, and readable (see LookCheck). Run it alone with
// --gtest_filter='*ScreenLayout*'; BRENVALE_LAYOUT_SHOTS=<folder> also saves
// each screen as <folder>/<screen>-<lang>-<family>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/Fonts.h"
#include "tests/screens/LookCheck.h"
#include "tests/screens/LookLanguages.h"
#include "tests/screens/layout/LayoutScreens.h"
#include "tests/screens/layout/LayoutStage.h"
#include "ui/SceneManager.h"

namespace layout {
namespace {

using Case = std::tuple<std::size_t, looktest::Language, Family>;

class ScreenLayoutTest : public LayoutStage, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        engine::Fonts::instance().setLanguage("en");
        LayoutStage::TearDown();
    }
};

const char* FamilyName(Family family) {
    return family == Family::Large ? "large" : "small";
}

TEST_P(ScreenLayoutTest, TextsFitAndStayClear) {
    const auto& [row, language, family] = GetParam();
    const LayoutScreen& screen = LayoutScreens()[row];
    build(language, family);
    screen.open(*this);
    const std::string where = std::string(screen.name) + " (" + language.code + ", " + FamilyName(family) + ")";
    if (const char* folder = std::getenv("BRENVALE_LAYOUT_SHOTS"))
        shot(std::string(folder) + "/" + screen.name + "-" + language.code + "-" + FamilyName(family) + ".png");

    for (const std::string& fault : looktest::LayoutFaults(lookedAt())) ADD_FAILURE() << where << ": " << fault;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const auto& [row, language, family] = info.param;
    return std::string(LayoutScreens()[row].name) + "_" + language.code + "_" + FamilyName(family);
}

std::vector<std::size_t> AllRows() {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < LayoutScreens().size(); ++i) rows.push_back(i);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(AllRows()), ::testing::ValuesIn(looktest::kLanguages),
                                            ::testing::Values(Family::Small, Family::Large)),
                         CaseName);

// A screen added to the router without a row would go unchecked.
TEST(ScreenLayoutRows, EveryScreenOfTheRouterHasARow) {
    std::set<int> covered;
    for (const LayoutScreen& screen : LayoutScreens()) covered.insert(screen.scene);
    for (int id = 0; id < SceneManager::SCENE_COUNT; ++id)
        if (id != SceneManager::SCENE_NONE) {
            EXPECT_TRUE(covered.count(id)) << "scene " << id << " has no row";
        }
}

}  // namespace
}  // namespace layout
