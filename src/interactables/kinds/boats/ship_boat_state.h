#pragma once

#include <string>

#include "interactables/framework/base_state.h"

namespace Game {

class SkeletonAnimationShipBoatHandler;
class WayPoint;

struct ShipBoatSettings {
    /// Entering the state moves the boat onto `NewWayPoint`: it has crossed to the other shore.
    bool IsNewAttachPointOnEnter = false;
    WayPoint* NewWayPoint = nullptr;

    void Describe(Fields& fields);
};

/// A boat that carries citizens and flooded workers across the water. It may cross to another way point as the
/// state is entered: its way point is then the far landing, which it bars, while its pictures, which stand where the
/// state puts them, show it there. It shows a passenger for each worker who boards.
class ShipBoatState : public BaseState {
public:
    Game::ShipBoatSettings ShipBoatSettings;

    void Describe(Fields& fields) override;
    void Enter() override;
    /// A worker of that skin boards.
    void Passenger(const std::string& passenger);

protected:
    void Construct() override;

private:
    SkeletonAnimationShipBoatHandler* _animationShipBoatHandler = nullptr;
};

}  // namespace Game
