/*
 * Runs one tutorial step at a time, with the step's kind in _state choosing the branch at each
 * stage. ShowWindow reads the step from loosely typed arguments, sets the input filter and the
 * text, then starts Layout, which opens the hole over the target and places hands and rings. Input
 * signals then decide when the step is over; while text pages remain, presses and releases are
 * ignored. Every ending arrives at Hide, which undoes what the kind set up, clears the step and
 * only then runs its callback, so that the callback can ask for the next step.
 */
#include "ui/level/tutorial/tutorial_window.h"

#include <cmath>

#include "analytics/analytics_helper.h"
#include "analytics/game_analytics_group.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graphics/screen.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/drops/level_canvas_points.h"
#include "interactables/framework/providers/droppable_target.h"
#include "interactables/framework/providers/droppable_workers_provider.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "level/vocabulary/bounds.h"
#include "level/vocabulary/hint_provider.h"
#include "map/input/input_provider.h"
#include "map/input/input_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/comics/comics_signals.h"
#include "ui/level/hints/hint_signals.h"
#include "ui/level/hints/i_ui_hint_manager.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_panel_item.h"
#include "ui/level/hud/hud_signals.h"
#include "ui/level/tutorial/hole.h"
#include "ui/level/tutorial/input_blocked_handler.h"
#include "ui/level/tutorial/text_content.h"
#include "ui/level/tutorial/tutorial_signals.h"
#include "workers/worker.h"

