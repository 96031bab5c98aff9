#pragma once

#include <functional>
#include <optional>

#include "meta/bonuses/bonus_settings.h"
#include "ui/framework/windows/base_window.h"
#include "ui/level/tutorial/arrow_tutorial.h"
#include "ui/level/tutorial/tutorial_stroke.h"
#include "ui/level/tutorial/tutorial_timebar.h"

namespace Game {

class BonusManager;
class BonusPanel;
class IBonus;
class GameManager;
class GamePauseManager;
class Hole;
class InputBlockedHandler;
class TaskManager;
class TextContent;
class IUIHintManager;
class UIGameCanvas;
class UIHint;
struct GameStateChangedSignal;
struct InputDownSignal;
struct InputOutSignal;
struct InputOverSignal;
struct InputPreDownSignal;
struct InputUpSignal;
struct StartBonusSignal;

/// One step of a level's tutorial over the running level: the screen darkens but for a circle around what the step is
/// about, a hand points at it, a stroke rings it and the step's text shows in pages. Only the step's objects take
/// taps, and the step closes itself when the player does what it asks.
///
/// A script's step action shows it through the level's window manager with an argument array:
///
///     _gameWindowManager->Show<TutorialWindow>({std::string("tutorial_level1_tap"),
///     TutorialWindow::EState::TargetClick,
///         &bush, ArrowTutorial::EArrowType::DownRight, std::function<void()>([this] { Done(); })});
///
/// Elements: 0 the text key (empty for none), 1 the step kind, 2 the target object (none only for `Bonus`, `TimeBar`,
/// `BonusEmptyClick` and `Star`), 3 the hand's direction, 4 the done action, called once when the step hides. Elements
/// 5 and 6 depend on the kind, as listed beside each kind. Any element that is a `TutorialAdditionalParams` is taken
/// as such.
class TutorialWindow final : public BaseWindow {
public:
    /// The kind of a step, and with it what closes it; the numbers are designer data.
    enum class EState {
        TargetClick = 0,   ///< A touch on the target. 5: cancel a running hammer (bool), 6: additional parameters.
        AnyClick = 1,      ///< A touch anywhere, pressed and released. 5 and 6 as for `TargetClick`.
        Bonus = 2,         ///< The player starts the bonus that unlocks at this level.
        TimeBar = 3,       ///< A touch, later than `LateTouch` after showing, on the level timer's lesson.
        Goal = 4,          ///< A touch on the target. 5: the point of its goal on the HUD (`Vector3`).
        Resource = 5,      ///< A touch anywhere. 5: the point of the resource on the HUD.
        None = 6,          ///< No step shows.
        GoalAnyClick = 7,  ///< A touch anywhere. 5: the point of the goal on the HUD.
        TwoObjectTargetClick = 8,  ///< Both objects have a task. 5: the second object, 6: its hand's direction.
        TwoObjectAnyClick = 9,     ///< A late touch anywhere. 5 and 6 as for `TwoObjectTargetClick`.
        DragAndDrop = 10,          ///< A worker dropped on the target. 5: the worker, 6: its hand's direction.
        EmptyClick = 11,           ///< Any touch, taken before the map sees it.
        BonusEmptyClick = 12,      ///< Any touch once the bonus of this level is presented.
        Star = 13,                 ///< A late touch anywhere, on the lesson of the stars.
        Cancel = 14,  ///< A touch on the target, whose task goes to the back. 5 and 6 as for `TargetClick`.
    };

    /// Adjusts the circle of a single-object step.
    struct TutorialAdditionalParams {
        Vector3 CustomCenterOffset;
        float CustomRadiusIncrement = 0;
    };

    /// Touches closer than this to the showing, in real seconds, do not count for the late-touch kinds.
    static constexpr double LateTouch = 0.3;
    /// Misses before this, in real seconds, do not make the strokes solid.
    static constexpr double MissGrace = 0.6;
    /// How long taps are held back after a step that closes on any touch.
    static constexpr float CloseInputDelay = 0.5f;
    /// How many of a bonus a bonus step gives when the player has none.
    static constexpr int TaughtBonusGift = 3;

    // The look of the steps, in units of the map: circles are as large as the root of their bounds' diagonal.

    static constexpr float BonusHoleRadius = 1.6f;
    static constexpr float BonusStrokeScale = 0.8f;
    /// Real seconds between showing the bonus's slot and pointing at it.
    static constexpr double BonusRevealSeconds = 0.25;
    static constexpr float TimeBarHoleAcross = 6.5f;
    static constexpr float TimeBarHoleUp = 2.0f;
    static constexpr float GoalHoleFactor = 1.5f;
    /// A stroke's scale for each unit of the circle's radius.
    static constexpr float StrokeScale = 0.5f;

    /// Whether the level's manager shows a step now; false without a manager.
    static bool IsShowingIn(const GameWindowManager* levelWindows);

