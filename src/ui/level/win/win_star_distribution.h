#pragma once

#include <vector>

namespace Game {

/// How the time and the resources left at a win fill the win window's stars, in order.
class WinStarDistribution {
public:
    struct Share {
        int Volume = 0;
        /// Resource items that fly into the star.
        int Resources = 0;
        /// Seconds of level time that fly into the star.
        int Times = 0;
    };

    struct Result {
        /// One per star, in the order of the capacities.
        std::vector<Share> Stars;
        /// The first level fills every star at once when there is enough for all of them: nothing flies.
        bool IsGiveAll = false;
    };

    /// `restTime` in whole seconds, `resources` the units of the level stock that are not meta resources.
    static Result Distribute(const std::vector<int>& capacities, int restTime, int resources, int level);

private:
    static void ShareFlights(Result& result, int restTime, int resources);
};

}  // namespace Game