namespace Game {

const ComponentType<TutorialWindow> tutorialWindowType;

namespace {

using enum TutorialWindow::EState;

/// Steps that may cancel a running hammer as they show.
bool MayCancelBonus(TutorialWindow::EState kind) {
    return kind == TargetClick || kind == AnyClick || kind == Cancel;
}

/// Steps that a touch anywhere ends, so that their text asks for one.
bool EndsAtAnyTouch(TutorialWindow::EState kind) {
    switch (kind) {
        case AnyClick:
        case TimeBar:
        case Resource:
        case GoalAnyClick:
        case TwoObjectAnyClick:
        case EmptyClick:
        case BonusEmptyClick:
        case Star:
            return true;
        default:
            return false;
    }
}

// Gives null both for an index past the end and for an element of another type. The type must
// match exactly: a string literal stored as const char* is not found as std::string. The pointer
// leads into args and is good only while args lives.
template <class T>
const T* ElementAs(const WindowArgs& args, size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

/// The size of a circle around bounds of the map: the root of their diagonal.
float RadiusOf(const Rect& bounds) {
    // Bounds of 3 by 4 have a diagonal of 5, so the radius is about 2.24 map units.
    return std::sqrt(bounds.Size().Length());
}

// An object without a StateController has no bounds to ask for, so a rect around the point one
// unit above its position stands in.
Rect BoundsOf(const SceneObject& object) {
    if (const auto* controller = object.GetComponent<StateController>()) {
        return controller->GetBounds();
    }
    const Vector3 position = object.GetPosition();
    return Rect::Around({position.X, position.Y + 1}, {1, 1});
}

// The object may have been destroyed while the step was open, so both the weak reference and the
// destroyed flag are checked before it is touched.
void StopLightingOf(const Weak<SceneObject>& object) {
    if (SceneObject* alive = object.Get(); alive && !alive->IsDestroyed()) {
        if (auto* controller = alive->GetComponent<StateController>()) {
            controller->StopLighting();
        }
    }
}

/// The touched object is `target` or lies below it.
bool IsWithin(const SceneObject* touched, const SceneObject* target) {
    // The walk goes from the touched object up through its parents. With a null target the loop
    // does not start, so a step without a target has no hits.
    for (const SceneObject* ancestor = touched; target && ancestor; ancestor = ancestor->GetParent()) {
        if (ancestor == target) {
            return true;
        }
    }
    return false;
}

ITaskTarget* TaskTargetOf(SceneObject* object) {
    return object ? object->GetComponent<ITaskTarget>() : nullptr;
}

}  // namespace

bool TutorialWindow::IsShowingIn(const GameWindowManager* levelWindows) {
    return levelWindows && levelWindows->IsShowingWindow<TutorialWindow>();
}

void TutorialWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("Arrow", _arrow);
    fields("SecondArrow", _arrow2);
    fields("ContentPanel", _contentPanel);
    fields("Hole", _hole);
    fields("TextContent", _textContent);
}

void TutorialWindow::SubConstruct() {
    if (_gameWindowManager) {
        _gameWindowManager->RegisterWindow(*this);
    }
}

void TutorialWindow::Initialize() {
    BaseWindow::Initialize();
    // These two handlers stay subscribed from here to Dispose and check for themselves whether a
    // step is open. The remaining signal handlers come and go with the step.
    _signalBus->Subscribe(this, &TutorialWindow::OnInputDown);
    _signalBus->Subscribe(this, &TutorialWindow::OnCheckMissClick);
    _textContent->OnLastPage.Add(this, &TutorialWindow::ShowOneHand);
    _arrow->Stop();
    _arrow2->Stop();
}

void TutorialWindow::Dispose() {
    BaseWindow::Dispose();
    _signalBus->Unsubscribe<InputDownSignal>(this);
    _signalBus->Unsubscribe<InputPreDownSignal>(this);
    _textContent->OnLastPage.Remove(this);
}

// Showing

void TutorialWindow::ShowWindow(const WindowArgs& args) {
    OnShowBegin(args);
    Object().SetActive(true);
    Object().SetAsLastSibling();
    const auto* kind = ElementAs<EState>(args, 1);
    // Element 5 means different things by kind: a bool for these steps, a position for the goal
    // and resource steps, a second object for the two-object and drag steps. The kind is therefore
    // looked at before the element is read.
    if (kind && MayCancelBonus(*kind)) {
        if (const bool* cancel = ElementAs<bool>(args, 5); cancel && *cancel) {
            _signalBus->Fire(CancelBonusSignal{.BonusType = BonusType::MultifunctionalHammer});
        }
    }
    // Cleared first, so that a step without extra parameters does not inherit the offset and
    // radius of the one before. They have no fixed place in args, so the first element of their
    // type is taken.
    _tutorialAdditionalParams = {};
    for (const std::any& element : args) {
        if (const auto* params = std::any_cast<TutorialAdditionalParams>(&element)) {
            _tutorialAdditionalParams = *params;
            break;
        }
    }
    _signalBus->Fire(HideAllHintSignal{});
    _signalBus->Fire(ComicsOpenSignal{});
    const GameState state = _gameManager->GetCurrentState();
    if (state != GameState::PreGameplay && state != GameState::Gameplay) {
        return;
    }
    ReadStep(args);
    // Dropped before it is added, so that a step shown while this handler is still subscribed does
    // not get each release twice.
    _signalBus->Unsubscribe<InputUpSignal>(this);
    _signalBus->Subscribe(this, &TutorialWindow::OnInputUp);
    // Must run before the filter is built: it fills _currentSecondGO for the steps with two
    // objects. The first filter entry is null when the step has no target.
    SubscribeForKind(args);
    std::vector<SceneObject*> filter{_currentGO.Get()};
    if (SceneObject* second = _currentSecondGO.Get()) {
        filter.push_back(second);
    }
    _inputBlockedHandler->SetFilterObjects(std::move(filter), _state);
    _contentPanel->SetActive(!_tutorial.empty());
    if (!_tutorial.empty()) {
        _textContent->NewTutorial(_tutorial, EndsAtAnyTouch(_state));
    }
    if (_state == DragAndDrop) {
        _signalBus->Subscribe(this, &TutorialWindow::OnInputOver);
        _signalBus->Subscribe(this, &TutorialWindow::OnInputOut);
    }
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::TutorialOpen});
    _signalBus->Fire(UIGamePauseButtonToggleSignal{.Enabled = false});
    StartRoutine(Layout());
    OnShowComplete();
}

// An element that is missing or of the wrong type falls back to a default: no text, AnyClick, no
// target, a hand pointing DownRight, no callback.
void TutorialWindow::ReadStep(const WindowArgs& args) {
    const auto* key = ElementAs<std::string>(args, 0);
    _tutorial = key ? *key : std::string();
    const auto* kind = ElementAs<EState>(args, 1);
    _state = kind ? *kind : AnyClick;
    const auto* target = ElementAs<SceneObject*>(args, 2);
    _currentGO = target ? *target : nullptr;
    const auto* arrow = ElementAs<ArrowTutorial::EArrowType>(args, 3);
    _arrowType = arrow ? *arrow : ArrowTutorial::EArrowType::DownRight;
    const auto* callback = ElementAs<std::function<void()>>(args, 4);
    _callback = callback ? *callback : nullptr;
    // The moment the step was read. IsLate measures from it, both for the touches that come too
    // early to end a step and for the misses that are forgiven.
    _delay = Time::Real();
}

