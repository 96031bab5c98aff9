/*
 * Shows one tutorial tip: waits out its delay, lays the highlight, arrow and note around the
 * target element, fades in, and on closing fades out and signals completion. ShowWindow starts the
 * routine that does the waiting, Place lays everything out before the object turns active, and
 * OnShown settles the arrow and records the tip as seen. Hide may come at any moment of this, so
 * it stops the routine and the running tweens before its own fade. The params stay in the window
 * until that fade ends.
 */
#include "ui/menu/tutorial/menu_tutorial_window.h"

#include <algorithm>
#include <cmath>

#include "core/localization/localization_system.h"
#include "core/routines/async_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "fx/audio/ui_audio_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

/// The arrow's picture points straight down; turned by this much more, it points to the right.
constexpr float ArrowPictureDegrees = -90;
// How far from the element towards the note the arrow comes to rest: with the element at 0 and the
// note at 200, it rests at 60, before the offset is added.
constexpr float ArrowRestShare = 0.3f;
constexpr float ArrowPunch = 0.15f;
constexpr float ArrowPunchSeconds = 0.6f;

Vector3 PositionOf(const RectTransform& element) {
    return element.Object().GetPosition();
}

}  // namespace

// Diagonals are not normalised: their length is about 1.41, so a distance multiplied by one
// reaches that much further. Center and an unset align give a zero vector, which puts the note on
// the element itself.
Vector3 MenuTutorialWindow::GetNormalDirection(EAlign align) {
    switch (align) {
        case EAlign::Right:
            return {1, 0, 0};
        case EAlign::Left:
            return {-1, 0, 0};
        case EAlign::Up:
            return {0, 1, 0};
        case EAlign::Down:
            return {0, -1, 0};
        case EAlign::RightDown:
            return {1, -1, 0};
        case EAlign::LeftDown:
            return {-1, -1, 0};
        case EAlign::RightUp:
            return {1, 1, 0};
        case EAlign::LeftUp:
            return {-1, 1, 0};
        default:
            return {};
    }
}

// For Up the direction is (0, 1), the way back is -90 degrees, and taking off -90 leaves 0, the
// picture as drawn. For Left the way back is 0 degrees, so the arrow turns by 90.
float MenuTutorialWindow::GetArrowDegrees(EAlign align) {
    const Vector3 direction = GetNormalDirection(align);
    if (direction.SquaredLength() == 0) {
        return 0;
    }
    // The note stands in the direction, so the arrow between them points the other way, at the element.
    return std::atan2(-direction.Y, -direction.X) * 180 / Pi - ArrowPictureDegrees;
}

float MenuTutorialWindow::GetOffset(EAlign align, Vector2 size) {
    switch (align) {
        case EAlign::Right:
        case EAlign::Left:
            return size.X;
        case EAlign::Up:
        case EAlign::Down:
            return size.Y + 25;
        case EAlign::RightDown:
        case EAlign::LeftDown:
        case EAlign::RightUp:
        case EAlign::LeftUp:
            // Half the diagonal: a 300 by 400 note gives 250. Place halves the result again, as it
            // does for the straight sides.
            return size.Length() * 0.5f;
        default:
            return 0;
    }
}

void MenuTutorialWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("Text", _text);
    fields("Arrow", _arrowGraphic);
    fields("Content", _content);
    fields("Back", _back);
}

void MenuTutorialWindow::SubConstruct() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->Interactable = false;
    _canvasGroup->BlocksInput = false;
    _arrow = &_arrowGraphic->Object();
    // Measured before any tip shrinks the note, since FitNoteToText starts from this size each
    // time. A 400 by 200 note around a 340 by 160 text has a padding of 60 by 40.
    _noteSize = RectTransform::Of(*_content).GetSize();
    _notePadding = _noteSize - RectTransform::Of(_text->Object()).GetSize();
    _windowManager->RegisterWindow(*this);
}

