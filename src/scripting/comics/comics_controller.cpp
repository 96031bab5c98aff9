/*
 * Runs a comic as one coroutine that carries a camera over a list of nodes. Construct sets the
 * dark starting state, StartComics hands Tour to the async manager, and Tour fades in, visits the
 * nodes in order and fades out. At a node, the actions report back through a callback, and
 * PerformActions waits until the reports add up. The tour's end and the skip button both arrive at
 * Leave, where _isLeaving lets just the first through.
 */
#include "scripting/comics/comics_controller.h"

#include <algorithm>
#include <memory>

#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/images/image.h"
#include "fx/sound/audio_manager.h"
#include "scripting/comics/comics_exit.h"

namespace Game {

namespace {

constexpr float CameraShakeStrength = 0.1f;
constexpr int CameraShakeVibrato = 10;
constexpr float CameraShakeRandomness = 90;
constexpr float FirstNodeSettleSeconds = 0.5f;
constexpr float SkipButtonGoneSeconds = 1;

/// The colours of an object's sprite and text, which a part of the picture fades with.
struct Tinted {
    SpriteRenderer* Sprite = nullptr;
    Text* Label = nullptr;

    explicit Tinted(SceneObject& object)
        : Sprite(object.GetComponent<SpriteRenderer>()), Label(object.GetComponent<Text>()) {}

    bool IsEmpty() const { return !Sprite && !Label; }

    void SetAlpha(float alpha) const {
        if (Sprite) {
            Sprite->SetColor(Sprite->GetColor().WithAlpha(alpha));
        }
        if (Label) {
            Label->SetAlpha(alpha);
        }
    }