// Despite its name this mostly reads the arguments that belong to one kind; the Bonus step is the
// one that subscribes here, and Hide unsubscribes it.
void TutorialWindow::SubscribeForKind(const WindowArgs& args) {
    switch (_state) {
        case EState::Bonus:
            _signalBus->Subscribe(this, &TutorialWindow::OnStartBonus);
            break;
        case Goal:
        case Resource:
        case GoalAnyClick:
            if (const auto* position = ElementAs<Vector3>(args, 5)) {
                _goalPosition = *position;
            }
            break;
        case TwoObjectTargetClick:
        case TwoObjectAnyClick:
        case DragAndDrop: {
            const auto* second = ElementAs<SceneObject*>(args, 5);
            _currentSecondGO = second ? *second : nullptr;
            const auto* arrow = ElementAs<ArrowTutorial::EArrowType>(args, 6);
            _arrow2Type = arrow ? *arrow : ArrowTutorial::EArrowType::DownRight;
            break;
        }
        case Cancel:
            if (ITaskTarget* target = TaskTargetOf(_currentGO.Get())) {
                if (const std::shared_ptr<Task> task = _taskManager->GetTaskForTarget(*target)) {
                    task->SetPriority(ETaskPriority::Low);
                }
            }
            break;
        default:
            break;
    }
}

// Layout

Vector3 TutorialWindow::ToWindow(Vector3 mapPoint) const {
    return LevelCanvasPoints::MapToCanvas(Object(), mapPoint);
}

// The corners are sorted again after conversion, so that Min stays below Max even if an axis is
// turned round. Corners that land at heights 300 and 100 give Min 100 and Max 300.
Rect TutorialWindow::ToWindow(const Rect& mapBounds) const {
    const Vector3 min = ToWindow(Vector3{mapBounds.Min.X, mapBounds.Min.Y, 0});
    const Vector3 max = ToWindow(Vector3{mapBounds.Max.X, mapBounds.Max.Y, 0});
    return Rect{{std::min(min.X, max.X), std::min(min.Y, max.Y)}, {std::max(min.X, max.X), std::max(min.Y, max.Y)}};
}

// Measured as the window distance between the view centre and a point one map unit to its right.
// If they land at 400 and 480 the unit is 80, and a map radius of 2 becomes 160 in the window.
float TutorialWindow::MapUnit() const {
    const Vector3 centre = LevelCanvasPoints::ViewCentre();
    return (ToWindow(centre + Vector3{1, 0, 0}) - ToWindow(centre)).Length();
}

// Half the screen size in pixels, 960 by 540 on a 1920 by 1080 screen, is taken back through the
// canvas transform to get a point in the window's own space.
Vector3 TutorialWindow::ScreenCentre() const {
    const Vector2 centre = Engine::Canvas::GetWorldToScreen(Object()).Inverse().Apply(Screen::Size() / 2);
    return {centre.X, centre.Y, 0};
}

Routine TutorialWindow::Layout() {
    // Remembers the size this placement is made for; OnUpdate compares it with the current one and
    // lays the step out again when they differ.
    _layoutScreen = Screen::Size();
    const float unit = MapUnit();
    _arrow->SetUnit(unit);
    _arrow2->SetUnit(unit);
    switch (_state) {
        case EState::Bonus:
        case BonusEmptyClick:
            co_await LayoutBonus();
            co_return;
        case TimeBar:
            LayoutTimeBar();
            co_return;
        case Goal:
        case Resource:
        case GoalAnyClick:
            LayoutGoal();
            break;
        case TwoObjectTargetClick:
        case TwoObjectAnyClick:
        case DragAndDrop:
            LayoutTwoObjects();
            break;
        case Star:
            // This step points at nothing, so no hole, hand or ring is placed.
            co_return;
        default:
            LayoutSingleObject();
            break;
    }
    co_await EndOfFrame{};
}

