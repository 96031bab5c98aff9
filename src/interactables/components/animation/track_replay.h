#pragma once

#include <functional>

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// Replays the current clip of a figure from its start and reports the end of that one pass; the idle-replay
/// animators share it. Ends of passes that nobody waits for are ignored.
class TrackReplay {
public:
    using Callback = std::function<void()>;

    /// Listens to `figure` for as long as `owner` lives.
    void Attach(const Owner* owner, Engine::FigurePlayer* figure, Callback onComplete);

    /// Back to the start of the current clip, at the given speed, and waits for the end of the pass.
    void Play(float timeScale = 1);
    /// Back to the start at the given speed, without waiting.
    void Rewind(float timeScale);
    bool IsWatching() const { return _isWatching; }
    /// Seconds that the current clip has played.
    float GetTrackTime() const;
    Engine::FigurePlayer* GetFigure() const { return _figure; }

private:
    Engine::FigurePlayer* _figure = nullptr;
    Callback _onComplete;
    bool _isWatching = false;
};

}  // namespace Game
