/*
 * Checks how a slot writes its count, and how the panel fills with locked slots when the save
 * turns to an event level. The second part changes the level type in the active storage, fires the
 * reload signal and compares the panel with the bonus manager.
 */
#include "ui/level/bonus/bonus_panel.h"

#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"
#include "tests/level/authoring/level_test.h"
#include "ui/level/bonus/bonus_panel_signals.h"

namespace Game {
namespace {

using namespace testing;

TEST(BonusPanelItemTest, CountsAboveNinetyNineShowAsNinetyNinePlus) {
    // The pairs 99 and 100 sit on either side of the limit, where the text changes from the number
    // to "99+".
    const std::pair<int, std::string> cases[] = {{0, "0"}, {7, "7"}, {99, "99"}, {100, "99+"}, {4000, "99+"}};
    for (const auto& [count, shown] : cases) {
        EXPECT_EQ(BonusPanelItem::FormatCount(count), shown);
    }
}

class BonusPanelTest : public Testing::LevelTest {
protected:
    BonusPanel& Panel() { return Get<BonusPanel>(); }
};

TEST_F(BonusPanelTest, AnEventLevelOffersEveryBonusLockedTillItsLevel) {
    PlayLevel(0);
    Step(2);
    EXPECT_TRUE(Panel().Items().empty());

    // Storing the type alone does not refill the panel; the reload signal after it does, so the
    // order matters.
    Get<ISaveManager>().GetActiveStorage().SetTypeLevel(ELevelType::Strike5);
    Bus().Fire(SaveReloadSignal{});
    const auto bonuses = Get<BonusManager>().GetBonuses();
    ASSERT_EQ(Panel().Items().size(), bonuses.size());
    // Guards the front() below, which needs at least one slot; the sizes have just been found
    // equal.
    ASSERT_FALSE(bonuses.empty());
    BonusPanelItem* item = Panel().Items().front();
    const BonusType type = item->Bonus()->Settings().Type;
    EXPECT_EQ(Panel().GetItem(type), item);
    EXPECT_EQ(item->GetState(), BonusPanelItemState::Locked);
    EXPECT_TRUE(item->Object().Find("Button/Lock")->IsActiveSelf());

    Bus().Fire(ToggleBonusSlotSignal{type, false});
    EXPECT_FALSE(item->Visible());
    Bus().Fire(ToggleBonusSlotSignal{type, true});
    EXPECT_TRUE(item->Visible());
}

}  // namespace
}  // namespace Game
