#pragma once

namespace Game {

/// The live-ops service's data are ready; fired again after each refresh.
struct BalancySmartObjectsInitializedSignal {};

}  // namespace Game
