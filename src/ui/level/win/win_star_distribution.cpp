#include "ui/level/win/win_star_distribution.h"

#include <algorithm>
#include <numeric>

namespace Game {

WinStarDistribution::Result WinStarDistribution::Distribute(const std::vector<int>& capacities, int restTime,
                                                            int resources, int level) {
    Result result;
    result.Stars.resize(capacities.size());
    const int total = restTime + resources;
    const int space = std::accumulate(capacities.begin(), capacities.end(), 0);
    if (total >= space && level < 1) {
        for (size_t index = 0; index < capacities.size(); ++index) {
            result.Stars[index].Volume = std::max(capacities[index], 0);
        }
        result.IsGiveAll = true;
        return result;
    }
    int remaining = total;
    for (size_t index = 0; index < capacities.size(); ++index) {
        const int capacity = capacities[index];
        result.Stars[index].Volume = std::clamp(std::min(capacity, remaining), 0, std::max(capacity, 0));
        remaining = std::max(remaining - capacity, 0);
    }
    ShareFlights(result, restTime, resources);
    return result;
}

void WinStarDistribution::ShareFlights(Result& result, int restTime, int resources) {
    std::vector<Share>& stars = result.Stars;
    const int filled =
        static_cast<int>(std::ranges::count_if(stars, [](const Share& star) { return star.Volume != 0; }));
    if (filled == 0) {
        return;
    }
    const int resourcesPerStar = resources / filled;
    const int timePerStar = restTime / filled;
    // Few resources all go into the first star rather than one or two into each.
    const bool isSpread = resources > stars.front().Volume / 2;
    for (int index = 0; index < filled; ++index) {
        stars[index].Times = timePerStar;
        stars[index].Resources = isSpread ? resourcesPerStar : (index == 0 ? resources : 0);
    }
    if (isSpread) {
        Share& last = stars[filled - 1];
        last.Resources += resources - resourcesPerStar * filled;
        last.Times += restTime - timePerStar * filled;
    }
}

}  // namespace Game
