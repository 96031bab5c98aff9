#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// What a data folder's save holds of the player's progress and riches, read from the file as the next run would.
struct SavedProgress {
    int Level = 0;  ///< The level to play next, from 0.
    int Coins = 0;
    int Lives = 0;
    int Boosters = 0;    ///< All kinds together.
    int Bonuses = 0;     ///< All kinds together.
    int ChestItems = 0;  ///< In the chest that winning levels fills.
    int ChestsOpened = 0;

    /// A folder without a save reads as a new player's.
    static SavedProgress Read(const std::filesystem::path& dataFolder);

    /// The win-star chest: the chests opened, then the stars in the one being filled.
    std::pair<int, int> Chest() const { return {ChestsOpened, ChestItems}; }

    bool operator==(const SavedProgress&) const = default;
    /// The same levels, coins, boosters and chest. Lives are each device's own and come back with time; which bonuses
    /// a player holds depends on the experiments that the device takes part in.
    bool IsAsRichAs(const SavedProgress& other) const;
};

std::ostream& operator<<(std::ostream& stream, const SavedProgress& progress);

/// The calendar of daily rewards, as a data folder's save holds it.
struct SavedDailyRewards {
    int Day = 1;          ///< The day whose reward is taken next, from 1.
    bool IsOpen = true;   ///< That reward may be taken now.
    int DayOneCoins = 0;  ///< What the first day's reward paid in coins, once taken.

    /// A folder without a save reads as a new player's calendar.
    static SavedDailyRewards Read(const std::filesystem::path& dataFolder);
};

/// The store's transactions whose goods the save of a data folder holds, oldest first.
std::vector<std::string> ReadGrantedTransactions(const std::filesystem::path& dataFolder);

}  // namespace Testing
