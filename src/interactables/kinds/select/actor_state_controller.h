#pragma once

#include <string>

#include "engine/animation/track_entry.h"
#include "interactables/framework/forward_state_controller.h"
#include "interactables/kinds/accumulators/accumulate_executor.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// A customer figure that the delivery accumulator and its queue serve. It answers each delivered resource with its
/// own clips on the current state's figure, and tells the queue which clip and pace to walk with.
class ActorStateController final : public ForwardStateController {
public:
    std::string RunAnimationName;       ///< Played by the queue as the actor walks off.
    std::string DressUpAnimationName;   ///< Before the actor has received anything.
    float ActorSpeedMultiplier = 0.6f;  ///< The queue's factor on the actor's walking duration.
    EResourceType FirstResource = EResourceType::Food;
    std::string FirstResourceAnim;
    std::string FirstWithSecondResourceAnim;
    std::string FirstResourceIdleAnim;
    EResourceType SecondResource = EResourceType::Wood;
    std::string SecondResourceAnim;
    std::string SecondWithFirstResourceAnim;
    std::string SecondResourceIdleAnim;

    void Describe(Fields& fields) override;

    /// The walk's clip: what the received resources call for, or the dress-up one before any.
    const std::string& GetCurrentAnimation() const;
    /// Called by the accumulator after each delivery; the actor reacts only while the executor still needs
    /// resources.
    void TryAnimate(const ResourceStacks& stacks, const AccumulateExecutor& executor);
    /// Plays the clip once on the current state's figure; none without a figure or a clip.
    Engine::TrackHandle PlayOnce(const std::string& clip);

    bool HasFirstResource() const { return _haveFirstResource; }
    bool HasSecondResource() const { return _haveSecondResource; }

private:
    Engine::FigurePlayer* GetFigure() const;
    static bool Contains(const ResourceStacks& stacks, EResourceType type);
    void Play(const std::string& clip, const std::string& idle);

    bool _haveFirstResource = false;
    bool _haveSecondResource = false;
};

}  // namespace Game
