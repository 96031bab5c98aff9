#pragma once

#include <atomic>

#include "core/prelude.h"

namespace Game {

/// A marker that counts its live instances, one kind a scene: each scene's container holds one, so that more than
/// a couple alive at once tell that an old container was never freed. The count may drop away from the main thread,
/// where the last reference goes.
template <class Kind>
class ContextLeakMarker : public Service {
public:
    ContextLeakMarker() { ++_instanceCount; }
    ContextLeakMarker(const ContextLeakMarker&) = delete;
    ContextLeakMarker& operator=(const ContextLeakMarker&) = delete;
    ~ContextLeakMarker() override { --_instanceCount; }

    static int GetInstanceCount() { return _instanceCount; }

private:
    static inline std::atomic<int> _instanceCount = 0;
};

/// The marker of the level scene's container.
class GameContextLeakDetection final : public ContextLeakMarker<GameContextLeakDetection> {};

/// The marker of the menu scene's container.
class MenuContextLeakDetection final : public ContextLeakMarker<MenuContextLeakDetection> {};

}  // namespace Game
