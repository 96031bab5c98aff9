#pragma once

namespace Game {

/// Every hint popup of the level fades out: a window that covers the map is opening. The hint manager declares it.
struct HideAllHintSignal {};

}  // namespace Game
