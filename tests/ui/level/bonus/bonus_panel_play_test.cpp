/*
 * Plays the bonuses of the first level through real pointer input and checks the effect in the
 * world as well as on the slot. OfferEveryBonus must run before a slot is clicked, since it
 * unlocks the bonuses, makes the panel reload and reveals the slots. Click then finds a slot on
 * the screen and feeds the input queue, and the tests read the outcome from the bonus manager, the
 * workers, the stock and the scene. Two tests use the reworked set that a new player has, and one
 * switches to the other set first.
 */
#include <gmock/gmock.h>

#include "core/localization/localization_system.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "map/resources/i_resource_manager.h"
#include "map/workers/i_worker_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_settings.h"
#include "meta/bonuses/fireworks_strike_handler.h"
#include "save/save_signals.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/bonus/bonus_panel_signals.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/panels/service_panel.h"
#include "workers/worker.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {
namespace {

using namespace testing;

/// Each bonus of the panel used on the first level by a click on its slot, as a player does once a tutorial has
/// shown the slot on the level that unlocks it.
class BonusPanelPlayTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    /// Unlocks every bonus of the active set on this level and reveals its slot.
    void OfferEveryBonus() {
        // The unlock levels have to change before the reload signal, because the slots are set up
        // from them when the save is reloaded. The slots exist only after that signal, so the
        // toggles come last.
        for (const auto& balance : Get<BonusManager>().GetBalanceSettings()) {
            balance->UnlockLevel = 0;
        }
        Bus().Fire(SaveReloadSignal{});
        for (BonusPanelItem* item : Get<BonusPanel>().Items()) {
            Bus().Fire(ToggleBonusSlotSignal{item->Bonus()->Settings().Type, true});
        }
        Step();
    }

    // Throws rather than returning null, so a bonus that the panel lacks ends the test with a
    // message instead of a crash in the caller.
    BonusPanelItem& Slot(BonusType type) {
        BonusPanelItem* item = Get<BonusPanel>().GetItem(type);
        if (item == nullptr) {
            throw std::logic_error("The panel has no slot for the bonus");
        }
        return *item;
    }

    // The pointer is moved a frame ahead of the click, so the slot is already under it when the
    // press arrives. The two steps afterwards let the click be handled before the caller checks
    // anything.
    void Click(BonusType type) {
        const Engine::Vector2 centre = Engine::RectTransform::Of(Slot(type).Object()).GetScreenRect().Center();
        Engine::InputQueue::MoveMouse(centre);
        Step();
        Engine::InputQueue::Click(centre);
        Step(2);
    }

    std::string CountText(BonusType type) {
        return Slot(type).Object().Find("Count/Text")->GetComponent<Engine::Text>()->GetText();
    }

    // Other worker types are dropped, so the factor counts can be compared with the number of
    // plain workers.
    static std::vector<IWorker*> Workers() {
        std::vector<IWorker*> workers = Get<IWorkerManager>().GetAllWorkersOnAllSubLevel();
        std::erase_if(workers, [](const IWorker* worker) { return worker->GetWorkerType() != EWorkerType::Worker; });
        return workers;
    }

    // Adds up the entries with this id over the plain workers. With one entry on each of three
    // workers the sum is 3, equal to the size of Workers(); an entry that stacked or was left
    // behind would change the sum.
    static int CountFactors(std::string_view id) {
        int count = 0;
        for (const IWorker* worker : Workers()) {
            count +=
                static_cast<int>(std::ranges::count(worker->GetAllSpeedMultipliers(), id, &WorkerSpeedMultiplier::id));
        }
        return count;
    }
};