    // What the step is about, for the autoplay bot

    SceneObject* CurrentGo() const { return _currentGO.Get(); }
    SceneObject* CurrentSecondGo() const { return _currentSecondGO.Get(); }
    EState State() const { return _state; }
    /// The step's text, whose pages a touch turns first.
    TextContent* GetTextContent() const { return _textContent; }

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void Hide() override;
    /// The back key never closes a step.
    bool OnBackButton() override { return false; }
    void OnUpdate() override;

protected:
    void ShowWindow(const WindowArgs& args) override;
    void OnGameStateChanged(const GameStateChangedSignal& signal) override;

private:
    void SubConstruct();
    void ReadStep(const WindowArgs& args);
    void SubscribeForKind(const WindowArgs& args);
    void SubscribePreDown();

    // Layout, in the window's units: map points go through the screen

    Vector3 ToWindow(Vector3 mapPoint) const;
    Rect ToWindow(const Rect& mapBounds) const;
    /// How many of the window's units one unit of the map covers now.
    float MapUnit() const;
    Vector3 ScreenCentre() const;
    Routine Layout();
    /// Lays the step out again for a screen of another size; a bonus step keeps its place, as its lesson has begun.
    Routine Relayout();
    Routine LayoutBonus();
    void LayoutTimeBar();
    void LayoutGoal();
    /// The HUD counter at a point of a goal step, in the window's units; empty at the point when there is none.
    Rect HudItemBoundsAt(Vector3 point) const;
    /// A goal step shows one hand at a time: the one on the HUD while its words are read, and the one on the target
    /// once the last page asks for the tap. A step that any touch ends asks for no tap on its target.
    void ShowOneHand();
    /// A step about what its target costs shows the target's own popup of it, as the pointer resting on the target
    /// would, so that the lesson shows where a cost is read before it is spent.
    void ShowTargetHint();
    void ReturnTargetHint();
    void LayoutTwoObjects();
    void LayoutSingleObject();
    /// A stroke around a circle of `radius` units of the map.
    void SpawnStroke(Vector3 position, float radius);
    /// Mirrors the text panel when the hand stands right of the middle of the screen.
    void PlaceText(float handX);

    // Input

    bool IsTakingInput() const;
    bool IsLate(double after) const;
    bool IsHit(const SceneObject* touched) const;
    bool TakeTouch(const SceneObject* touched);
    void OnInputDown(const InputDownSignal& signal);
    void OnInputPreDown(const InputPreDownSignal& signal);
    void OnCheckMissClick(const InputPreDownSignal& signal);
    void OnInputUp(const InputUpSignal& signal);
    void OnStartBonus(const StartBonusSignal& signal);
    void OnInputOver(const InputOverSignal& signal);
    void OnInputOut(const InputOutSignal& signal);

    void SetBonusSlotsInteractable(bool interactable, std::optional<BonusType> except);
    int GetPlayedLevel() const;
    void HideThroughManager();
    void CleanUpStep();

    // Designer references

    ArrowTutorial* _arrow = nullptr;
    ArrowTutorial* _arrow2 = nullptr;
    SceneObject* _contentPanel = nullptr;
    Hole* _hole = nullptr;
    TextContent* _textContent = nullptr;

    // The step

    std::string _tutorial;
    EState _state = EState::None;
    Weak<SceneObject> _currentGO;
    Weak<SceneObject> _currentSecondGO;
    ArrowTutorial::EArrowType _arrowType = ArrowTutorial::EArrowType::DownRight;
    ArrowTutorial::EArrowType _arrow2Type = ArrowTutorial::EArrowType::DownRight;
    std::function<void()> _callback;
    Vector3 _goalPosition;
    /// The opening on the step's object, which a goal step keeps alone once it asks for the tap.
    struct Opening {
        Vector3 Centre;
        Vector2 Radius;
    } _targetOpening;
    TutorialAdditionalParams _tutorialAdditionalParams;
    std::shared_ptr<IBonus> _bonus;
    TutorialTimebar* _timeBar = nullptr;
    std::vector<TutorialStroke*> _tutorialStrokes;
    UIHint* _targetHint = nullptr;
    double _delay = 0;
    bool _isDown = false;
    bool _isDragged = false;
    /// The screen that the step was laid out for.
    Vector2 _layoutScreen;

    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<BonusManager> _bonusManager;
    Inject<TaskManager> _taskManager;
    Inject<InputBlockedHandler> _inputBlockedHandler;
    InjectOptional<BonusPanel> _bonusPanel;
    InjectOptional<UIGameCanvas> _uiGameCanvas;
    InjectOptional<IUIHintManager> _hintManager;
    Inject<TutorialTimebar::Pool> _timebarPool;
    Inject<TutorialStroke::Pool> _strokePool;
    InjectStep _subConstruct{this, &TutorialWindow::SubConstruct};
};

}  // namespace Game
