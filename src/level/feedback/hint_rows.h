#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/math/color.h"
#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/resource_stack.h"

// The rows that a hint's provider hands to `UIHint::AddRow`. The popup reads them while it builds the row's items and
// keeps nothing of them.

namespace Game {

/// Each stack's icon with "+" and its count.
struct UIRowDefinition {
    std::string Header;
    ResourceStacks Resources;
};

/// Each stack's icon with "-count", or "Free!" below 1.
struct UIRowDefinitionNegative {
    std::string Header;
    ResourceStacks Resources;
};

/// Per stack, the stock in `Color`, then "/" and what is needed.
struct UIRowDefinitionMixed {
    std::string Header;
    ResourceStacks ResourcesNotEnough;
    ResourceStacks Resources;
    Engine::Color Color{0.53333336f, 0.015686275f, 0.02745098f, 1};
};

/// The stacks as plain items, with a "/" between neighbours.
struct UIRowDefinitionSlash {
    std::string Header;
    std::string Slash;
    ResourceStacks Resources;
};

/// A worker icon with "Worker/NeedWorker".
struct UIRowDefinitionWorker {
    std::string Header;
    int Worker = 0;
    int NeedWorker = 0;
    Asset<Engine::Sprite> Sprite;
    EWorkerType WorkerType = EWorkerType::Worker;
};

/// A question mark.
struct UIRowDefinitionQuestion {
    std::string Header;
};

}  // namespace Game
