#pragma once

#include "core/prelude.h"

namespace Game {

/// The lasting host of routines that must outlive the scene or the service that starts them.
///
///     _asyncManager->StartRoutine(Download().EndsWith(this));
class AsyncManager final : public Component {};

}  // namespace Game
