#pragma once

#include <vector>

namespace Game {

struct BoosterSceneSettings;

/// A level building or object that keeps the boosters staged on it.
class IBoosterProvider {
public:
    virtual ~IBoosterProvider() = default;

    virtual void AppliedBooster(const BoosterSceneSettings& settings) = 0;
    virtual std::vector<BoosterSceneSettings> GetAppliedBoosters() const = 0;
};

}  // namespace Game
