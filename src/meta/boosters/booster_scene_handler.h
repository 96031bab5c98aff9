#pragma once

#include "meta/boosters/booster_type.h"

namespace Game {

struct BoosterSceneSettings;

/// The boosters staged on the current level, as the level's objects ask after them.
class IBoosterSceneHandler {
public:
    virtual ~IBoosterSceneHandler() = default;

    /// The level's record of the booster; null when the level has none.
    virtual const BoosterSceneSettings* GetBoosterSettings(BoosterType type) const = 0;
};

}  // namespace Game