void MenuTutorialWindow::Initialize() {
    BaseWindow::Initialize();
    if (_clsButton) {
        _clsButton->onClick.Add(this, &MenuTutorialWindow::PlayClick);
    }
    // A tap on the element through its glow does what the tip asks, as the cross does.
    if (auto* element = _back->GetComponent<Engine::Button>()) {
        element->OnClick.Add(this, &MenuTutorialWindow::OnElementClick);
    }
}

void MenuTutorialWindow::OnElementClick() {
    if (IsShowing()) {
        PlayClick();
        OnCloseClick();
    }
}

void MenuTutorialWindow::Dispose() {
    _showRoutine.Stop();
    if (auto* element = _back->GetComponent<Engine::Button>()) {
        element->OnClick.Remove(this);
    }
    BaseWindow::Dispose();
}

void MenuTutorialWindow::PlayClick() {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ButtonClick});
}

void MenuTutorialWindow::ShowWindow(const WindowArgs& args) {
    OnShowBegin(args);
    // The argument must hold exactly this shared_ptr type: any_cast throws on any other, even a
    // shared_ptr to const params.
    auto params = std::any_cast<std::shared_ptr<MenuTutorialWindowParams>>(args.at(0));
    // A request still in its delay is dropped, so that two routines never place the same window.
    _showRoutine.Stop();
    _showRoutine = _asyncManager->StartRoutine(ShowAfterDelay(std::move(params)).EndsWith(this));
}

Routine MenuTutorialWindow::ShowAfterDelay(std::shared_ptr<MenuTutorialWindowParams> params) {
    // Stored before the delay, so a close during the wait still finds the callback, and Hide still
    // has a record to signal.
    _tutorialWindowParams = params;
    Object().SetAsLastSibling();
    co_await RealSeconds(params->ShowDelay);
    // The element's position is read after the delay, so the tip lands where the element is by
    // then.
    Place(*params);
    _spentTime = Time::Real();
    Object().SetActive(true);
    FireShowSignal();
    _canvasGroup->Interactable = true;
    _canvasGroup->BlocksInput = true;
    Tweens::Complete(_canvasGroup);
    Tweens::Complete(this);
    // The completion callback holds its own share of the params, so the record lives until the
    // fade ends even if the member is replaced.
    Tweens::Fade(this, _canvasGroup, 1, FadeSeconds).SetRealTime().OnComplete([this, params] { OnShown(*params); });
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::TutorialOpen});
}

void MenuTutorialWindow::Place(const MenuTutorialWindowParams& params) {
    const Vector3 direction = GetNormalDirection(params.Align);
    _arrowGraphic->SetEnabled(false);
    _text->SetText(_localizationSystem->_(params.IdTutorial));
    // Must follow SetText, which decides the size, and precede contentOffset, which is computed
    // from the fitted note.
    FitNoteToText();
    const Vector3 element = params.Object ? PositionOf(*params.Object) : Object().GetPosition();
    _back->SetPosition(element + params.Offset);
    _back->SetLocalScale(Vector3::Uniform(params.SizeHole));
    const float arrowOffset = GetOffset(params.Align, RectTransform::Of(*_arrow).GetRect().Size());
    const float contentOffset = GetOffset(params.Align, RectTransform::Of(*_content).GetRect().Size());
    // For Right with an arrow 80 wide and a note 300 wide, the arrow stands 40 + 100 = 140 from
    // the highlight, and the note's point 140 + 150 = 290 from the element, without the offset.
    _arrow->SetPosition(element + params.Offset + direction * (arrowOffset * 0.5f + ArrowGap));
    _arrow->SetLocalRotation(GetArrowDegrees(params.Align));
    HangNote(element, direction);
    _content->SetPosition(element + direction * (arrowOffset * 0.5f + ArrowGap + contentOffset * 0.5f));
}

