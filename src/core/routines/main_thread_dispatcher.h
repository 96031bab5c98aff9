#pragma once

#include <functional>
#include <mutex>

#include "core/prelude.h"

namespace Game {

/// Runs actions handed over by other threads in the next frame, in order of arrival.
class MainThreadDispatcher final : public Component {
public:
    /// May be called from any thread.
    void Enqueue(std::function<void()> action);

    void OnUpdate() override;

private:
    std::vector<std::function<void()>> TakeActions();

    std::mutex _mutex;
    std::vector<std::function<void()>> _actions;
};

}  // namespace Game
