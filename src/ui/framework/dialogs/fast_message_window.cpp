#include "ui/framework/dialogs/fast_message_window.h"

#include <algorithm>

#include "core/localization/localization_system.h"
#include "engine/data/fields.h"
#include "engine/graphics/screen.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float StaySeconds = 1.2f;
constexpr float RiseSeconds = 0.9f;
constexpr float RiseHeight = 150;
/// How far beneath the point of what it tells of a placed toast rests, and how far it keeps from the screen's edges:
/// half a long line across, and clear of the panels along the top.
constexpr float BeneathGap = 80;
constexpr float SideMargin = 240;
constexpr float BottomMargin = 40;
constexpr float TopMargin = 130;

/// Callers pass texts as `std::string` or as literals.
std::string ArgumentText(const std::any& argument) {
    if (!argument.has_value()) {
        return {};
    }
    if (const auto* literal = std::any_cast<const char*>(&argument)) {
        return *literal;
    }
    return std::any_cast<const std::string&>(argument);
}

}  // namespace

void FastMessageWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("Message", _message);
    fields("BackgroundImage", _backgroundImage);
}

void FastMessageWindow::SubConstruct() {
    _windowManager->RegisterWindow(*this);
    _canvasGroup->SetAlpha(0);
    _canvasGroup->Interactable = false;
    _canvasGroup->BlocksInput = false;
}

void FastMessageWindow::Initialize() {
    BaseWindow::Initialize();
    _position = Object().GetPosition();
}

void FastMessageWindow::ShowWindow(const WindowArgs& args) {
    // The toast still on screen is hidden through the manager at once.
    if (_sequence.IsActive()) {
        _sequence.Complete();
    }
    _message->SetText(ReadMessage(args));
    _backgroundImage->SetEnabled(args.size() > 2 && std::any_cast<bool>(args[2]));
    FireShowSignal();

    SceneObject& toast = Object();
    const Vector3 start = StartOf(args);
    toast.SetPosition(start);
    _sequence = Tweens::Sequence(this)
                    .AppendCallback([this] {
                        Tweens::Complete(_canvasGroup);
                        _canvasGroup->Interactable = true;
                        Object().SetActive(true);
                    })
                    .Append(Tweens::Fade(this, _canvasGroup, 1, FadeSeconds))
                    .AppendInterval(StaySeconds)
                    .AppendCallback([this] { _windowManager->Hide(*this); })
                    .Insert(0, Tweens::Move(this, &toast, start + Vector3{0, RiseHeight, 0}, RiseSeconds));
}

Vector3 FastMessageWindow::StartOf(const WindowArgs& args) const {
    const auto* point = args.size() > 3 ? std::any_cast<Vector2>(&args[3]) : nullptr;
    if (point == nullptr) {
        return _position;
    }
    const Affine screenToWorld = Engine::Canvas::GetWorldToScreen(Object()).Inverse();
    const Vector2 lowest = screenToWorld.Apply({0, 0});
    const Vector2 highest = screenToWorld.Apply(Screen::Size());
    const Vector2 beneath = screenToWorld.Apply(*point) - Vector2{0, BeneathGap};
    const float x =
        std::clamp(beneath.X, lowest.X + SideMargin, std::max(lowest.X + SideMargin, highest.X - SideMargin));
    const float y =
        std::clamp(beneath.Y, lowest.Y + BottomMargin, std::max(lowest.Y + BottomMargin, highest.Y - TopMargin));
    return {x, y - RiseHeight, _position.Z};
}

std::string FastMessageWindow::ReadMessage(const WindowArgs& args) const {
    const std::string key = ArgumentText(args.at(0));
    if (args.size() < 2 || !args[1].has_value()) {
        return _localizationSystem->_(key);
    }
    return _localizationSystem->_(key, {ArgumentText(args[1])});
}

void FastMessageWindow::Hide() {
    Tweens::Complete(_canvasGroup);
    _canvasGroup->Interactable = false;
    _canvasGroup->BlocksInput = false;
    // The end step belongs to the fade itself, so that the next toast, which completes the canvas group's tweens,
    // ends this hide before it shows rather than being put away by it later.
    const Tween fadeOut = Tweens::Fade(this, _canvasGroup, 0, FadeSeconds).OnComplete([this] {
        Object().SetPosition(_position);
        Object().SetActive(false);
        OnHideComplete();
    });
    _hideSequence = Tweens::Sequence(this).Append(fadeOut);
}

const ComponentType<FastMessageWindow> fastMessageWindowType;

}  // namespace Game
