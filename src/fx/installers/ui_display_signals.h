#pragma once

#include <functional>

#include "engine/math/vector.h"

namespace Game {

/// The places of the home screen where flying rewards land.
enum class UIDisplayElementType {
    MainMenu = 0,
    Play = 1,
    CoinCounter = 2,
    LifeCounter = 3,
};

/// Where a landing place is, and what it does each time a flying reward lands there (may be empty).
struct UIDisplayEffectParams {
    Engine::Vector3 Position;
    std::function<void()> OnComplete;
};

/// A home-screen button that can take flying rewards announces itself when it wakes; a later announcement of the same
/// place replaces the earlier one.
struct UIDisplayEffectRegisterSignal {
    UIDisplayElementType Type = UIDisplayElementType::MainMenu;
    UIDisplayEffectParams Params;
};

/// The button goes; rewards no longer land there.
struct UIDisplayEffectUnregisterSignal {
    UIDisplayElementType Type = UIDisplayElementType::MainMenu;
};

}  // namespace Game
