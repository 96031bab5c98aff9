#pragma once

#include <deque>

#include "content/transitions/circle_transition.h"
#include "core/prelude.h"

namespace Game {

class InterfaceCamera;
class TransitionLayer;

/// Plays full-screen transitions one after another: fades of the cover, and circle wipes onto points of the map.
class TransitionManager final : public Service, public ITickable {
public:
    /// Covers the screen with 1 and uncovers it with 0.
    void Fade(float target);
    /// Covers the screen at once with the start-up card, which is what it shows already: the fade that follows has
    /// nothing left to cover, and the next fade to 0 lifts the card off the new scene. The cover is plain again after.
    void CoverWithCard();
    /// Whether `sceneName` shows the start-up card.
    bool IsCardScene(const std::string& sceneName) const { return sceneName == *_cardScene; }
    void Circle(Vector2 position, float fromRadius, float toRadius, float delay, float speed);
    /// A transition queued into an empty queue starts at once, in this call.
    void Queue(std::vector<std::shared_ptr<ITransition>> transitions);

    bool IsTransitionsCompleted() const { return _currentTransitions.empty(); }

    void Tick() override;

private:
    void ShowCard(bool isShown);

    std::deque<std::shared_ptr<ITransition>> _currentTransitions;

    Inject<TransitionLayer> _layer;
    Inject<float> _fadeSpeed{"FadeSpeed"};
    Inject<std::string> _cardScene{"CardScene"};
    /// Bound with the map's cameras; a bench without them moves no window.
    InjectOptional<InterfaceCamera> _interfaceCamera;
};

}  // namespace Game