    void JoinFades(const Owner* owner, TweenSequence& sequence, float alpha, float seconds) const {
        if (Sprite) {
            sequence.Join(Tweens::Fade(owner, Sprite, alpha, seconds));
        }
        if (Label) {
            sequence.Join(Tweens::Fade(owner, Label, alpha, seconds));
        }
    }
};

std::string PositionText(Vector3 position) {
    return Format("({0}, {1}, {2})", position.X, position.Y, position.Z);
}

/// The object itself first, then each of its direct children.
std::vector<Tinted> TintedParts(SceneObject& object) {
    // Holds at least the object's own part, so Activate can read front() unchecked. Grandchildren
    // are left out and keep their alpha.
    std::vector<Tinted> parts{Tinted(object)};
    for (SceneObject* child : object.GetChildren()) {
        parts.emplace_back(*child);
    }
    return parts;
}

}  // namespace

void ComicsController::CameraNodeAction::Describe(Fields& fields) {
    fields("ActionType", ActionType);
    fields("IsAsync", IsAsync);
    fields("AZoomValue", AZoomValue);
    fields("AZoomSeconds", AZoomSeconds);
    fields("ARotateValue", ARotateValue);
    fields("ARotateSeconds", ARotateSeconds);
    fields("AAudioSoundClip", AAudioSoundClip);
    fields("AAudioDelaySeconds", AAudioDelaySeconds);
    fields("AObjectActivateTarget", AObjectActivateTarget);
    fields("AObjectActivateIsVisible", AObjectActivateIsVisible);
    fields("AObjectActivateFadeSeconds", AObjectActivateFadeSeconds);
    fields("ACameraShakeSeconds", ACameraShakeSeconds);
}

void ComicsController::CameraNode::Describe(Fields& fields) {
    fields("DrawGizmos", DrawGizmos);
    fields("GizmoColor", GizmoColor);
    fields("Position", Position);
    fields("MoveSeconds", MoveSeconds);
    fields("IsZoom", IsZoom);
    fields("ZoomValue", ZoomValue);
    fields("ZoomSeconds", ZoomSeconds);
    fields("IsRotate", IsRotate);
    fields("RotateValue", RotateValue);
    fields("RotateSeconds", RotateSeconds);
    fields("IsWait", IsWait);
    fields("WaitSeconds", WaitSeconds);
    fields("IsMoveSound", IsMoveSound);
    fields("MoveSoundClip", MoveSoundClip);
    fields("MoveSoundStartDelaySeconds", MoveSoundStartDelaySeconds);
    fields("StartActions", StartActions);
    fields("EndActions", EndActions);
}

void ComicsController::ComicsSettings::Describe(Fields& fields) {
    fields("DrawGizmos", DrawGizmos);
    fields("DrawGizmoLine", DrawGizmoLine);
    fields("CameraNodes", CameraNodes);
    fields("IsBackgroundMusicEnabled", IsBackgroundMusicEnabled);
    fields("BackgroundMusic", BackgroundMusic);
    fields("BackgroundMusicStartDelaySeconds", BackgroundMusicStartDelaySeconds);
}

void ComicsController::Describe(Fields& fields) {
    fields("Camera", _camera);
    fields("SkipButton", _skipButton);
    fields("SkipGroup", _skipGroup);
    fields("Fader", _fader);
    fields("Settings", _settings);
}

float ComicsController::ToOrthographicSize(float zoom) {
    if (zoom < ZOOM_MIN) {
        return ZOOM_MAX;
    }
    // The default zoom 5 gives 19 + 1 - 5 = 15, while 25 is first capped to 19 and gives 1. The
    // cap keeps the size from reaching 0 or turning negative.
    return ZOOM_MAX + 1 - std::min(zoom, ZOOM_MAX);
}

// The camera, skip button, skip group and fader must be set by now, since they are used without a
// check; the music and the action targets may be null.
void ComicsController::Construct() {
    _skipButton->OnClick.Add(this, &ComicsController::OnSkipClick);
    _skipButton->SetInteractable(false);
    _skipGroup->SetAlpha(0);
    _camera->Object().SetPosition(StartPosition);
    _camera->OrthographicSize = ZOOM_MAX;
    _camera->Object().SetRotation(0);
    for (CameraNode& node : _settings.CameraNodes) {
        for (auto* actions : {&node.StartActions, &node.EndActions}) {
            for (const CameraNodeAction& action : *actions) {
                // A part that is to fade in starts unseen.
                if (action.ActionType == CameraNodeActionType::ObjectActivate && action.AObjectActivateIsVisible &&
                    action.AObjectActivateTarget) {
                    for (const Tinted& part : TintedParts(*action.AObjectActivateTarget)) {
                        part.SetAlpha(0);
                    }
                }
            }
        }
    }
    _fader->Object().SetActive(true);
    _fader->SetAlpha(1);
    if (HasMusic()) {
        _settings.BackgroundMusic->Stop();
        _settings.BackgroundMusic->SetVolume(0);
    }
    // Set last, because Tour waits for this flag before it touches what is prepared above.
    _isInitialized = true;
}

void ComicsController::OnDestroy() {
    Dispose();
}

void ComicsController::Dispose() {
    _tour.Stop();
    if (_skipButton) {
        _skipButton->OnClick.Remove(this);
    }
}

void ComicsController::StartComics() {
    Log::Trace(GameLogTag::UI, "ComicsController: Start comics");
    // The handle is kept so that OnSkipClick and Dispose can stop the tour, which runs on the
    // async manager and not on this component.
    _tour = _asyncManager->StartRoutine(Tour().EndsWith(this));
}

void ComicsController::OnSkipClick() {
    _skipButton->SetInteractable(false);
    // Stopped before leaving, so that the tour does not go on to another node while the game state
    // changes. A skip goes without the closing fades.
    _tour.Stop();
    Leave();
}

bool ComicsController::HasMusic() const {
    return _settings.IsBackgroundMusicEnabled && _settings.BackgroundMusic;
}

Routine ComicsController::Tour() {
    co_await Until{[this] { return _isInitialized; }};
    if (HasMusic()) {
        StartRoutine(StartMusic());
    }
    // Without nodes the comic only fades in and out again.
    if (IsComicsSettingsValid(&_settings)) {
        PlaceOnNode(_settings.CameraNodes.front());
    }
    // The first picture is clear after 1.5 seconds: 0.5 of settling in the dark and 1 of fading.
    // The fade itself does not hold the tour; the wait of equal length after it does.
    co_await Seconds(FirstNodeSettleSeconds);
    Tweens::Fade(this, _fader, 0, FaderSeconds);
    co_await Seconds(FaderSeconds);
    ShowSkipButton();

    for (size_t i = 0; i < _settings.CameraNodes.size(); ++i) {
        CameraNode& node = _settings.CameraNodes[i];
        Log::TraceFormat(GameLogTag::Manager, "Comics: Move camera to node {0}, new position is {1}, wait is {2}", i,
                         PositionText(node.Position), node.WaitSeconds);
        // PlaceOnNode has already taken the first node, so its move time and move sound go unused.
        // A later node with the default 2 seconds of travel and 2 of rest, and no actions, takes
        // about 4 seconds.
        if (i > 0) {
            co_await TravelTo(node);
        }
        // The rest begins once all start actions have reported, the async ones included, so their
        // time adds to WaitSeconds rather than running inside it.
        co_await PerformActions(node.StartActions);
        if (node.IsWait) {
            co_await Seconds(node.WaitSeconds);
        }
        co_await PerformActions(node.EndActions);
    }

    // A short tour may end before the button has come.
    Tweens::Complete(_skipGroup);
    // Switched off after the Complete above, since finishing that fade can run the ShowSkipButton
    // callback, which switches the button on.
    _skipButton->SetInteractable(false);
    Tweens::Fade(this, _skipGroup, 0, SkipFadeSeconds);
    // With neither nodes nor music, the whole tour takes about 3.5 seconds: 0.5 to settle, 1 to
    // fade in, 1 here and 1 to fade out.
    co_await Seconds(SkipButtonGoneSeconds);
    Tweens::Fade(this, _fader, 1, FaderSeconds);
    co_await Seconds(FaderSeconds);
    if (HasMusic()) {
        // Awaited, so that the music has faded before Stop cuts it and before Leave changes the
        // game state.
        co_await Tweens::Volume(this, _settings.BackgroundMusic, 0, MusicFadeOutSeconds);
        _settings.BackgroundMusic->Stop();
    }
    Leave();
}

Routine ComicsController::StartMusic() {
    if (_settings.BackgroundMusicStartDelaySeconds > 0) {
        co_await Seconds(_settings.BackgroundMusicStartDelaySeconds);
    }
    _settings.BackgroundMusic->Play();
    Tweens::Volume(this, _settings.BackgroundMusic, 1, MusicFadeInSeconds);
}

void ComicsController::PlaceOnNode(const CameraNode& node) {
    SceneObject& camera = _camera->Object();
    camera.SetPosition(node.Position);
    if (node.IsZoom) {
        _camera->OrthographicSize = ToOrthographicSize(node.ZoomValue);
    }
    if (node.IsRotate) {
        camera.SetRotation(node.RotateValue);
    }
}

Routine ComicsController::TravelTo(const CameraNode& node) {
    SceneObject& camera = _camera->Object();
    Tweens::Complete(&camera);
    // Zoom tweens are filed under the camera component, not its object, so both are completed.
    // This must come before the Zoom call below, which reads its starting size when it is called.
    Tweens::Complete(_camera);
    TweenSequence travel = Tweens::Sequence(this).Append(Tweens::Move(this, &camera, node.Position, node.MoveSeconds));
    if (node.IsZoom) {
        // Inserted at 0 to run beside the move, so the travel lasts as long as its longest part: a
        // move of 2 seconds with a zoom of 3 takes 3.
        travel.Insert(0, Zoom(node.ZoomValue, node.ZoomSeconds));
    }
    if (node.IsRotate) {
        travel.Insert(0, Tweens::Rotate(this, &camera, node.RotateValue, node.RotateSeconds));
    }
    if (node.IsMoveSound) {
        PlaySound(node.MoveSoundClip, node.MoveSoundStartDelaySeconds);
    }
    co_await travel;
}

void ComicsController::ShowSkipButton() {
    if (_skipGroup->GetAlpha() >= 1) {
        _skipButton->SetInteractable(true);
        return;
    }
    // The tour goes on meanwhile; the button takes presses once it is there.
    Tweens::Fade(this, _skipGroup, 1, SkipFadeSeconds).OnComplete([this] {
        if (!_isLeaving) {
            _skipButton->SetInteractable(true);
        }
    });
}

// Starts the actions in list order and ends when all have reported. Take an async zoom of 2
// seconds followed by a shake of 1 that is not async: both start together, the loop goes on after
// 1 second, and the last wait ends after 2, when the count reaches 2. The waits and callbacks hold
// references into the vector, so the node and action lists must not change while a tour runs.
Routine ComicsController::PerformActions(std::vector<CameraNodeAction>& actions) {
    if (actions.empty()) {
        co_return;
    }
    // Shared with the callbacks, which may come after this run has been stopped.
    auto completed = std::make_shared<size_t>(0);
    for (CameraNodeAction& action : actions) {
        Perform(action, [completed] { ++*completed; });
        if (!action.IsAsync) {
            co_await Until{[&action] { return action.IsComplete(); }};
        }
    }
    co_await Until{[completed, count = actions.size()] { return *completed == count; }};
}

// Each branch must lead to exactly one call of complete, at once or at a tween's end. A missing
// call would leave PerformActions waiting for good, and an extra one could push the count past the
// size, which its equality test would then miss.
void ComicsController::Perform(CameraNodeAction& action, Completion onComplete) {
    action._isComplete = false;
    auto complete = [&action, onComplete = std::move(onComplete)] {
        action._isComplete = true;
        onComplete();
    };
    switch (action.ActionType) {
        case CameraNodeActionType::CameraZoom:
            Zoom(action.AZoomValue, action.AZoomSeconds).OnComplete(complete);
            return;
        case CameraNodeActionType::CameraRotate:
            Tweens::Rotate(this, &_camera->Object(), action.ARotateValue, action.ARotateSeconds).OnComplete(complete);
            return;
        case CameraNodeActionType::AudioPlay:
            // Counts as done once the sound has been started, so the node does not wait for the
            // clip to end.
            PlaySound(action.AAudioSoundClip, action.AAudioDelaySeconds);
            break;
        case CameraNodeActionType::ObjectActivate:
            Activate(action, complete);
            return;
        case CameraNodeActionType::CameraShake:
            Tweens::ShakePosition(this, &_camera->Object(), {0, CameraShakeStrength, 0}, action.ACameraShakeSeconds,
                                  CameraShakeVibrato, CameraShakeRandomness)
                .OnComplete(complete);
            return;
        case CameraNodeActionType::BackgroundMusicPause:
            if (_settings.BackgroundMusic) {
                _settings.BackgroundMusic->Pause();
            }
            break;
        case CameraNodeActionType::BacgroundMusicResume:
            if (_settings.BackgroundMusic) {
                _settings.BackgroundMusic->Play();
            }
            break;
        case CameraNodeActionType::None:
            break;
    }
    complete();
}

void ComicsController::PlaySound(const Asset<AudioClip>& clip, float limitSeconds) {
    if (clip) {
        // A value above 0 goes in as the time limit, and 0 or less becomes -1, for none.
        // MoveSoundStartDelaySeconds arrives here too, so a 3 there acts as a limit of 3 seconds,
        // not as a delay.
        _audioManager->Play(clip, EPlayMode::Single, limitSeconds > 0 ? limitSeconds : -1, true, EMixer::Sound, true);
    }
}

Tween ComicsController::Zoom(float zoom, float seconds) {
    return Tweens::Value(this, _camera->OrthographicSize, ToOrthographicSize(zoom), seconds,
                         [camera = _camera](float size) { camera->OrthographicSize = size; })
        .SetTarget(_camera);
}

void ComicsController::Activate(CameraNodeAction& action, const Completion& complete) {
    SceneObject* target = action.AObjectActivateTarget;
    if (!target) {
        // Even with nothing to show or hide the action has to report, or the node would not be
        // left.
        complete();
        return;
    }
    if (action.AObjectActivateFadeSeconds <= 0) {
        target->SetActive(action.AObjectActivateIsVisible);
        complete();
        return;
    }
    const std::vector<Tinted> parts = TintedParts(*target);
    const float alpha = action.AObjectActivateIsVisible ? 1 : 0;
    TweenSequence fade = Tweens::Sequence(this);
    for (const Tinted& part : parts) {
        part.JoinFades(this, fade, alpha, action.AObjectActivateFadeSeconds);
    }
    // Only the object and its last child decide whether the fade is waited for.
    if (!parts.front().IsEmpty() || (parts.size() > 1 && !parts.back().IsEmpty())) {
        fade.OnComplete(complete);
    } else {
        complete();
    }
}

void ComicsController::Leave() {
    // The exchange sets the flag and returns its old value, so a second arrival stops here and
    // LeaveComics runs once.
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    Log::Trace(GameLogTag::UI, "ComicsController: Comics finished");
    LeaveComics(*_gameManager, *_saveManager, *_gameAnalyticsGroup, _packCollector.Get());
}

const ComponentType<ComicsController> comicsControllerType;

}  // namespace Game
