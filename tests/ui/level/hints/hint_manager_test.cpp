/*
 * Checks the rotation of the numbered loading tips against a small container that holds the
 * localization system, its change signal and the hint manager, with no level loaded. TipsIn writes
 * values that name their own language and number, so an expected "en 4" tells both which asset
 * answered and which key was read. Load must run first, as it fills and starts the container; Next
 * then draws tips in a row from the manager that Load returns.
 */
#include "ui/level/hints/hint_manager.h"

#include <gmock/gmock.h>

#include "core/localization/localization_system.h"
#include "engine/container/di_container.h"
#include "engine/data/format.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

/// The loading tips of a language that has the numbered keys given, in their plain or their "_android" form.
LocalizationAssetParams TipsIn(std::string code, const std::vector<std::pair<int, std::string>>& tips) {
    auto asset = std::make_shared<LocalizationAsset>();
    asset->Id = std::move(code);
    for (const auto& [number, suffix] : tips) {
        asset->Keys.push_back(Format("ui.window.loadinglevel.hint{0}{1}", number, suffix));
        asset->Values.push_back(Format("{0} {1}", asset->Id, number));
    }
    return {.Asset = Asset<LocalizationAsset>(std::move(asset)), .DefaultSize = 30};
}

class HintManagerTest : public Testing::GameTest {
protected:
    HintManager& Load(std::vector<LocalizationAssetParams> languages) {
        // The span bound below views this member, so the languages have to be stored here before
        // the binding is made.
        _languages = std::move(languages);
        _container.DeclareSignal<LocalizationChangedSignal>();
        _container.Bind<LocalizationSystem>(std::span<const LocalizationAssetParams>(_languages), ELanguage::EN);
        _container.Bind<HintManager>();
        _container.Build();
        _container.Initialize();
        _container.Resolve<LocalizationSystem>().SelectAsset(ELanguage::EN);
        return _container.Resolve<HintManager>();
    }

    std::vector<std::string> Next(HintManager& hints, int count) {
        std::vector<std::string> given;
        for (int request = 0; request < count; ++request) {
            given.push_back(hints.GetNextHint());
        }
        return given;
    }

    // Declared before the container and so destroyed after it, because the container is handed a
    // span over this vector and not a copy.
    std::vector<LocalizationAssetParams> _languages;
    DiContainer _container;
};

TEST_F(HintManagerTest, GivesTheNumberedTipsInTurnUpToTheFirstGapAndAlwaysPassesOverTheFifth) {
    HintManager& hints = Load({TipsIn("en", {{1, ""}, {2, "_android"}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {8, ""}})});
    // The gap at 7 ends the list, so "en 8" does not come up and the sixth request wraps to "en
    // 1".
    EXPECT_THAT(Next(hints, 6), ElementsAre("en 1", "en 2", "en 3", "en 4", "en 6", "en 1"));
}

TEST_F(HintManagerTest, ALanguageChangeReloadsTheTipsAndGoesOnFromTheSamePlace) {
    HintManager& hints = Load({TipsIn("en", {{1, ""}, {2, ""}, {3, ""}}), TipsIn("ru", {{1, ""}, {2, ""}, {4, ""}})});
    EXPECT_THAT(Next(hints, 1), ElementsAre("en 1"));
    _container.Resolve<LocalizationSystem>().SelectAsset(ELanguage::RU);
    // One tip was given before the change, so the second comes next; the missing 3 cuts off "ru
    // 4", and the list of two wraps.
    EXPECT_THAT(Next(hints, 3), ElementsAre("ru 2", "ru 1", "ru 2"));
}

TEST_F(HintManagerTest, WithoutTipsEveryRequestGetsTheEmptyText) {
    // Tips 2 and 3 exist, but the count stops at the missing 1, which leaves the list empty.
    HintManager& hints = Load({TipsIn("en", {{2, ""}, {3, ""}})});
    EXPECT_THAT(Next(hints, 2), ElementsAre("", ""));
}

}  // namespace
}  // namespace Game