Routine TutorialWindow::LayoutBonus() {
    const int level = GetPlayedLevel();
    // The step's arguments do not name the bonus. It is the first whose unlock level equals the
    // level being played.
    for (const std::shared_ptr<IBonus>& bonus : _bonusManager->GetBonuses()) {
        if (bonus->BalanceSettings().UnlockLevel == level) {
            _bonus = bonus;
            break;
        }
    }
    BonusPanelItem* slot = _bonus && _bonusPanel ? _bonusPanel->GetItem(_bonus->Settings().Type) : nullptr;
    if (!_bonus || !slot) {
        Log::TraceFormat(GameLogTag::UI, LogType::Error,
                         "TutorialWindow: Попытка запустить тутор [{0}], но бонус не найден. "
                         "BalanceSettings.UnlockLevel != {1}?",
                         _tutorial, level);
        // Without a bonus or its slot there is nothing to point at, so the step closes as if
        // finished, and its callback still runs.
        HideThroughManager();
        co_return;
    }
    const BonusType taught = _bonus->Settings().Type;
    // The other slots are locked, so that the taught bonus is the one left to use. OnStartBonus
    // opens them again.
    SetBonusSlotsInteractable(false, taught);
    // With none in stock the player could not carry out the step, so some are given free and
    // reported to analytics as a tutorial gift.
    if (_bonus->Settings().CountBonus == 0) {
        _bonusManager->IncreaseBonusCount(taught, TaughtBonusGift);
        _gameAnalyticsGroup->ItemForFree(AnalyticsHelper::ConvertType(taught), TaughtBonusGift,
                                         EBuyItemReason::Tutorial);
    }
    slot->SetVisible(true);
    // The hole is off while the slot appears. Position and unit are read after the wait, so the
    // hole opens where the slot stands by then.
    _hole->Enable(false);
    co_await RealSeconds(BonusRevealSeconds);
    _hole->Enable(true);
    RectTransform& slotRect = RectTransform::Of(slot->Object());
    const Vector3 position = slot->Object().GetPosition();
    const float unit = MapUnit();
    _hole->Show(position, Vector2{BonusHoleRadius, BonusHoleRadius} * unit);
    SpawnStroke(position, BonusStrokeScale);
    Vector2 size = slotRect.GetWorldRect().Size();
    // A slot with practically no width gives the hand nothing to frame, so a box of 150 by 150
    // takes its place.
    if (size.X <= 1) {
        size = {150, 150};
    }
    _arrow->Play(Rect::Around({position.X, position.Y}, size), ArrowTutorial::EArrowType::Right);
    _signalBus->Fire(BonusUnblockedSignal{.Rect = _arrow->GetRect()});
    // The press handler is what ends a BonusEmptyClick step. It is added after the wait, so a
    // touch during the reveal does not close the step before the hand has been seen.
    if (_state == EState::BonusEmptyClick) {
        SubscribePreDown();
    }
}

void TutorialWindow::LayoutTimeBar() {
    const Vector3 origin = ScreenCentre();
    _hole->Show(origin, Vector2{TimeBarHoleAcross, TimeBarHoleUp} * MapUnit());
    // The zero vector becomes the marker's anchored position, which leaves it at its own anchor.
    // Hide or Relayout gives it back to the pool.
    _timeBar = &_timebarPool->Spawn(Vector3());
    _arrow->Play(Rect::Around({origin.X, origin.Y}, {}), ArrowTutorial::EArrowType::Up);
}

void TutorialWindow::LayoutGoal() {
    SceneObject* target = _currentGO.Get();
    if (!target) {
        return;
    }
    const Rect bounds = ToWindow(BoundsOf(*target));
    const float factor = _state == GoalAnyClick ? 1.0f : GoalHoleFactor;
    // Computed in map units and then scaled to the window. Bounds of 3 by 4 at 80 window units per
    // map unit give about 2.24 * 80 = 179 for GoalAnyClick; Goal and Resource are multiplied by
    // GoalHoleFactor as well.
    const float radius = RadiusOf(BoundsOf(*target)) * factor * MapUnit();
    Vector3 first = ToWindow(target->GetPosition());
    if (_state == Resource) {
        first = ToWindow(target->GetPosition() + Vector3{0, 1, 0});
    }
    _hole->Show(first, _goalPosition, {radius, radius});
    // Kept for ShowOneHand, which narrows the two openings to this one when the last page asks for
    // the tap.
    _targetOpening = {first, {radius, radius}};
    if (_state == Goal) {
        const Vector2 centre = bounds.Center();
        // SpawnStroke takes its radius in map units, so the window scale is divided out again.
        SpawnStroke({centre.X, centre.Y, 0}, radius / MapUnit());
    }
    _arrow->Play(bounds, _arrowType);
    // Beside the counter rather than on it, so that the hand leaves its number to be read.
    _arrow2->Play(HudItemBoundsAt(_goalPosition), ArrowTutorial::EArrowType::DownRight);
    PlaceText(_arrow->Object().GetPosition().X);
    // Called here as well as from OnLastPage, because the text is set before Layout starts: a last
    // page already on screen by then would have come before the hands and the opening were placed.
    ShowOneHand();
    if (_state == Resource) {
        ShowTargetHint();
    }
}

