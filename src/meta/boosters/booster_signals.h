#pragma once

namespace Game {

/// A booster count was set, increased, decreased or reset.
struct BoosterCountChangedSignal {};

}  // namespace Game
