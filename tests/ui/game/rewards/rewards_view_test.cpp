/*
 * Drives the rewards view inside a small scene of its own: a scope with the item pool, a canvas
 * below it and the view built from its template. The tests hand reward lists to the view and then
 * read the result from the scene objects, by path, as a player would see it. Counts, icons,
 * arrows, the return of items to the pool and the lock on an arrow during a scroll are covered.
 */
#include "ui/game/rewards/rewards_view.h"

#include "engine/assets/templates/scene_loading.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/container/scope.h"
#include "engine/data/enum.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/rewards/chest_set.h"
#include "tests/app/game_test.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {

/// The pool that the window bindings give the rewards view.
class RewardItemPoolInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // The pool starts with two items and can hand out more, as the tests show three and six
        // rewards at once. Its items are created from the template under this installer's object.
        container.BindPool<InboxMessageRewardItem, Asset<Sprite>, std::string, SceneObject*>(
            Asset<Template>("kit/reward_item"), {.InitialSize = 2}, &Object());
    }
};

const ComponentType<RewardItemPoolInstaller> rewardItemPoolInstallerType;

namespace {

using namespace testing;
using Testing::GameTest;

class RewardsViewTest : public GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        // The order matters: the scope and its installer sit on the root before the view is built
        // beneath them, so the view finds its pool in an enclosing scope. The objects are made
        // dormant, which lets the hierarchy be put together first.
        const auto build = [](SceneObject* parent) -> SceneObject& {
            SceneObject& root = SceneObject::CreateDormant("Rewards", parent).AddComponent<Scope>().Object();
            root.AddComponent<RewardItemPoolInstaller>();
            SceneObject& screen = SceneObject::CreateDormant("Screen", &root).AddComponent<Engine::Canvas>().Object();
            BlueprintHandle(Asset<Template>("kit/rewards_view")).Build(&screen).SetName("Rewards");
            return root;
        };
        Root = &Scenes::Load("rewards", build).LoadedRoot->GetRoot();
        Step();
    }

    // The scene root and the built view are both named Rewards. The view component is on the inner
    // one, so the search goes through the descendants.
    RewardsView& View() const { return Root->FindDescendant("Rewards")->RequireComponent<RewardsView>(); }
    SceneObject& Named(std::string_view path) const { return *Root->Find("Screen/Rewards/" + std::string(path)); }

    // Reads the count texts in child order, so the expectations check the order of the rewards as
    // well as their wording.
    std::vector<std::string> Counts() const {
        std::vector<std::string> counts;
        for (SceneObject* item : Named("Strip/Items").GetChildren()) {
            counts.push_back(item->Find("Count")->RequireComponent<Engine::Text>().GetText());
        }
        return counts;
    }

    SceneObject* Root = nullptr;
};

TEST_F(RewardsViewTest, ShowsEachRewardWithItsCountAndScrollsOnlyBeyondTwo) {
    const std::vector<ChestRewardItem> two{{ChestSetItemType::Coin, 5}, {ChestSetItemType::SuperWorkerBooster, 3}};
    View().SetRewards(two);
    EXPECT_THAT(Counts(), ElementsAre("+5", "x3"));
    EXPECT_FALSE(Named("Left").IsActiveSelf());
    EXPECT_FALSE(Named("Strip").RequireComponent<ScrollView>().Horizontal);

    // A third reward is one more than fits without scrolling, so both arrows appear and the strip
    // starts to scroll. The counts differ by kind: unlimited lives of 30 read as minutes, a bonus
    // of 2 as x2 and a medal as +1.
    const std::vector<ChestRewardItem> three{
        {ChestSetItemType::LifeInfinity, 30}, {ChestSetItemType::AccelerationBonus, 2}, {ChestSetItemType::Medal, 1}};
    View().SetRewards(three);
    EXPECT_THAT(Counts(), ElementsAre("30m", "x2", "+1"));
    EXPECT_TRUE(Named("Left").IsActiveSelf());
    EXPECT_TRUE(Named("Right").IsActiveSelf());
    EXPECT_TRUE(Named("Strip").RequireComponent<ScrollView>().Horizontal);
    // The view has no sprite for a medal, so it logs one error but still shows the item with its
    // count.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("InboxMessageWindow: Unknown reward type Medal, can't find sprite")));
}