void MenuTutorialWindow::HangNote(const Vector3& element, const Vector3& direction) {
    // The note's point lies on the line from the element through the arrow; straight above a booster that is across
    // the briefing's goals. Hung from its point towards the nearer side of the screen, it keeps off them where there is
    // room there. A note beside its element or aslant from it already stands clear, and stays centred on its point.
    float across = 0.5f;
    if (direction.X == 0 && direction.Y != 0) {
        // Pivot 1 is the note's right edge, so for an element left of the window's centre the note
        // extends to the left. An element exactly at the centre gets 0 and its note extends to the
        // right.
        across = element.X < Object().GetPosition().X ? 1.0f : 0.0f;
    }
    RectTransform::Of(*_content).SetPivot({across, 0.5f});
}

void MenuTutorialWindow::FitNoteToText() {
    // A short tip takes a small note, which then stands nearer its element and covers less of what is around it.
    RectTransform& note = RectTransform::Of(*_content);
    // The previous tip may have left the note smaller, so each fit begins at the designed size.
    note.SetSize(_noteSize);
    // With a 400 wide note and 60 of padding, a text that prefers 500 is held to 340 and the note
    // stays 400; one that prefers 100 makes it 160.
    const float textWidth = std::min(_noteSize.X - _notePadding.X, _text->GetPreferredWidth());
    note.SetWidth(textWidth + _notePadding.X);
    // Asked for at the width just chosen, because a narrower text wraps into more lines.
    const float textHeight = _text->GetPreferredHeight(textWidth);
    note.SetHeight(std::min(_noteSize.Y, textHeight + _notePadding.Y));
}

void MenuTutorialWindow::OnShown(const MenuTutorialWindowParams& params) {
    // Read again, since the element may have moved during the fade-in; the highlight and the arrow
    // follow it, while the note stays where Place put it.
    const Vector3 element = params.Object ? PositionOf(*params.Object) : Object().GetPosition();
    _arrowGraphic->SetEnabled(true);
    _back->SetPosition(element + params.Offset);
    _arrow->SetPosition(_content->GetPosition() * ArrowRestShare + element * (1 - ArrowRestShare) + params.Offset);
    Tweens::PunchScale(this, _arrow, ArrowPunch, ArrowPunchSeconds).SetRealTime();
    // Written with the next save.
    _saveManager->GetActiveStorage().SetIsTutorialAlreadyVisible(params.IdTutorial);
}

void MenuTutorialWindow::OnCloseClick() {
    if (_tutorialWindowParams && _tutorialWindowParams->Callback) {
        // Runs while the params are still held, before the base class handles the close. A direct
        // call to Hide does not run it.
        _tutorialWindowParams->Callback();
    }
    BaseWindow::OnCloseClick();
}

bool MenuTutorialWindow::OnBackButton() {
    OnCloseClick();
    return false;
}

void MenuTutorialWindow::Hide() {
    OnHideBegin();
    // Keeps a tip that is still in its delay from appearing after the window was hidden.
    _showRoutine.Stop();
    Tweens::Complete(_arrow);
    _arrowGraphic->SetEnabled(false);
    Tweens::Complete(this);
    // A fade-in cut short was never read: it must not mark the tutorial as seen.
    Tweens::Complete(_canvasGroup, TweenCallbacks::Skip);
    Tweens::Fade(this, _canvasGroup, 0, FadeSeconds).SetRealTime().OnComplete([this] {
        _canvasGroup->Interactable = false;
        _canvasGroup->BlocksInput = false;
        Object().SetActive(false);
        _arrow->SetPosition(_content->GetPosition());
        _arrow->SetLocalRotation(0);
        OnHideComplete();
        // Moved out before the signal, because the manager may show the next tip from inside Fire
        // and so set the member anew. The local keeps the record alive while listeners use the
        // signal's bare pointer.
        const std::shared_ptr<MenuTutorialWindowParams> shown = std::move(_tutorialWindowParams);
        _signalBus->Fire(TutorialCompleteSignal{shown.get()});
    });
}

const ComponentType<MenuTutorialWindow> menuTutorialWindowType;

}  // namespace Game
