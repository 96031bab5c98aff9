#pragma once

namespace Engine {
class RectTransform;
}

namespace Game {

/// A bonus step has put its hand on the bonus slot; the cover over the bonus panel makes way for it.
struct BonusUnblockedSignal {
    Engine::RectTransform* Rect = nullptr;
};

}  // namespace Game
