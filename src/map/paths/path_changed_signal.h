#pragma once

namespace Game {

/// What blocks the way points changed. Task checks, availability, worker handlers and the deadlock watch look at their
/// paths again. The graph fires it for every attachment that takes effect; objects that open or close a passage by
/// other means fire it too.
struct PathChangedSignal {};

}  // namespace Game
