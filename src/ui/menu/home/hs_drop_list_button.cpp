/*
 * Opens and closes a horizontal row of other home screen buttons, at once or with tweens, and
 * keeps the promo element at the row's end. Show and Hide flip _isVisible first and then choose
 * the path; the animated paths end in ListFinished, which recounts the badge and enables the
 * button that OnButtonClick disabled. LayOut sets the starting state from the entries on offer and
 * runs again when the developer mode changes.
 */
#include "ui/menu/home/hs_drop_list_button.h"

#include <algorithm>

#include "core/context/configs.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/assets/content_check.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Game {

namespace {

/// The room that one entry takes in the row.
constexpr float EntryWidth = 100;
constexpr int EntryOffset = 0;
/// The promo element keeps a little apart from the last entry.
constexpr int PromoOffset = 10;
/// The entries fade a little faster than they slide.
constexpr float FadeShare = 0.8f;
constexpr Vector2 ClosedSize{105, 100};

}  // namespace

const ComponentType<HSDropListButton> hsDropListButtonType;

// The loops below use the pointers of each entry without testing them for null, and rely on this
// rule for the content.
const ContentCheck<HSDropListButton> hsDropListButtonCheck([](const HSDropListButton& list) {
    if (!HSDropListButton::IsDropButtonSettingsValid(list.GetDropButtonSettings())) {
        throw FieldError("DropButtonSettings", "needs at least one entry, each with its rectangle, alpha and button");
    }
});

void HSDropListButton::DropButtonSettings::Describe(Fields& fields) {
    fields("isAvailable", isAvailable);
    fields("RectTransform", RectTransform);
    fields("CanvasGroup", CanvasGroup);
    fields("HSButton", HSButton);
}

void HSDropListButton::Describe(Fields& fields) {
    HomeScreenButton::Describe(fields);
    fields("DropListRectTransform", _dropListRectTransform);
    fields("DropListBackgroundRectTransform", _dropListBackgroundRectTransform);
    fields("DropListBackgroundShowDuration", _dropListBackgroundShowDuration);
    fields("DropButtonShowDuration", _dropButtonShowDuration);
    fields("DropButtonSettings", _dropButtonSettings);
    fields("PromoButton", _promoButton);
    fields("DebugIgnoreHSButtonAviability", _debugIgnoreHSButtonAviability);
}

bool HSDropListButton::IsDropButtonSettingsValid(const std::vector<DropButtonSettings>& settings) {
    // all_of is true for an empty list, hence the separate test for emptiness.
    return !settings.empty() && std::ranges::all_of(settings, &DropButtonSettings::IsValid);
}

Vector2 HSDropListButton::GetButtonPosition(int index, int offset) {
    // The leading EntryWidth leaves room for the list's own button: index 0 lands at 100 and index
    // 2 at 300. After three entries the promo element, with its offset of 10, lands at 410.
    return {EntryWidth + EntryWidth * static_cast<float>(index) + static_cast<float>(offset), 0};
}

void HSDropListButton::Construct() {
    // Outside the editor the flag read from the content is dropped, so it cannot show entries
    // whose buttons are not offered.
    if (!Configs::Get().IsEditor) {
        _debugIgnoreHSButtonAviability = false;
    }
    // Hide shrinks the list back to this size, so it has to be set before an open list is first
    // closed.
    _dropTransformDefaultSizeDelta = ClosedSize;
}

void HSDropListButton::OnCreate() {
    HomeScreenButton::OnCreate();
    LayOut();
    _signalBus->Subscribe(this, &HSDropListButton::OnDevModeChanged);
}

void HSDropListButton::OnDestroy() {
    HomeScreenButton::OnDestroy();
    _signalBus->Unsubscribe(this, &HSDropListButton::OnDevModeChanged);
}

void HSDropListButton::OnDevModeChanged(const DevModeChangedSignal& /*signal*/) {
    LayOut();
}

