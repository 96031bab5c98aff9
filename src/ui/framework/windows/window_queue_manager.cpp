#include "ui/framework/windows/window_queue_manager.h"

#include <algorithm>

namespace Game {

bool WindowQueueManager::RemoveWindowFromQueue(const IWindow& window) {
    const auto entry =
        std::ranges::find_if(_windowQueue, [&](const WindowData& data) { return data.Window == &window; });
    if (entry == _windowQueue.end()) {
        return false;
    }
    _lastRemovedWindow = entry->Window;
    _windowQueue.erase(entry);
    return true;
}

std::optional<WindowData> WindowQueueManager::TryGetNextWindowFromQueue(bool dropRemoved) {
    // A window whose scene has gone can be neither shown nor hidden, so its entries go too.
    const auto isDropped = [&](const WindowData& head) {
        return !head.Window || (dropRemoved && _lastRemovedWindow && head.Window == _lastRemovedWindow);
    };
    while (!_windowQueue.empty() && isDropped(_windowQueue.front())) {
        _windowQueue.erase(_windowQueue.begin());
    }
    if (_windowQueue.empty()) {
        return std::nullopt;
    }
    return _windowQueue.front();
}

}  // namespace Game
