#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace Torvane {

/// Names one subscription, for its removal.
using ClosedListenerId = int;

/// The subscribers of one of the module's closed events: the host adds and removes them, the module fires.
///
///     const ClosedListenerId id = adSystem.OnRewardedVideoClosedEvent().Add([](bool consumed) { ... });
///     adSystem.OnRewardedVideoClosedEvent().Remove(id);
template <class... Args>
class AdClosedEvent {
public:
    using Callback = std::function<void(Args...)>;
    using FailureHandler = std::function<void(const std::exception&)>;

    ClosedListenerId Add(Callback callback) {
        _subscribers.emplace_back(_nextId, std::move(callback));
        return _nextId++;
    }

    void Remove(ClosedListenerId id) {
        std::erase_if(_subscribers, [id](const auto& subscriber) { return subscriber.first == id; });
    }

    /// Calls the subscribers of this moment: one that subscribes, unsubscribes or starts the next show from here
    /// changes the list for the next fire only. A failing subscriber goes to `onFailure`, and the others still run.
    void Fire(Args... args, const FailureHandler& onFailure = {}) const {
        const auto subscribers = _subscribers;
        for (const auto& [id, subscriber] : subscribers) {
            try {
                subscriber(args...);
            } catch (const std::exception& exception) {
                if (onFailure) {
                    onFailure(exception);
                }
            }
        }
    }

private:
    std::vector<std::pair<ClosedListenerId, Callback>> _subscribers;
    ClosedListenerId _nextId = 1;
};

}  // namespace Torvane
