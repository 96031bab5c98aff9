/*
 * Checks the star counter against the save behind it, with a few installers loaded instead of the
 * whole project. Changes made through the manager reach the save and are announced with the
 * resulting count. Changes made in the save itself are seen once the manager reads it again.
 */
#include "level/stars/star_manager.h"

#include "level/stars/star_signals.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

struct StarManagerTest : Testing::GameTest {
    static StarManager& Load() {
        return LoadInstallers({"VersionManagerInstaller", "SaveManagerInstaller", "SaveNeighboursInstaller",
                               "StarManagerInstaller"})
            .Resolve<StarManager>();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    StarManager& Stars = Load();
};

TEST_F(StarManagerTest, CountsIntoTheSaveNeverBelowZeroAndMayPassTheMaximum) {
    const auto& updates = Record<StarsUpdatedSignal>();

    // 12 passes the maximum of 10 uncut, 12 - 5 gives 7, and 7 - 20 stops at 0.
    Stars.Increase(12);
    Stars.Decrease(5);
    Stars.Decrease(20);

    EXPECT_EQ(Stars.GetMaxCount(), 10);
    EXPECT_EQ(Storage().GetStarCount(), 0);
    EXPECT_THAT(updates, ElementsAre(Field(&StarsUpdatedSignal::Count, 12), Field(&StarsUpdatedSignal::Count, 7),
                                     Field(&StarsUpdatedSignal::Count, 0)));
}

TEST_F(StarManagerTest, ReadsTheSaveAgainAndRemembersWhatWasShown) {
    Storage().SetStarCount(4);
    // The write went past the manager, which compares with its old count until GetCount reads the
    // save.
    EXPECT_FALSE(Stars.HasCount(4));

    EXPECT_EQ(Stars.GetCount(), 4);
    EXPECT_TRUE(Stars.HasCount(4));
    EXPECT_EQ(Stars.GetAppearQueue(), 0);

    // The queue value follows the count only at a flush: 0 before, 4 after.
    Stars.FlushAppearQueue();
    EXPECT_EQ(Stars.GetAppearQueue(), 4);
}

}  // namespace
}  // namespace Game
