#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Game {

class SkeletonAnimationShipPassenger;

/// The worker skin that a passenger figure stands for.
struct SkeletonAnimationShipPassengerSkin {
    std::string NameSkin;
    SkeletonAnimationShipPassenger* AnimationShipPassenger = nullptr;

    void Describe(Fields& fields);
};

/// The passengers of a boat: a boarding worker's skin picks the first of its figures that has not played yet.
class SkeletonAnimationShipBoatHandler : public Component {
public:
    std::vector<SkeletonAnimationShipPassengerSkin> _animationShipPassengerSkins;

    void Describe(Fields& fields) override;
    /// Nothing shows for a skin that no figure stands for, or whose figures have all played.
    void PassengerInBoat(const std::string& passenger);
};

}  // namespace Game
