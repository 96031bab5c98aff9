#pragma once

#include "core/prelude.h"
#include "level/vocabulary/map_entity.h"

namespace Engine {
class FigurePlayer;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class GameManager;
class GamePauseManager;

/// A creature that now and then flies across the map from one border to the other, and waits out of sight between
/// its crossings.
class Pterodactyl final : public MapEntity {
public:
    enum class EDirection { Left = 0, Right = 1 };
    enum class EState { Stay = 0, Fly = 1 };

    struct Settings {
        /// The shortest and longest wait between two crossings, in seconds.
        float Time1 = 8;
        float Time2 = 16;
        /// Each border is the line between its two points; a crossing starts and ends somewhere on them.
        Vector3 LeftBorder1;
        Vector3 LeftBorder2;
        Vector3 RightBorder1;
        Vector3 RightBorder2;

        void Describe(Fields& fields);
    };

    EDirection Direction = EDirection::Left;
    Settings Setting;
    /// Units a second.
    float Speed = 15;

    void Tick() override;
    EState GetState() const { return _state; }
    Vector3 GetTargetPosition() const { return _targetPosition; }

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    void Construct() override;

private:
    void Stay();
    void Fly();
    void StepFlight();

    static constexpr float Epsilon = 0.1f;

    EState _state = EState::Stay;
    Vector3 _startPosition;
    Vector3 _targetPosition;
    float _currentTime = 0;

    InjectOptional<Engine::SpriteRenderer> _spriteRenderer;
    Inject<Engine::FigurePlayer> _skeletonAnimation;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
};

}  // namespace Game
