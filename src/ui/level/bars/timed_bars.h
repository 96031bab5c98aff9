#pragma once

#include <algorithm>
#include <vector>

#include "core/prelude.h"
#include "interactables/framework/base_state.h"
#include "level/sublevels/sub_level_manager.h"

namespace Game {

/// How a bar that is not on the sub-level in view is kept out of sight.
enum class BarHiding {
    /// See-through, and still running.
    Alpha,
    /// Switched off.
    Activation,
};

/// The timing of the live bars of one kind, each over the state that reported it. A state is held by a weak handle:
/// it may be destroyed without its stop signal, and its bar then goes back to the pool.
template <class Bar>
class TimedBars {
public:
    struct TimeoutData {
        Weak<BaseState> State;
        Bar* ShownBar = nullptr;
        float Timeout = 0;  ///< Seconds left.
        float MaxTimeout = 0;
        float Speed = 1;

        float GetProgress() const { return MaxTimeout > 0 ? std::clamp(1 - Timeout / MaxTimeout, 0.f, 1.f) : 1.f; }
    };

    TimedBars(Engine::Pool<Bar>& pool, SceneObject* holder, BarHiding hiding)
        : _pool(pool), _holder(holder), _hiding(hiding) {}

    /// A second start for a state restarts its bar.
    void Start(BaseState* state, float left, float full, float speed, Vector3 position, ESubLevelType current) {
        if (state == nullptr) {
            return;
        }
        TimeoutData* data = Find(state);
        if (data == nullptr) {
            Bar& bar = _pool.Spawn();
            if (_holder != nullptr) {
                bar.Object().SetParent(_holder, KeepPlace::Local);
            }
            data = &_timeouts.emplace_back(TimeoutData{.State = state, .ShownBar = &bar});
        }
        data->Timeout = left;
        data->MaxTimeout = full;
        data->Speed = speed;
        data->ShownBar->PlaceAt(position);
        Show(*data, state->GetCurrentSubLevel() == current);
    }

    void Stop(const BaseState* state) {
        const auto found = std::ranges::find_if(
            _timeouts, [state](const TimeoutData& data) { return state != nullptr && data.State == state; });
        if (found != _timeouts.end()) {
            Release(found);
        }
    }

    void SetSpeed(const BaseState* state, float speed) {
        if (TimeoutData* data = Find(state)) {
            data->Speed = speed;
        }
    }

    /// `runs` picks the states whose bars move this frame.
    template <class Runs>
    void Advance(float deltaTime, Runs runs) {
        DropOrphans();
        for (TimeoutData& data : _timeouts) {
            if (runs(*data.State)) {
                data.Timeout -= deltaTime * data.Speed;
                data.ShownBar->SetFill(data.GetProgress());
            }
        }
    }

    void ShowSubLevel(ESubLevelType subLevel) {
        DropOrphans();
        for (TimeoutData& data : _timeouts) {
            Show(data, data.State->GetCurrentSubLevel() == subLevel);
        }
    }

    /// Every bar back to the pool, the last first.
    void Clear() {
        while (!_timeouts.empty()) {
            Release(std::prev(_timeouts.end()));
        }
    }

    bool Contains(const BaseState* state) const {
        return std::ranges::any_of(_timeouts, [state](const TimeoutData& data) { return data.State == state; });
    }
    Bar* GetBar(const BaseState* state) const {
        const auto found =
            std::ranges::find_if(_timeouts, [state](const TimeoutData& data) { return data.State == state; });
        return found == _timeouts.end() ? nullptr : found->ShownBar;
    }
    const std::vector<TimeoutData>& Timeouts() const { return _timeouts; }

private:
    TimeoutData* Find(const BaseState* state) {
        const auto found = std::ranges::find_if(
            _timeouts, [state](const TimeoutData& data) { return state != nullptr && data.State == state; });
        return found == _timeouts.end() ? nullptr : &*found;
    }

    void Show(TimeoutData& data, bool isOnView) {
        if (_hiding == BarHiding::Activation) {
            data.ShownBar->Enable(isOnView);
            return;
        }
        if (isOnView) {
            data.ShownBar->Visible();
        } else {
            data.ShownBar->Unvisible();
        }
    }

    void Release(typename std::vector<TimeoutData>::iterator data) {
        Bar* bar = data->ShownBar;
        _timeouts.erase(data);
        _pool.Despawn(*bar);
    }

    void DropOrphans() {
        for (auto data = _timeouts.begin(); data != _timeouts.end();) {
            if (data->State) {
                ++data;
                continue;
            }
            Bar* bar = data->ShownBar;
            data = _timeouts.erase(data);
            _pool.Despawn(*bar);
        }
    }

    Engine::Pool<Bar>& _pool;
    SceneObject* _holder;
    BarHiding _hiding;
    std::vector<TimeoutData> _timeouts;
};

}  // namespace Game
