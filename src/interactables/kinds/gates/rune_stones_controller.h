#pragma once

#include <string_view>
#include <vector>

#include "interactables/kinds/gates/steering_state_controller.h"

namespace Engine {
class Collider;
class FigurePlayer;
}  // namespace Engine

namespace Game {

class AudioManager;

/// Standing stones that bar the way until their buttons are pressed in the order of `Buttons`: each right press
/// lights one more rune and keeps its button down; a wrong one dims them all, grumbles, and lets every button up
/// again. Once all are lit the stones stop barring the way, sink back two layers and take no more taps, in the state
/// they are in.
class RuneStonesController final : public SteeringStateController {
public:
    /// Shows the runes: the first figure among the object's children. Its clips are "1" to "5".
    Engine::FigurePlayer* SkeletalAnimation = nullptr;

    /// The current state is the last of its states.
    bool IsLastState() const override;
    /// The stones, 1.2 units each way about a point 0.2 above the object, for the lessons' spotlight.
    Engine::Rect GetBounds() const override;
    void Click(IButton& button) override;

    /// The button expected next; none once all are pressed.
    ButtonController* GetCurrentButton() const;
    bool IsFinished() const;
    /// The buttons not yet pressed, in order.
    std::vector<ButtonController*> GetRestButtons() const;
    /// Plays the clip on track 0 from its first pose; a missing clip plays nothing.
    void PlayAnimation(std::string_view name);

protected:
    void Construct() override;

private:
    void Open();
    void Reset();

    Inject<AudioManager> _audioManager;
    /// The object's tap area: the first collider among its children.
    Engine::Collider* _collider2D = nullptr;
    /// The object's own place on the graph.
    IPathController* _pathController = nullptr;
};

}  // namespace Game