// ShowWindow has just fired HideAllHintSignal; this takes a hint for the target itself, if its
// provider still has one to show. The window holds it until ReturnTargetHint, and a hint already
// held is not taken twice.
void TutorialWindow::ShowTargetHint() {
    SceneObject* target = _currentGO.Get();
    auto* provider = target ? target->GetComponentInChildren<IHintProvider>() : nullptr;
    if (!_hintManager || _targetHint || !provider || !provider->IsShowingHint()) {
        return;
    }
    _targetHint = _hintManager->TakeHint(*provider, UIHint::UIHintType::Give);
    if (_targetHint) {
        provider->OnHintShown(*_targetHint);
    }
}

void TutorialWindow::ReturnTargetHint() {
    // The pointer is cleared as it is read, so a second call, as when Hide follows Relayout,
    // returns nothing.
    if (UIHint* hint = std::exchange(_targetHint, nullptr); hint && _hintManager) {
        _hintManager->ReturnHint(*hint);
    }
}

Rect TutorialWindow::HudItemBoundsAt(Vector3 point) const {
    if (_uiGameCanvas) {
        for (const GamePlayPanelItem* item : _uiGameCanvas->GetGamePlayPanel().Items()) {
            // The counter is recognised by its place, less than one unit from the point in the
            // plane. If no item matches, an empty rect at the point still gives the hand somewhere
            // to play.
            if ((item->Object().GetPosition() - point).XY().Length() < 1) {
                return RectTransform::Of(item->Object()).GetWorldRect();
            }
        }
    }
    return Rect::Around({point.X, point.Y}, {});
}

void TutorialWindow::ShowOneHand() {
    if (!IsShowing() || (_state != Goal && _state != Resource && _state != GoalAnyClick)) {
        return;
    }
    // Only a Goal step ends by a tap on its target, and only on its last page. Until then, and
    // throughout Resource and GoalAnyClick, the target's hand stays hidden and the one at the
    // counter plays.
    const bool asksForTap = _state == Goal && !_textContent->IsBlocked();
    _arrow->Object().SetActive(asksForTap);
    if (asksForTap) {
        // The counter has been read; the page that asks for the tap lights only what is to be tapped.
        _arrow2->Stop();
        _hole->Narrow(_targetOpening.Centre, _targetOpening.Radius);
    }
}

void TutorialWindow::LayoutTwoObjects() {
    SceneObject* target = _currentGO.Get();
    SceneObject* second = _currentSecondGO.Get();
    // Both objects are needed; if either is gone, no hole, hand or ring is placed.
    if (!target || !second) {
        return;
    }
    const Rect mapBounds = BoundsOf(*target);
    const Rect bounds1 = ToWindow(mapBounds);
    const Rect bounds2 = ToWindow(BoundsOf(*second));
    const float radius = RadiusOf(mapBounds) * MapUnit();
    const Vector3 centre1{bounds1.Center().X, bounds1.Center().Y, 0};
    const Vector3 centre2{bounds2.Center().X, bounds2.Center().Y, 0};
    // Both openings take the radius of the first object, whatever the size of the second.
    _hole->Show(centre1, centre2, {radius, radius});
    _arrow->Play(bounds1, _arrowType);
    _arrow2->Play(bounds2, _arrow2Type);
    if (_state == TwoObjectTargetClick) {
        SpawnStroke(centre1, RadiusOf(mapBounds));
        SpawnStroke(centre2, RadiusOf(mapBounds));
    }
    PlaceText(_arrow->Object().GetPosition().X);
}

