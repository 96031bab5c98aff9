#pragma once

#include "core/prelude.h"
#include "core/utils/single_behaviour.h"

namespace Game {

/// The object that lasts across scenes and hosts the routines that belong to no scene.
class HostContext final : public Tvn::SingleBehaviour<HostContext> {};

}  // namespace Game
