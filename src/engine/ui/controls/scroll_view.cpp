/*
 * Moves a content rectangle about inside its parent by changing its anchored position. Drags and
 * wheel turns move it at once, while flings and the spring back happen in OnLateUpdate, which
 * coasts only while no drag holds a grip. The same step measures how far the content went, whoever
 * moved it, and from that derives the fling speed, the thumb and OnValueChanged. GetRange gives
 * the limits that the clamping, the normalised position and the thumb rest on, and it is worked
 * out anew at each call, so changes of layout need no notice.
 */
#include "engine/ui/controls/scroll_view.h"

#include <stdexcept>
#include <utility>

#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

const ComponentType<ScrollView> scrollViewType;

constexpr float UnitsPerNotch = 60;
/// The rates, each second, at which a fling slows down, is stopped past an end, and springs back.
constexpr float Friction = 2.5f;
constexpr float EndFriction = 30;
constexpr float Springiness = 12;
/// How quickly the speed of a drag forgets its past.
constexpr float VelocitySmoothing = 20;
constexpr float RestingSpeed = 5;
// The limit that Resist approaches but does not reach.
constexpr float MaxOverpull = 120;
constexpr float MinThumbShare = 0.12f;

/// The further it is pulled past an end, the less it follows.
Vector2 Resist(Vector2 pull) {
    // A small pull is followed at half its length and a long one ever less: 120 becomes 120 * 120
    // / 360 = 40, and 240 becomes 60.
    return pull * (MaxOverpull / (pull.Length() + 2 * MaxOverpull));
}

}  // namespace

Vector2 ScrollView::GetNormalizedPosition() const {
    const Rect range = GetRange();
    // The anchored position falls as the view advances right or up, so the distance is counted
    // from Max. While pulled past an end, the result lies outside 0 to 1.
    const Vector2 passed = range.Max - _content->GetAnchoredPosition();
    return {range.Width() > 0 ? passed.X / range.Width() : 0, range.Height() > 0 ? passed.Y / range.Height() : 1};
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    const Rect range = GetRange();
    Vector2 anchored = _content->GetAnchoredPosition();
    SetAlong(anchored, axis, Along(Lerp(range.Max, range.Min, position), axis));
    _content->SetAnchoredPosition(anchored);
    StopMovement();
}

void ScrollView::Describe(Fields& fields) {
    fields("Content", _content);
    fields("Thumb", _thumb);
    fields("Horizontal", Horizontal);
    fields("Vertical", Vertical);
    fields("Elastic", Elastic);
}

void ScrollView::Construct() {
    if (!_content) {
        if (Object().GetChildren().empty()) {
            throw std::logic_error(Object().GetPath() + " has nothing to scroll");
        }
        _content = &RectTransform::Of(*Object().GetChildren().front());
    }
    // The mask goes on the content's parent, which need not be this object when Content is set.
    SceneObject& viewport = *_content->Object().GetParent();
    viewport.GetOrAddComponent<Mask>();
    // The gaps between the rows can be dragged too.
    if (!viewport.GetComponent<Graphic>()) {
        viewport.AddComponent<TapArea>();
    }
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Coasting comes before the measuring below, so its movement is reported in the same frame.
    if (!_grip) {
        Coast(seconds);
    }
    const Vector2 position = _content->GetAnchoredPosition();
    const Vector2 moved = position - std::exchange(_lastPosition, position);
    if (_grip && seconds > 0) {
        // Blends in the newest speed, by a fifth in a frame of 0.01 s, so that one uneven frame
        // does not decide the fling. Without a positive time the division would fail.
        _velocity = Lerp(_velocity, moved / seconds, seconds * VelocitySmoothing);
    }
    const Rect range = GetRange();
    // The exchange stands first so that the range is stored even when the content moved. An empty
    // _lastRange differs from any range, so the first update always places the thumb and raises
    // the event.
    if (std::exchange(_lastRange, range) != range || moved != Vector2{}) {
        const Vector2 normalized = GetNormalizedPosition();
        PlaceThumb(normalized);
        OnValueChanged.Invoke(normalized);
    }
}