void TutorialWindow::LayoutSingleObject() {
    SceneObject* target = _currentGO.Get();
    auto* input = target ? target->GetComponent<IInputProvider>() : nullptr;
    // The casts give null for a null input, so a step without a target listens to the early press
    // only as EmptyClick. For workers and drop targets TakeTouch then already acts at that early
    // signal.
    if (_state == EmptyClick || dynamic_cast<IWorker*>(input) || dynamic_cast<IDroppableTarget*>(input)) {
        SubscribePreDown();
    }
    const auto* bounded = dynamic_cast<const IBounds*>(input);
    const Rect mapBounds = bounded ? bounded->GetBounds() : Rect{};
    const float radius = RadiusOf(mapBounds) + _tutorialAdditionalParams.CustomRadiusIncrement;
    // With no bounds the hand and hole go to the screen centre, and the radius comes down to
    // CustomRadiusIncrement.
    const Rect bounds = bounded ? ToWindow(mapBounds) : Rect::Around(Vector2(ScreenCentre().X, ScreenCentre().Y), {});
    // Subtracting the converted origin leaves the offset as a pure shift. If the origin lands at
    // (100, 50) and an offset of (1, 0) at (180, 50), the centre moves by (80, 0).
    const Vector3 centre = Vector3{bounds.Center().X, bounds.Center().Y, 0} +
                           ToWindow(_tutorialAdditionalParams.CustomCenterOffset) - ToWindow(Vector3());
    _hole->Show(centre, Vector2{radius, radius} * MapUnit());
    if (_state == Cancel || _state == TargetClick) {
        SpawnStroke(centre, radius);
    }
    _arrow->Play(bounds, _arrowType);
    const Vector2 screen = Engine::Canvas::GetWorldToScreen(Object()).Apply(_arrow->Object().GetPosition().XY());
    PlaceText(screen.X);
}

void TutorialWindow::SpawnStroke(Vector3 position, float radius) {
    const float scale = radius * StrokeScale;
    // Listed so that Relayout and Hide can return it to the pool and OnCheckMissClick can turn it
    // solid.
    _tutorialStrokes.push_back(&_strokePool->Spawn(position, Vector3{scale, scale, 1}));
}

void TutorialWindow::PlaceText(float handX) {
    // On a screen 1920 wide a hand at 1000 mirrors the panel and one at 900 does not. This only
    // ever mirrors; Relayout and CleanUpStep set the panel's scale back to 1.
    if (handX > static_cast<float>(Screen::Width()) / 2) {
        _contentPanel->SetLocalScale({-1, 1, 1});
        _textContent->Flip();
    }
}

// Input

bool TutorialWindow::IsTakingInput() const {
    // While pages remain a touch belongs to the text, so it must not count towards ending the
    // step.
    return IsShowing() && !_textContent->IsBlocked();
}

bool TutorialWindow::IsLate(double after) const {
    return Time::Real() - _delay > after;
}

bool TutorialWindow::IsHit(const SceneObject* touched) const {
    const SceneObject* target = _currentGO.Get();
    return IsWithin(touched, target);
}

/// What a press does on the steps that take it alike as it goes down and as it lands; false for the others.
bool TutorialWindow::TakeTouch(const SceneObject* touched) {
    // The first group ends at once on a hit. The other two only note the press and leave the
    // closing to OnInputUp; the middle one also ignores presses made within LateTouch of the step
    // opening. A miss still returns true, because the kind has been dealt with and the caller has
    // nothing to add.
    switch (_state) {
        case TargetClick:
        case Goal:
        case DragAndDrop:
        case Cancel:
            if (IsHit(touched)) {
                HideThroughManager();
            }
            return true;
        case TimeBar:
        case TwoObjectAnyClick:
        case Star:
            if (IsLate(LateTouch)) {
                _isDown = true;
            }
            return true;
        case AnyClick:
        case Resource:
        case GoalAnyClick:
            _isDown = true;
            return true;
        default:
            return false;
    }
}

void TutorialWindow::OnInputDown(const InputDownSignal& signal) {
    if (!IsTakingInput() || TakeTouch(signal.Target)) {
        return;
    }
    if (_state == EmptyClick) {
        _isDown = true;
    } else if (_state == TwoObjectTargetClick) {
        // A hit only takes away the hand over that object; whether the step is over is decided in
        // OnInputUp.
        if (IsHit(signal.Target)) {
            _arrow->Stop();
        }
        if (IsWithin(signal.Target, _currentSecondGO.Get())) {
            _arrow2->Stop();
        }
    }
}

