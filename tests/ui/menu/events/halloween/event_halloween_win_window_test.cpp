/*
 * Checks which chest items the win window pays for a given progress and verdict, without opening
 * the window. The builders make one container for the reward and a second whose counts are a
 * thousand higher, so a count in the result tells both the container and the set it came from.
 */
#include "ui/menu/events/halloween/event_halloween_win_window.h"

#include <gmock/gmock.h>

#include "meta/rewards/chest_set.h"

namespace Game {
namespace {

using namespace testing;

ChestSet Coins(int count) {
    return {.ChestItems = {{.Count = count, .ItemType = ChestSetItemType::Coin}}};
}

EventConsolationChestSet Consolation(int maxItemCount, int coins) {
    EventConsolationChestSet set;
    set.MaxItemCount = maxItemCount;
    set.ChestItems = Coins(coins).ChestItems;
    return set;
}

/// Its sets pay 1 and 2 coins; its consolations up to 100, 50 and 80 percent pay 100, 50 and 80.
EventChestSetContainer Container(int offset) {
    EventChestSetContainer container;
    container.Items = {Coins(1 + offset), Coins(2 + offset)};
    // The consolations are not sorted: at a progress of 0.6 both 100 and 80 are high enough and
    // 100 comes first, so taking the first match would fail the test.
    container.ConsolationItems = {Consolation(100, 100 + offset), Consolation(50, 50 + offset),
                                  Consolation(80, 80 + offset)};
    return container;
}

std::vector<int> Counts(const std::vector<ChestSetItem>& items) {
    std::vector<int> counts;
    for (const ChestSetItem& item : items) {
        counts.push_back(item.Count);
    }
    return counts;
}

TEST(EventHalloweenWinWindowTest, TheRewardIsEverySetOfAFinishedEventOrTheSmallestConsolationItsProgressReaches) {
    struct Case {
        float Progress;
        bool IsCorrect;
        std::vector<int> Counts;
    };
    // The extra reward's counts are a thousand more.
    for (const auto& [progress, isCorrect, counts] : {
             // A consolation's bound counts as reached, so 0.5 takes the 50. A progress of 1 takes
             // both sets and no consolation.
             Case{0.6f, false, {80}},
             Case{0.6f, true, {80, 1080}},
             Case{0.5f, false, {50}},
             Case{0.75f, true, {80, 1080}},
             Case{1, true, {1, 2, 1001, 1002}},
             Case{1, false, {1, 2}},
         }) {
        EventChestSetContainer reward = Container(0);
        EventChestSetContainer extra = Container(1000);
        EXPECT_THAT(Counts(EventHalloweenWinWindow::CollectItems(&reward, &extra, progress, isCorrect)),
                    ElementsAreArray(counts))
            << progress << (isCorrect ? ", right culprit" : "");
    }
    EventChestSetContainer few;
    // The extra container is null although the culprit is right, so the call has to cope with an
    // event that has no extra reward.
    few.ConsolationItems = {Consolation(40, 1)};
    EXPECT_THAT(EventHalloweenWinWindow::CollectItems(&few, nullptr, 0.75f, true), IsEmpty())
        << "no consolation reaches the progress";
}

}  // namespace
}  // namespace Game
