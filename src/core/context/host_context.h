#pragma once

#include "core/prelude.h"

namespace Game {

/// The object that lasts across scenes and hosts the routines that belong to no scene.
class HostContext final : public Component {
public:
    /// The one in the scenes, or a new "[HostContext]".
    static HostContext& Get();
};

}  // namespace Game
