/*
 * Checks when and in which order the icon locator answers its callbacks, over packs from a test
 * server. Requests for atlas pictures made before the atlas has loaded wait their turn; once it is
 * there, new ones are answered within the call itself. Each callback made by Answer adds one entry
 * to Answers, so the tests read both the order and the moment from that list.
 */
#include "content/icons/ui_icon_locator_addressable.h"

#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/resource_type.h"
#include "meta/bonuses/bonus.h"
#include "meta/boosters/booster.h"
#include "tests/content/packs/pack_server_test.h"

namespace Game {
namespace {

using namespace testing;

class UIIconLocatorAddressableTest : public Testing::PackServerTest {
protected:
    void SetUp() override { Start(true, {"ContentLookupInstaller"}); }

    /// Collects the key of each answer, "none" for no sprite.
    IUIIconLocator::Callback Answer() {
        return [this](const Asset<Sprite>& sprite) { Answers.push_back(sprite ? sprite.GetKey() : "none"); };
    }

    static IUIIconLocator& Locator() { return Get<IUIIconLocator>(); }

    std::vector<std::string> Answers;
};

TEST_F(UIIconLocatorAddressableTest, RequestsBeforeTheAtlasAreAnsweredInTheirOrderOnceItHasLoaded) {
    Locator().GetResourceIconAsync(EResourceType::Wood, Answer());
    Locator().GetFlyingResourceIconAsync(EResourceType::Wood, 3, Answer());
    Locator().GetFlyingResourceGoldIconAsync(EResourceType::Wood, 3, Answer());
    Locator().GetIconToStringAsync("Food", Answer());
    EXPECT_THAT(Answers, IsEmpty());
    // Waits for the first answer only, while the check after it wants four, so the waiting
    // requests have to be answered in one frame.
    ASSERT_TRUE(StepUntil([&] { return !Answers.empty(); }, 5));

    EXPECT_THAT(Answers,
                ElementsAre("ResourcesUI/Wood", "ResourcesUI/Wood3", "ResourcesUI/WoodGold3", "ResourcesUI/Food"));
    // No step follows, so the fifth answer must come before the call returns.
    Locator().GetGoalIconAsync("Food", Answer());
    EXPECT_THAT(Answers, SizeIs(5));
    EXPECT_EQ(Answers.back(), "ResourcesUI/Food");
}

TEST_F(UIIconLocatorAddressableTest, AnIconThatTheAtlasLacksIsAnsweredWithNoSpriteEachTime) {
    Locator().GetResourceTapIconAsync(EResourceType::Wood, Answer());
    ASSERT_TRUE(StepUntil([&] { return !Answers.empty(); }, 5));
    // The atlas is loaded by now, so these three are answered without a step; a missing picture
    // gives an empty sprite again, not silence.
    Locator().GetResourceTapIconAsync(EResourceType::Wood, Answer());
    Locator().GetResourceIconMiniAsync(EResourceType::Bone, Answer());
    Locator().GetWorkerIconAsync(EWorkerType::Witch, Answer());

    EXPECT_THAT(Answers, ElementsAre("none", "none", "none", "none"));
}

TEST_F(UIIconLocatorAddressableTest, ABoosterIsAnsweredAtOnceWithNoSpriteAndABonusInTurnOnceTheAtlasHasLoaded) {
    const Booster booster({}, std::make_shared<BoosterBalanceSettings>());
    const Bonus bonus({0, BonusType::QuickResources, BonusState::Disable}, std::make_shared<BonusBalanceSettings>());
    Locator().GetBoosterIconAsync(booster, "Big", Answer());
    EXPECT_THAT(Answers, ElementsAre("none"));

    // The bonus waits for the atlas, which has no bonus pictures; the request after it is answered after it.
    Locator().GetBonusIconAsync(bonus, "", Answer());
    Locator().GetIconToStringAsync("Food", Answer());
    EXPECT_THAT(Answers, SizeIs(1));
    // Two more answers on top of the booster's: the bonus's, again none, then the food icon's.
    ASSERT_TRUE(StepUntil([&] { return Answers.size() == 3; }, 5));
    EXPECT_THAT(Answers, ElementsAre("none", "none", "ResourcesUI/Food"));
}

}  // namespace
}  // namespace Game
