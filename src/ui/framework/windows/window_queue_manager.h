#pragma once

#include "ui/framework/windows/window.h"

namespace Game {

/// The one queue of every window that was asked to show and has not yet been hidden through a manager, whichever
/// manager showed it. A showing window keeps its entry until it is hidden, and a window may stand in it more than once.
class WindowQueueManager final : public Service {
public:
    const std::vector<WindowData>& WindowQueue() const { return _windowQueue; }

    void Add(WindowData data) { _windowQueue.push_back(std::move(data)); }
    /// Removes the window's first entry and remembers it as the last removed. False when it has none.
    bool RemoveWindowFromQueue(const IWindow& window);
    /// A copy of the head, which stays queued. With `dropRemoved` it first drops the entries at the head that belong
    /// to the window removed last, so that a window shown twice and hidden once does not come back.
    std::optional<WindowData> TryGetNextWindowFromQueue(bool dropRemoved);
    void Clear() { _windowQueue.clear(); }

private:
    std::vector<WindowData> _windowQueue;
    /// Held weakly: the window's scene may be gone, and a new window at its address is another.
    Weak<IWindow> _lastRemovedWindow;
};

}  // namespace Game
