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
    // The flights go to the stars that take something. With capacities above 0 these are the first ones; a star
    // without capacity among them would only swallow flights that never show.
    std::vector<Share*> filled;
    for (Share& star : result.Stars) {
        if (star.Volume != 0) {
            filled.push_back(&star);
        }
    }
    if (filled.empty()) {
        return;
    }
    const int count = static_cast<int>(filled.size());
    const int resourcesPerStar = resources / count;
    const int timePerStar = restTime / count;
    // Few resources all go into the first star rather than one or two into each.
    const bool isSpread = resources > filled.front()->Volume / 2;
    for (int index = 0; index < count; ++index) {
        filled[index]->Times = timePerStar;
        filled[index]->Resources = isSpread ? resourcesPerStar : (index == 0 ? resources : 0);
    }
    if (isSpread) {
        filled.back()->Resources += resources - resourcesPerStar * count;
        filled.back()->Times += restTime - timePerStar * count;
    }
}

}  // namespace Game
