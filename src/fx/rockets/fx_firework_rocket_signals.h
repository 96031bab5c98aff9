#pragma once

namespace Game {

class FXFireworkRocket;

/// A rocket has come down on its target; its `Target` is the object that it was launched at.
struct FXFireworkRocketHitsTargetSignal {
    FXFireworkRocket* Rocket = nullptr;
};

/// Every aim mark of a strike goes.
struct FXHideAllAimsSignal {};

}  // namespace Game
