#pragma once

namespace Game {

/// A bonus count was set, increased, decreased or reset.
struct BonusCountChangedSignal {};

}  // namespace Game