void ScrollView::OnDisable() {
    // Without a grip, OnDrag ignores the rest of a drag that was under way.
    _grip.reset();
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Measured from where the press began, not from where it became a drag, so the content catches
    // up with the pointer. Content at 40 pressed at 100 gives a grip of -60, and a pointer at 130
    // then wants 70.
    _grip = _content->GetAnchoredPosition() - GetViewport().ScreenToLocal(event.PressPosition);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_grip) {
        const Vector2 wanted = GetViewport().ScreenToLocal(event.Position) + *_grip;
        // A locked axis passes through unclamped, so it adds nothing to the pull that Resist sees;
        // MoveTo then drops it.
        const Vector2 allowed = KeepInRange(wanted);
        MoveTo(Elastic ? allowed + Resist(wanted - allowed) : allowed);
    }
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // An ordinary wheel also moves a strip that only goes sideways.
    const Vector2 notches = Vertical ? -event.Wheel : Vector2{event.Wheel.Y - event.Wheel.X, 0};
    // The wheel is clamped even when Elastic, so it does not pull past an end.
    MoveTo(KeepInRange(_content->GetAnchoredPosition() + notches * UnitsPerNotch));
    StopMovement();
}

RectTransform& ScrollView::GetViewport() const {
    return *_content->GetParent();
}

Rect ScrollView::GetRange() const {
    const Vector2 size = _content->GetSize();
    const Rect view = GetViewport().GetRect();
    const Vector2 slack{std::max(size.X - view.Width(), 0.0f), std::max(size.Y - view.Height(), 0.0f)};
    // Content that is smaller than the view rests where its pivot says.
    const Vector2 cornerAtMax = view.Min + (view.Size() - size + slack) * _content->GetPivot();
    const Vector2 anchor = view.At(Rect{_content->GetAnchorMin(), _content->GetAnchorMax()}.At(_content->GetPivot()));
    // An anchored position is the distance from the anchor to the pivot. With a view from 0 to
    // 300, content 1000 high and pivot and anchor at the top, the slack is 700 and max is 0 + 1000
    // - 300 = 700, so the range is 0 to 700.
    const Vector2 max = cornerAtMax + size * _content->GetPivot() - anchor;
    return {max - slack, max};
}

Vector2 ScrollView::KeepInRange(Vector2 position) const {
    const Rect range = GetRange();
    return {Horizontal ? std::clamp(position.X, range.Min.X, range.Max.X) : position.X,
            Vertical ? std::clamp(position.Y, range.Min.Y, range.Max.Y) : position.Y};
}

void ScrollView::MoveTo(Vector2 position) {
    const Vector2 current = _content->GetAnchoredPosition();
    const Vector2 next{Horizontal ? position.X : current.X, Vertical ? position.Y : current.Y};
    if (next != current) {
        _content->SetAnchoredPosition(next);
    }
}

void ScrollView::Coast(float seconds) {
    const Vector2 wanted = _content->GetAnchoredPosition() + _velocity * seconds;
    const Vector2 allowed = KeepInRange(wanted);
    const Vector2 excess = wanted - allowed;
    // The exponential makes the slowing independent of the frame rate: with Friction, about 8% of
    // the speed is left after a second.
    _velocity *= std::exp(-seconds * (excess == Vector2{} ? Friction : EndFriction));
    if (_velocity.Length() < RestingSpeed) {
        StopMovement();
    }
    const bool springs = Elastic && excess.Length() > 0.1f;
    // Runs even when the speed has just been cleared, since content past an end must still return.
    // At 60 frames a second some 82% of the excess remains after each frame, and the last 0.1 is
    // dropped at once.
    MoveTo(springs ? allowed + excess * std::exp(-seconds * Springiness) : allowed);
}

void ScrollView::PlaceThumb(Vector2 normalized) {
    if (!_thumb) {
        return;
    }
    const Axis axis = Vertical ? Axis::Vertical : Axis::Horizontal;
    const float slack = Along(GetRange().Size(), axis);
    _thumb->SetActive(slack > 0);
    if (slack > 0) {
        // Content of 1000 with a slack of 700 gives a share of 0.3, so the thumb spans 0.7 to 1 at
        // the top and 0 to 0.3 at the bottom. The clamp below keeps it on its track during an
        // overpull.
        const float share = std::max(1 - slack / Along(_content->GetSize(), axis), MinThumbShare);
        const float start = Clamp01(Along(normalized, axis)) * (1 - share);
        Rect span = SpanOf(Anchor::Fill);
        SetAlong(span.Min, axis, start);
        SetAlong(span.Max, axis, start + share);
        RectTransform::Of(*_thumb).SetAnchors(span.Min, span.Max);
    }
}

}  // namespace Engine
