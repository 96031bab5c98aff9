#pragma once

#include <string>

#include "interactables/framework/forward_state_controller.h"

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
    /// Called by the accumulator after each delivery; `isStillNeeding` is whether its executor still needs
    /// resources, and the actor reacts only then.
    void TryAnimate(const ResourceStacks& stacks, bool isStillNeeding);

    bool HasFirstResource() const { return _haveFirstResource; }
    bool HasSecondResource() const { return _haveSecondResource; }

private:
    static bool Contains(const ResourceStacks& stacks, EResourceType type);
    void Play(const std::string& clip, const std::string& idle);

    bool _haveFirstResource = false;
    bool _haveSecondResource = false;
};

}  // namespace Game