void TutorialWindow::OnInputPreDown(const InputPreDownSignal& signal) {
    if (!IsTakingInput() || TakeTouch(signal.Target)) {
        return;
    }
    if (_state == EmptyClick || _state == BonusEmptyClick) {
        // Fired before hiding, because hiding runs the callback, which may already open the next
        // step.
        _signalBus->Fire(InputDelaySignal{.Timeout = CloseInputDelay});
        HideThroughManager();
    }
}

void TutorialWindow::OnCheckMissClick(const InputPreDownSignal& signal) {
    if (!IsTakingInput() || !IsLate(MissGrace)) {
        return;
    }
    const bool isMissKind =
        _state == TargetClick || _state == Goal || _state == TwoObjectTargetClick || _state == DragAndDrop;
    // In a Bonus step every touch past the grace time turns the ring solid, since that step ends
    // by StartBonusSignal and not by a hit on a target.
    if ((isMissKind && !IsHit(signal.Target)) || _state == EState::Bonus) {
        for (TutorialStroke* stroke : _tutorialStrokes) {
            stroke->NextState();
        }
    }
}

void TutorialWindow::OnInputUp(const InputUpSignal& /*signal*/) {
    if (!IsTakingInput()) {
        return;
    }
    switch (_state) {
        case AnyClick:
        case TimeBar:
        case Goal:
        case Resource:
        case GoalAnyClick:
        case TwoObjectAnyClick:
        case EmptyClick:
        case Star:
        case Cancel:
            // Set only by a press during this step, so lifting a finger that was already down when
            // the step opened does not close it.
            if (_isDown) {
                HideThroughManager();
            }
            break;
        case TwoObjectTargetClick: {
            ITaskTarget* first = TaskTargetOf(_currentGO.Get());
            ITaskTarget* second = TaskTargetOf(_currentSecondGO.Get());
            // One object is not enough: the step stays open until the check is false for both.
            if (first && second && !_taskManager->CheckTaskNotDuplicated(*first) &&
                !_taskManager->CheckTaskNotDuplicated(*second)) {
                HideThroughManager();
            }
            break;
        }
        default:
            break;
    }
}

void TutorialWindow::OnStartBonus(const StartBonusSignal& signal) {
    if (!IsShowing() || _state != EState::Bonus || !_bonus || signal.BonusType != _bonus->Settings().Type) {
        return;
    }
    HideThroughManager();
    // nullopt equals no bonus type, so no slot is skipped and all active ones open again.
    SetBonusSlotsInteractable(true, std::nullopt);
}

void TutorialWindow::OnInputOver(const InputOverSignal& signal) {
    if (!IsShowing() || _state != DragAndDrop || !signal.Target || signal.Target != _currentSecondGO.Get()) {
        return;
    }
    _gamePauseManager->SetGamePaused(false);
    _arrow2->Object().SetActive(false);
    _hole->Object().SetActive(false);
    // Keeps OnUpdate from bringing the hand and the hole back while the drag is over the second
    // object; OnInputOut clears it.
    _isDragged = true;
}

void TutorialWindow::OnInputOut(const InputOutSignal& signal) {
    if (_isDragged && signal.Target && signal.Target == _currentSecondGO.Get()) {
        _isDragged = false;
    }
}

Routine TutorialWindow::Relayout() {
    // Set before the wait, or OnUpdate would still see the old size and start another Relayout.
    _layoutScreen = Screen::Size();
    // The canvas takes the new size in the course of this frame.
    co_await NextFrame{};
    // Bonus steps are not laid out again, since LayoutBonus also locks slots, may give a free
    // bonus and waits for the reveal.
    if (!IsShowing() || _state == EState::Bonus || _state == BonusEmptyClick || _state == None) {
        co_return;
    }
    // Layout spawns its rings and marker anew and takes the hint again, so the present ones go
    // back first.
    for (TutorialStroke* stroke : _tutorialStrokes) {
        _strokePool->Despawn(*stroke);
    }
    _tutorialStrokes.clear();
    if (_timeBar) {
        _timebarPool->Despawn(*_timeBar);
        _timeBar = nullptr;
    }
    ReturnTargetHint();
    _contentPanel->SetLocalScale({1, 1, 1});
    _textContent->Object().SetLocalScale({1, 1, 1});
    StartRoutine(Layout());
}

