#include "content/transitions/transition_manager.h"

#include "content/transitions/fade_transition.h"
#include "content/transitions/transition_layer.h"
#include "engine/graphics/rendering.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "map/cameras/interface_camera.h"

namespace Game {

void TransitionManager::Fade(float target) {
    Queue({std::make_shared<FadeTransition>(*_layer->Cover, *_fadeSpeed, target)});
}

void TransitionManager::CoverWithCard() {
    if (!_layer->Card) {
        return;
    }
    ShowCard(true);
    CanvasGroup& cover = *_layer->Cover;
    cover.Object().SetActive(true);
    cover.Object().SetAsLastSibling();
    cover.SetAlpha(1);
}

void TransitionManager::ShowCard(bool isShown) {
    _layer->Card->SetActive(isShown);
    // Under the card the cover's own dark would show through as both fade together.
    if (auto* const plain = _layer->Cover->Object().GetComponent<Image>()) {
        plain->SetEnabled(!isShown);
    }
}

void TransitionManager::Circle(Vector2 position, float fromRadius, float toRadius, float delay, float speed) {
    const CircleTransitionSettings settings{
        .Position = position, .FromRadius = fromRadius, .ToRadius = toRadius, .StartDelay = delay, .Speed = speed};
    const Camera* camera = _interfaceCamera ? _interfaceCamera->GetCamera() : nullptr;
    Queue({std::make_shared<CircleTransition>(*_layer->Circle, camera, settings, _layer->Cover)});
}

void TransitionManager::Queue(std::vector<std::shared_ptr<ITransition>> transitions) {
    for (std::shared_ptr<ITransition>& transition : transitions) {
        if (_currentTransitions.empty()) {
            transition->Start();
        }
        _currentTransitions.push_back(std::move(transition));
    }
}

void TransitionManager::Tick() {
    if (_currentTransitions.empty()) {
        return;
    }
    const std::shared_ptr<ITransition> head = _currentTransitions.front();
    if (!head->Update()) {
        return;
    }
    head->Stop();
    _currentTransitions.pop_front();
    if (_layer->Card && _layer->Card->IsActiveSelf() && !_layer->Cover->Object().IsActiveSelf()) {
        ShowCard(false);
        // The card's whole-screen picture leaves the driver once the cover has lifted, instead of staying for seconds
        // beside the first screen's art and the first window opened on it.
        Engine::Rendering::ReleaseHiddenArtLater();
    }
    if (!_currentTransitions.empty()) {
        _currentTransitions.front()->Start();
    }
}

}  // namespace Game
