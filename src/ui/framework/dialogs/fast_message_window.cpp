#include "ui/framework/dialogs/fast_message_window.h"

#include "core/localization/localization_system.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float StaySeconds = 1.2f;
constexpr float RiseSeconds = 0.9f;
constexpr float RiseHeight = 150;

/// Callers pass texts as `std::string` or as literals.
std::string ArgumentText(const std::any& argument) {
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
    _sequence = Tweens::Sequence(this)
                    .AppendCallback([this] {
                        Tweens::Complete(_canvasGroup);
                        _canvasGroup->Interactable = true;
                        Object().SetActive(true);
                    })
                    .Append(Tweens::Fade(this, _canvasGroup, 1, FadeSeconds))
                    .AppendInterval(StaySeconds)
                    .AppendCallback([this] { _windowManager->Hide(*this); })
                    .Insert(0, Tweens::Move(this, &toast, _position + Vector3{0, RiseHeight, 0}, RiseSeconds));
}

std::string FastMessageWindow::ReadMessage(const WindowArgs& args) const {
    const std::string key = ArgumentText(args.at(0));
    if (args.size() < 2) {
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