void HSDropListButton::LayOut() {
    if (IsEmpty()) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    // A sum of at least 1 opens the list at once, so that the entry with something to report is in
    // view.
    if (CountNotifications() < 1) {
        Hide(false);
    } else {
        Show(false);
    }
}

bool HSDropListButton::IsOffered(const DropButtonSettings& entry) {
    return entry.isAvailable && entry.HSButton->Available();
}

bool HSDropListButton::IsShown(const DropButtonSettings& entry) const {
    // The debug flag overrides only the button's own answer; an entry with isAvailable false stays
    // out either way.
    return entry.isAvailable && (_debugIgnoreHSButtonAviability || entry.HSButton->Available());
}

bool HSDropListButton::IsEmpty() const {
    // This asks IsOffered and not IsShown, so the debug flag alone does not keep the list on the
    // screen.
    return std::ranges::none_of(_dropButtonSettings, &HSDropListButton::IsOffered);
}

int HSDropListButton::CountNotifications() {
    int count = 0;
    for (const DropButtonSettings& entry : _dropButtonSettings) {
        // Entries that are not offered add nothing: counts of 2 and 1 with a third entry of 4 that
        // is not offered give 3.
        if (IsOffered(entry)) {
            count += entry.HSButton->CountNotifications();
        }
    }
    return count;
}

void HSDropListButton::UpdateNotification() {
    HomeScreenButton::UpdateNotification();
    // The badge is hidden after the base operation, which could otherwise turn it on again while
    // the list is open.
    if (_isVisible && _notification != nullptr) {
        _notification->SetActive(false);
    }
}

void HSDropListButton::OnButtonClick() {
    UpdateNotification();
    // The button stays off until the movement ends, since a second tap halfway would start the
    // opposite movement over the running one.
    SetInteractable(false);
    if (_isVisible) {
        Hide(true);
    } else {
        Show(true);
    }
}

void HSDropListButton::DevToggle() {
    OnButtonClick();
}

void HSDropListButton::Show(bool animated) {
    if (_isVisible) {
        // No animation starts here whose end would enable the button, so it is enabled directly.
        SetInteractable(true);
        return;
    }
    _isVisible = true;
    SceneObject& background = _dropListBackgroundRectTransform->Object();
    background.SetActive(true);
    if (!animated) {
        ShowAtOnce();
        return;
    }
    background.SetLocalScale(Vector3{0, 0, 0});
    Tweens::Complete(&background);
    // The entries start only when the background has grown to full size.
    Tweens::Scale(this, &background, 1.0f, _dropListBackgroundShowDuration).OnComplete([this] { ShowEntries(); });
}

void HSDropListButton::ShowEntries() {
    int index = 0;
    for (const DropButtonSettings& entry : _dropButtonSettings) {
        if (!IsShown(entry)) {
            continue;
        }
        // The alpha is cleared before the object is activated, so that the entry does not flash
        // fully visible ahead of its fade.
        entry.CanvasGroup->SetAlpha(0);
        entry.RectTransform->Object().SetActive(true);
        Tweens::Complete(entry.RectTransform);
        Tweens::Complete(entry.CanvasGroup);
        // Inserting the fade at time 0 runs it alongside the slide: a duration of 0.5 seconds
        // gives a fade of 0.4.
        Tweens::Sequence(this)
            .Append(Tweens::AnchoredMove(this, entry.RectTransform, GetButtonPosition(index, EntryOffset),
                                         _dropButtonShowDuration))
            .Insert(0, Tweens::Fade(this, entry.CanvasGroup, 1, FadeShare * _dropButtonShowDuration));
        // Only shown entries advance the index, so a skipped one leaves no gap in the row.
        ++index;
    }
    Tweens::AnchoredMove(this, _promoButton, GetButtonPosition(index, PromoOffset), _dropButtonShowDuration);
    // A resize still under way is completed first, because the new width builds on the current
    // one. Three shown entries widen the closed 105 to 405.
    Tweens::Complete(_dropListRectTransform);
    const Vector2 wider = _dropListRectTransform->GetSizeDelta() + Vector2{EntryWidth * static_cast<float>(index), 0};
    Tweens::Size(this, _dropListRectTransform, wider, _dropButtonShowDuration).OnComplete([this] { ListFinished(); });
}

