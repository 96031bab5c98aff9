#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"

namespace Engine {
class Button;
class Camera;
class CanvasGroup;
class Image;
class SoundSource;
}  // namespace Engine

namespace Game {

class AsyncManager;
class AudioManager;
class GameManager;
class IGameAnalyticsGroup;
class IPackCollector;
class ISaveManager;

/// A comic told by one large picture that a camera tours: from node to node it moves, zooms and turns, rests a while,
/// and runs the node's small actions on the way: sounds, parts of the picture fading in or out, shakes, the music
/// pausing and going on. At the end, or when the player skips, it leaves like the intro comic does. Whatever scene
/// holds it starts it:
///
///     Scenes::FindComponent<ComicsController>()->StartComics();
class ComicsController final : public Component {
public:
    static constexpr float ZOOM_MIN = 1.0f;
    static constexpr float ZOOM_MAX = 19.0f;
    /// Where the camera waits before the tour, far from the picture.
    static constexpr Vector3 StartPosition{0, 0, -10000};
    static constexpr float MusicFadeInSeconds = 0.5f;
    static constexpr float MusicFadeOutSeconds = 0.25f;
    static constexpr float SkipFadeSeconds = 0.5f;
    static constexpr float FaderSeconds = 1;

    enum class CameraNodeActionType {
        None = 0,
        CameraZoom = 1,
        CameraRotate = 2,
        AudioPlay = 3,
        ObjectActivate = 4,
        CameraShake = 5,
        BackgroundMusicPause = 6,
        BacgroundMusicResume = 7,
    };

    /// Something done at a node, before or after its rest.
    struct CameraNodeAction {
        CameraNodeActionType ActionType = CameraNodeActionType::None;
        /// The tour goes on without waiting for it; the node still waits for it before it is left.
        bool IsAsync = false;
        float AZoomValue = 5;
        float AZoomSeconds = 2;
        float ARotateValue = 0;
        float ARotateSeconds = 0;
        Asset<AudioClip> AAudioSoundClip;
        /// Cuts the sound after this many seconds when above 0.
        float AAudioDelaySeconds = 0;
        SceneObject* AObjectActivateTarget = nullptr;
        bool AObjectActivateIsVisible = false;
        /// Shows or hides the target at once when 0 or less.
        float AObjectActivateFadeSeconds = 1;
        float ACameraShakeSeconds = 1;

        bool IsComplete() const { return _isComplete; }

        void Describe(Fields& fields);

    private:
        friend class ComicsController;
        bool _isComplete = false;
    };

    /// One stop of the camera.
    struct CameraNode {
        bool DrawGizmos = true;
        Color GizmoColor{1, 0, 0, 1};
        Vector3 Position = StartPosition;
        float MoveSeconds = 2;
        bool IsZoom = false;
        float ZoomValue = 5;
        float ZoomSeconds = 2;
        bool IsRotate = false;
        /// Degrees about the view axis.
        float RotateValue = 0;
        float RotateSeconds = 0;
        bool IsWait = true;
        float WaitSeconds = 2;
        bool IsMoveSound = false;
        Asset<AudioClip> MoveSoundClip;
        float MoveSoundStartDelaySeconds = 0;
        std::vector<CameraNodeAction> StartActions;
        std::vector<CameraNodeAction> EndActions;

        void Describe(Fields& fields);
    };

    struct ComicsSettings {
        bool DrawGizmos = false;
        bool DrawGizmoLine = false;
        /// In touring order.
        std::vector<CameraNode> CameraNodes;
        bool IsBackgroundMusicEnabled = false;
        Engine::SoundSource* BackgroundMusic = nullptr;
        float BackgroundMusicStartDelaySeconds = 0;

        bool IsValid() const { return !CameraNodes.empty(); }
        void Describe(Fields& fields);
    };

    /// The camera's orthographic size for a zoom value: 19 below 1, then one less for each step, down to 1 at 19.
    static float ToOrthographicSize(float zoom);
    static bool IsComicsSettingsValid(const ComicsSettings* settings) { return settings && settings->IsValid(); }

    void Describe(Fields& fields) override;
    void OnDestroy() override;

    /// Starts the tour on the routine host.
    void StartComics();
    /// Ends the tour where it is and leaves the comic.
    void OnSkipClick();
    /// Stops the tour; also when the object goes.
    void Dispose();

    bool IsInitialized() const { return _isInitialized; }
    const ComicsSettings& GetSettings() const { return _settings; }

private:
    using Completion = std::function<void()>;

    void Construct() override;
    Routine Tour();
    Routine StartMusic();
    void PlaceOnNode(const CameraNode& node);
    Routine TravelTo(const CameraNode& node);
    void ShowSkipButton();
    Routine PerformActions(std::vector<CameraNodeAction>& actions);
    void Perform(CameraNodeAction& action, Completion onComplete);
    void PlaySound(const Asset<AudioClip>& clip, float limitSeconds);
    Tween Zoom(float zoom, float seconds);
    void Activate(CameraNodeAction& action, const Completion& complete);
    bool HasMusic() const;
    void Leave();

    Engine::Camera* _camera = nullptr;
    Engine::Button* _skipButton = nullptr;
    Engine::CanvasGroup* _skipGroup = nullptr;
    Engine::Image* _fader = nullptr;
    ComicsSettings _settings;

    bool _isInitialized = false;
    bool _isLeaving = false;
    RoutineHandle _tour;

    Inject<AsyncManager> _asyncManager;
    Inject<GameManager> _gameManager;
    Inject<AudioManager> _audioManager;
    Inject<ISaveManager> _saveManager;
    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;
    InjectOptional<IPackCollector> _packCollector;
};

}  // namespace Game
