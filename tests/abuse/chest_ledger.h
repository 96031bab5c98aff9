#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// How far the win-star chest has come: the chests opened, then the stars in the one being filled. Its order is the
/// order in which a player's chest fills.
using ChestFill = std::pair<int, int>;

/// The win-star chest as the game's own logs tell of it, run after run on one data folder: the stars that each level
/// paid when the player saw it won, and the chest that the last save of a run held. The bounds that it gives hold
/// whatever luck the runs had.
class ChestLedger {
public:
    /// The whole log of the next run, killed or not.
    void Add(const std::string& output);

    /// The chest after each level seen won has paid its stars once, and each full chest was opened: the most the
    /// saved chest may hold.
    ChestFill Earned() const;
    /// The chest as the latest save or landed star that a log tells of left it: the least the saved chest may hold.
    ChestFill Saved() const { return _saved; }

private:
    struct Win {
        std::string Level;  ///< As the bot names it, such as "level 3".
        int Stars = 0;
        bool IsSaved = false;  ///< A save followed it in its run.
    };

    /// The win of that level that a log now tells of.
    Win& Record(const std::string& level);

    /// In the order played.
    std::vector<Win> _wins;
    int _capacity = 0;
    ChestFill _saved;
};

}  // namespace Testing