TEST_F(RewardsViewTest, EachRewardShowsTheIconOfItsKindInTheSetInPlayAndLivesCountAsGames) {
    const auto& boosters = Get<BoosterManager>();
    const auto& bonuses = Get<BonusManager>();
    // The expected icons cross over between managers: the acceleration bonus is compared with the
    // booster manager's picture, and the quick resources booster with the bonus manager's. Both
    // managers must therefore agree on the kind in play.
    const std::vector<std::pair<ChestSetItemType, Asset<Sprite>>> cases{
        {ChestSetItemType::Coin, Get<CoinManager>().CoinStackIcon()},
        {ChestSetItemType::LifeInfinity, Get<EnergyManager>().EnergyIcon()},
        {ChestSetItemType::AccelerationBonus,
         boosters.GetBriefingIcon(boosters.ConvertToABTestItem(BoosterType::Acceleration))},
        {ChestSetItemType::QuickResourcesBooster,
         bonuses.GetBriefingIcon(bonuses.ConvertToABTestItem(BonusType::QuickResources))},
        {ChestSetItemType::SuperWorkerBonus,
         boosters.GetBriefingIcon(boosters.ConvertToABTestItem(BoosterType::SuperWorker))},
    };
    for (const auto& [type, icon] : cases) {
        EXPECT_TRUE(icon) << EnumName(type);
        EXPECT_EQ(View().GetRewardIcon(type), icon) << EnumName(type);
    }
    // Lives are shown as the energy they are worth, so 2 lives read as a plus sign and twice the
    // energy of one game.
    EXPECT_EQ(View().GetRewardCountString(ChestSetItemType::LifeRestore, 2),
              "+" + std::to_string(2 * Get<EnergyManager>().EnergyPerGame()));
}

TEST_F(RewardsViewTest, AnEmptyListHidesTheStripAndClearingReturnsTheItems) {
    const std::vector<ChestRewardItem> one{{ChestSetItemType::Coin, 100}};
    View().SetRewards(one);
    // The empty list follows a filled one, so the strip has to be hidden again and not merely stay
    // hidden.
    View().SetRewards({});
    EXPECT_FALSE(Named("Strip").IsActiveSelf());

    View().ClearRewards();
    // Checked from both ends: no item is left under the strip, and the pool counts none as handed
    // out.
    EXPECT_THAT(Named("Strip/Items").GetChildren(), IsEmpty());
    EXPECT_EQ(Get<InboxMessageRewardItem::Pool>().GetActiveCount(), 0);
}

TEST_F(RewardsViewTest, AnArrowTakesNoSecondClickWhileTheStripScrolls) {
    const std::vector<ChestRewardItem> many(6, {ChestSetItemType::Coin, 10});
    View().SetRewards(many);
    // Lets the layout settle first, since the click point is read from the arrow's place on
    // screen.
    Step(2);
    auto& strip = Named("Strip").RequireComponent<ScrollView>();
    const Vector2 right = RectTransform::Of(Named("Right")).GetScreenRect().Center();

    InputQueue::Click(right);
    Step(2);
    EXPECT_FALSE(Named("Right").RequireComponent<UIButton2022>().Interactable());
    // Lands on the arrow while it is locked. If it were taken, the strip would move on by a second
    // step and miss the position expected below.
    InputQueue::Click(right);
    // Waits slightly longer than one scroll takes, so that the strip has come to rest and the
    // arrow is unlocked.
    StepSeconds(RewardsView::ArrowSeconds + 0.05);

    EXPECT_NEAR(strip.GetNormalizedPosition().X, RewardsView::ArrowStep, 0.01);
    EXPECT_TRUE(Named("Right").RequireComponent<UIButton2022>().Interactable());
}

}  // namespace
}  // namespace Game
