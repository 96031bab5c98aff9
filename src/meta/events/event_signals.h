#pragma once

namespace Game {

/// The current events changed: after every actualisation, progress change and close.
struct EventUpdatedSignal {};

}  // namespace Game