void HSDropListButton::ShowAtOnce() {
    int index = 0;
    Vector2 size = _dropListRectTransform->GetSizeDelta();
    for (const DropButtonSettings& entry : _dropButtonSettings) {
        if (!IsShown(entry)) {
            continue;
        }
        entry.RectTransform->SetAnchoredPosition(GetButtonPosition(index, EntryOffset));
        entry.RectTransform->Object().SetActive(true);
        // The width grows by one entry at a time and ends at the same size as in ShowEntries; the
        // two have to stay in step.
        size.X += EntryWidth;
        ++index;
    }
    _dropListRectTransform->SetSizeDelta(size);
    _promoButton->SetAnchoredPosition(GetButtonPosition(index, PromoOffset));
    _promoButton->Object().SetActive(true);
    SetInteractable(true);
    UpdateNotification();
}

void HSDropListButton::Hide(bool animated) {
    if (!_isVisible) {
        SetInteractable(true);
        return;
    }
    _isVisible = false;
    if (!animated) {
        HideAtOnce();
        return;
    }
    HideEntries();
    Tweens::AnchoredMove(this, _promoButton, PromoButtonAnchoredPosition, _dropButtonShowDuration);
    Tweens::Complete(_dropListRectTransform);
    SceneObject& background = _dropListBackgroundRectTransform->Object();
    // The steps follow one another: the list narrows, then the background shrinks, and only then
    // does the callback switch the background off and finish.
    Tweens::Sequence(this)
        .Append(Tweens::Size(this, _dropListRectTransform, _dropTransformDefaultSizeDelta, _dropButtonShowDuration))
        .Append(Tweens::Scale(this, &background, 0.0f, _dropListBackgroundShowDuration))
        .AppendCallback([this, &background] {
            background.SetActive(false);
            // The scale returns to 1 because ShowAtOnce activates the background without setting
            // its scale, and it would otherwise open at size 0.
            background.SetLocalScale(Vector3{1, 1, 1});
            ListFinished();
        });
}

void HSDropListButton::HideEntries() {
    // Entries are closed without asking IsShown, since an entry's availability may have changed
    // while the list was open.
    for (const DropButtonSettings& entry : _dropButtonSettings) {
        Tweens::Complete(entry.RectTransform);
        Engine::CanvasGroup* group = entry.CanvasGroup;
        SceneObject& object = entry.RectTransform->Object();
        Tweens::Sequence(this)
            .Append(Tweens::AnchoredMove(this, entry.RectTransform, Vector2{0, 0}, _dropButtonShowDuration))
            .Insert(0, Tweens::Fade(this, group, 0, FadeShare * _dropButtonShowDuration))
            .AppendCallback([group, &object] {
                object.SetActive(false);
                // The alpha is restored once the object is off, because ShowAtOnce does not touch
                // it and would bring up an invisible entry.
                group->SetAlpha(1);
            });
    }
}

void HSDropListButton::HideAtOnce() {
    for (const DropButtonSettings& entry : _dropButtonSettings) {
        entry.RectTransform->SetAnchoredPosition(Vector2{0, 0});
        entry.RectTransform->Object().SetActive(false);
    }
    _promoButton->SetAnchoredPosition(PromoButtonAnchoredPosition);
    _promoButton->Object().SetActive(true);
    _dropListRectTransform->SetSizeDelta(_dropTransformDefaultSizeDelta);
    _dropListBackgroundRectTransform->Object().SetActive(false);
    UpdateNotification();
}

void HSDropListButton::ListFinished() {
    // _isVisible already holds the new state here, so the badge is hidden after opening and
    // counted for display after closing.
    UpdateNotification();
    SetInteractable(true);
}

}  // namespace Game
