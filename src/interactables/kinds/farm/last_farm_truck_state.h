#pragma once

#include <string>
#include <vector>

#include "interactables/framework/base_state.h"

namespace Game {

/// The farm truck loaded full: it tells the level so, then plays its departure clips one after another.
class LastFarmTruckState final : public BaseState {
public:
    Engine::FigurePlayer* SkeletonAnimation = nullptr;
    /// In play order; each plays once, but the last loops while `LoopLatest`.
    std::vector<std::string> Animations;
    bool LoopLatest = true;

    void Describe(Fields& fields) override;
    void Enter() override;

private:
    void PlayAnimations();
};

}  // namespace Game