void TutorialWindow::OnUpdate() {
    if (IsShowing() && Screen::Size() != _layoutScreen) {
        StartRoutine(Relayout());
    }
    if (!IsShowing() || _state != DragAndDrop || _isDragged) {
        return;
    }
    SceneObject* dropTarget = _currentGO.Get();
    const auto* droppable = dropTarget ? dropTarget->GetComponent<IDroppableWorkersProvider>() : nullptr;
    // The drag is done once the first object has a worker inside. Until then the second hand and
    // the hole are switched on each frame, which restores them after a drag that left the second
    // object.
    if (droppable && droppable->GetWorkersInside() > 0) {
        HideThroughManager();
        return;
    }
    _arrow2->Object().SetActive(true);
    _hole->Object().SetActive(true);
}

void TutorialWindow::SubscribePreDown() {
    _signalBus->Subscribe(this, &TutorialWindow::OnInputPreDown);
}

void TutorialWindow::SetBonusSlotsInteractable(bool interactable, std::optional<BonusType> except) {
    if (!_bonusPanel) {
        return;
    }
    for (const BonusType type : _bonusManager->GetActiveBonusTypes()) {
        if (type == except) {
            continue;
        }
        if (BonusPanelItem* slot = _bonusPanel->GetItem(type)) {
            slot->SetInteractable(interactable);
        }
    }
}

int TutorialWindow::GetPlayedLevel() const {
    const ISaveStorage& storage = _saveManager->GetActiveStorage();
    // The numeric value of the level type is taken off the stored level: a stored 5 with a type of
    // value 1 gives 4.
    return storage.GetCurrentLevel() - static_cast<int>(storage.GetTypeLevel());
}

// Hiding

void TutorialWindow::OnGameStateChanged(const GameStateChangedSignal& signal) {
    BaseWindow::OnGameStateChanged(signal);
    // Leaving Gameplay closes the step whatever state follows, and so does entering the menu from
    // any state.
    if ((signal.OldGameState == GameState::Gameplay || signal.NewGameState == GameState::Menu) && IsShowing()) {
        Hide();
    }
}

void TutorialWindow::HideThroughManager() {
    if (_gameWindowManager) {
        _gameWindowManager->Hide(*this);
    } else {
        Hide();
    }
}

void TutorialWindow::Hide() {
    if (!IsShowing()) {
        return;
    }
    OnHideBegin();
    Object().SetActive(false);
    for (TutorialStroke* stroke : _tutorialStrokes) {
        _strokePool->Despawn(*stroke);
    }
    _tutorialStrokes.clear();
    // The undoing by kind reads _state, so it has to come before CleanUpStep, which sets it to
    // None.
    if (_state == EState::Bonus) {
        _signalBus->Unsubscribe<StartBonusSignal>(this);
    }
    if (_state == TimeBar && _timeBar) {
        _timebarPool->Despawn(*_timeBar);
        _timeBar = nullptr;
    }
    if (_state == DragAndDrop) {
        _signalBus->Unsubscribe<InputOverSignal>(this);
        _signalBus->Unsubscribe<InputOutSignal>(this);
    }
    // Runs before the callback, so that a step opened from inside the callback is not wiped by the
    // cleaning of this one.
    CleanUpStep();
    // Taken out first: the script may ask for its next step from inside it.
    if (std::function<void()> callback = std::exchange(_callback, nullptr)) {
        callback();
    }
    _signalBus->Fire(ComicsCloseSignal{});
    _signalBus->Fire(UIGamePauseButtonToggleSignal{.Enabled = true});
    OnHideComplete();
}

void TutorialWindow::CleanUpStep() {
    const bool wasGoal = _state == Goal;
    _isDown = false;
    _isDragged = false;
    _hole->Hide();
    _signalBus->Unsubscribe<InputUpSignal>(this);
    // Named by handler, because OnCheckMissClick listens to the same signal and must stay
    // subscribed between steps.
    _signalBus->Unsubscribe(this, &TutorialWindow::OnInputPreDown);
    _inputBlockedHandler->SetFilterObjects();
    ReturnTargetHint();
    // Needs the references, so they are cleared only afterwards.
    StopLightingOf(_currentGO);
    StopLightingOf(_currentSecondGO);
    _currentGO = nullptr;
    _currentSecondGO = nullptr;
    _contentPanel->SetLocalScale({1, 1, 1});
    _bonus = nullptr;
    _arrow->Stop();
    _arrow2->Stop();
    // Only the Goal step of level 0 passes attention on to the goals as it closes.
    if (wasGoal && GetPlayedLevel() == 0) {
        _signalBus->Fire(HighlightGoalsSignal{});
    }
    _state = None;
}

}  // namespace Game