TEST_F(BonusPanelPlayTest, ANewPlayerSpeedsTheWorkersUpAndMakesThemSuperByClicks) {
    BonusManager& bonuses = Get<BonusManager>();
    ASSERT_TRUE(bonuses.IsBoostersRework()) << "every new player has the reworked bonuses";
    OfferEveryBonus();
    ASSERT_THAT(Get<BonusPanel>().Items(), SizeIs(2));
    ASSERT_FALSE(Workers().empty());
    const int accelerations = bonuses.GetBonusCount(BonusType::Acceleration);
    ASSERT_EQ(Slot(BonusType::Acceleration).GetState(), BonusPanelItemState::Ready);

    Click(BonusType::Acceleration);
    StepSeconds(2);
    const Testing::Screenshot shot("bonus_panel_acceleration_running");
    EXPECT_EQ(Slot(BonusType::Acceleration).GetState(), BonusPanelItemState::Active);
    EXPECT_EQ(bonuses.GetBonusCount(BonusType::Acceleration), accelerations - 1);
    EXPECT_EQ(CountFactors(WorkerSpeedMultiplierIds::BonusAcceleration), static_cast<int>(Workers().size()));
    // The same text shows the seconds left while the bonus runs and the number owned otherwise.
    // Two seconds have been played, so a bonus of 30 seconds would show 28 here.
    const int time = static_cast<int>(bonuses.GetBonus(BonusType::Acceleration)->BalanceSettings().Time);
    EXPECT_EQ(CountText(BonusType::Acceleration), std::to_string(time - 2)) << "the slot counts the seconds left";
    EXPECT_TRUE(Slot(BonusType::Acceleration).Object().Find("Button/Timer")->IsActiveSelf());

    Click(BonusType::SuperWorker);
    EXPECT_EQ(CountFactors(WorkerSpeedMultiplierIds::BonusSuperWorker), static_cast<int>(Workers().size()));
    for (const IWorker* worker : Workers()) {
        EXPECT_THAT(worker->GetSkinName(), HasSubstr("+exo")) << "the home dresses its workers in steam suits";
    }

    // Waiting for the longer of the two times ends both bonuses: with 30 and 20 seconds the wait
    // is 30. Acceleration has also run for two seconds already, which makes up for the fraction
    // cut from its time.
    const float superTime = bonuses.GetBonus(BonusType::SuperWorker)->BalanceSettings().Time;
    StepSeconds(std::max(static_cast<float>(time), superTime));
    EXPECT_EQ(Slot(BonusType::Acceleration).GetState(), BonusPanelItemState::Ready);
    EXPECT_EQ(CountText(BonusType::Acceleration), std::to_string(accelerations - 1));
    EXPECT_EQ(CountFactors(WorkerSpeedMultiplierIds::BonusAcceleration), 0);
    EXPECT_EQ(CountFactors(WorkerSpeedMultiplierIds::BonusSuperWorker), 0);
    for (const IWorker* worker : Workers()) {
        EXPECT_THAT(worker->GetSkinName(), Not(HasSubstr("+exo")));
    }

    // No step follows this call, so the slots have to be in their hidden place as soon as it
    // returns.
    Get<UIGameCanvas>().ToggleUI(false, false);
    EXPECT_FALSE(Get<BonusPanel>().IsVisible()) << "the slots slide out with the strip";
    EXPECT_FALSE(Get<ServicePanel>().IsVisible());
    const Rect screen = Get<UIGameCanvas>().Rectangle().GetWorldRect();
    for (BonusPanelItem* item : Get<BonusPanel>().Items()) {
        // World Y grows upwards here: a slot is out of sight once its top edge is at or below the
        // bottom edge of the canvas.
        EXPECT_LE(RectTransform::Of(item->Object()).GetWorldRect().Max.Y, screen.Min.Y)
            << "out of sight, as under the win";
    }
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(BonusPanelPlayTest, ThePanelFitsTheScreenAtEveryShapeInEachLanguage) {
    OfferEveryBonus();
    // Leaves one slot running with its timer, so the pictures show a running slot next to an idle
    // one.
    Click(BonusType::Acceleration);
    ForEachShapeAndLanguage("bonus_panel", [&](int width, int height) {
        for (BonusPanelItem* item : Get<BonusPanel>().Items()) {
            const Rect slot = Engine::RectTransform::Of(item->Object()).GetScreenRect();
            EXPECT_GE(slot.Min.X, 0) << width << "x" << height;
            EXPECT_LE(slot.Max.Y, static_cast<float>(height)) << width << "x" << height;
        }
    });
}

TEST_F(BonusPanelPlayTest, TheOtherSetDropsResourcesAndClearsTheStumpWithFireworks) {
    BonusManager& bonuses = Get<BonusManager>();
    // The callback must be replaced before the state is loaded again, as the load picks the set of
    // bonuses by it, and both must come before the slots are offered.
    bonuses.SetIsBoostersReworkCallback([] { return false; });
    bonuses.LoadLastState();
    OfferEveryBonus();
    ASSERT_THAT(Get<BonusPanel>().Items(), SizeIs(2));
    IResourceManager& stock = Get<IResourceManager>();
    const int food = stock.GetResourceCount(EResourceType::Food);
    const int wood = stock.GetResourceCount(EResourceType::Wood);

    Click(BonusType::QuickResources);
    // The stock fills when the crate has landed.
    StepSeconds(1.3);
    EXPECT_EQ(stock.GetResourceCount(EResourceType::Food), food + 5);
    EXPECT_EQ(stock.GetResourceCount(EResourceType::Wood), wood + 5);

    ASSERT_EQ(Slot(BonusType::FireworksStrikeBonus).GetState(), BonusPanelItemState::Ready)
        << "the stump across the lane is a target";
    // Read before the click, because the bonus is already paid for when the aim starts, not when
    // the rockets land.
    const int fireworks = bonuses.GetBonusCount(BonusType::FireworksStrikeBonus);
    Click(BonusType::FireworksStrikeBonus);
    EXPECT_EQ(Get<FireworksStrikeHandler>().GetState(), FireworksStrikeHandler::EBonusState::Aim);
    EXPECT_EQ(bonuses.GetBonusCount(BonusType::FireworksStrikeBonus), fireworks - 1);
    StepSeconds(2);
    const Testing::Screenshot shot("bonus_panel_fireworks_hit");
    EXPECT_FALSE(Get<FireworksStrikeHandler>().IsAimFirework()) << "every rocket has landed";
    EXPECT_FALSE(bonuses.GetBonus(BonusType::FireworksStrikeBonus)->IsActive());
    const Engine::SceneObject* stump = Level().Find("Objects/stump");
    // A cleared object may be missing from the level, marked as destroyed or merely switched off,
    // and each of these counts. The null test has to stay first, since the other two read through
    // the pointer.
    EXPECT_TRUE(stump == nullptr || stump->IsDestroyed() || !stump->IsActiveInHierarchy())
        << "the rocket cleared the stump";
    EXPECT_EQ(Slot(BonusType::FireworksStrikeBonus).GetState(), BonusPanelItemState::Locked)
        << "nothing is left to strike";
}

}  // namespace
}  // namespace Game
