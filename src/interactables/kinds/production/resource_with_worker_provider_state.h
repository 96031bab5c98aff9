#pragma once

#include "interactables/kinds/production/resource_provider_state.h"

namespace Game {

/// A timed producer placed on objects that workers also serve: it behaves as its base, and its name tells the level's
/// other rules that workers are expected here.
class ResourceWithWorkerProviderState final : public ResourceProviderState {};

}  // namespace Game
