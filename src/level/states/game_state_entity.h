#pragma once

#include <any>
#include <memory>
#include <vector>

#include "core/prelude.h"

namespace Game {

/// What a caller hands a state as it starts; each state says what it reads.
using GameStateArgs = std::vector<std::any>;

/// One stay in a game state. `GameManager` makes a fresh one for every switch, starts, ticks and disposes it.
///
/// A state may switch the game from inside its own calls, which drops it: whoever calls into one holds a
/// `shared_ptr` for the call, and its routines hold one while they run.
class GameStateEntity : public Injectable, public std::enable_shared_from_this<GameStateEntity> {
public:
    /// Its entry work is done.
    bool IsReady() const { return _isReady; }

    virtual void Dispose() {
        _isReady = false;
        _isDisposed = true;
    }
    virtual void Tick() {}
    virtual void Start(const GameStateArgs& /*args*/) {}

protected:
    void SetReady(bool isReady) { _isReady = isReady; }

    template <class Self>
    std::shared_ptr<Self> Keep(Self* self) {
        return std::static_pointer_cast<Self>(self->shared_from_this());
    }

    /// A callback that keeps the state alive while it runs, and does nothing once the state is disposed.
    ///
    ///     SwitchScene(*this, "menu").Then(this, WhileCurrent(this, &MenuState::OnMenuSceneSwitched));
    template <class Self, class... Args>
    auto WhileCurrent(Self* self, void (Self::*method)(Args...)) {
        return [kept = Keep(self), method](Args... args) {
            if (!kept->_isDisposed) {
                (kept.get()->*method)(args...);
            }
        };
    }

private:
    bool _isReady = false;
    bool _isDisposed = false;
};

}  // namespace Game
