/*
 * Checks when old level packs may be cleared, by writing events straight into the save and asking
 * the cleaner: an active strike-five event forbids it, while a planned one or an active collect
 * event does not.
 */
#include "content/packs/old_level_packs_cleaner.h"

#include <gmock/gmock.h>

#include "meta/events/event_collect_item_on_level.h"
#include "meta/events/event_strike_five.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

class OldLevelPacksCleanerTest : public Testing::GameTest {
protected:
    void SetUp() override { LoadProject(); }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
};

TEST_F(OldLevelPacksCleanerTest, AnActiveEventWithLevelsKeepsThePacksAndACollectEventDoesNot) {
    auto keys = std::make_shared<EventCollectItemOnLevel>();
    keys->EventType = EEventType::CollectItemOnLevel;
    keys->EventState = EEventState::Active;
    auto run = std::make_shared<EventStrikeFive>();
    run->EventType = EEventType::StrikeFive;
    Storage().SetRunningEvent({keys, run});
    EXPECT_TRUE(OldLevelPacksCleaner::ShouldClear(&Storage(), EPackType::Simple)) << "the run is only planned";

    run->EventState = EEventState::Active;
    // The collect event is active in both halves, so only the state of the run changes the answer.
    // The list is stored again after that change.
    Storage().SetRunningEvent({keys, run});
    EXPECT_FALSE(OldLevelPacksCleaner::ShouldClear(&Storage(), EPackType::Simple));
}

}  // namespace
}  // namespace Game
