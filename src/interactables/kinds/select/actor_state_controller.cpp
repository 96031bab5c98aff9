/*
 * Records which of two resources an actor has received and answers each with a clip on the current
 * state's figure. TryAnimate sets the two flags, and GetCurrentAnimation reads them later to pick
 * the walking clip, so a delivery has to be reported before that clip is asked for. Nothing here
 * clears the flags, so the choice lasts for the controller's life.
 */
#include "interactables/kinds/select/actor_state_controller.h"

#include <algorithm>

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/base_state.h"

namespace Game {

void ActorStateController::Describe(Fields& fields) {
    ForwardStateController::Describe(fields);
    fields("RunAnimationName", RunAnimationName);
    fields("DressUpAnimationName", DressUpAnimationName);
    fields("ActorSpeedMultiplier", ActorSpeedMultiplier);
    fields("FirstResource", FirstResource);
    fields("FirstResourceAnim", FirstResourceAnim);
    fields("FirstWithSecondResourceAnim", FirstWithSecondResourceAnim);
    fields("FirstResourceIdleAnim", FirstResourceIdleAnim);
    fields("SecondResource", SecondResource);
    fields("SecondResourceAnim", SecondResourceAnim);
    fields("SecondWithFirstResourceAnim", SecondWithFirstResourceAnim);
    fields("SecondResourceIdleAnim", SecondResourceIdleAnim);
}

const std::string& ActorStateController::GetCurrentAnimation() const {
    // The first resource's flag is tested first, so it decides alone when both are set.
    if (_haveFirstResource) {
        return SecondWithFirstResourceAnim;
    }
    return _haveSecondResource ? FirstWithSecondResourceAnim : DressUpAnimationName;
}

void ActorStateController::TryAnimate(const ResourceStacks& stacks, const AccumulateExecutor& executor) {
    if (!executor.IsNeedResources()) {
        return;
    }
    // One call answers one resource at most: with both in the stacks, the first wins. A resource
    // whose clip is empty neither plays nor sets its flag.
    if (Contains(stacks, FirstResource) && !FirstResourceAnim.empty()) {
        Play(FirstResourceAnim, FirstResourceIdleAnim);
        _haveFirstResource = true;
    } else if (Contains(stacks, SecondResource) && !SecondResourceAnim.empty()) {
        Play(SecondResourceAnim, SecondResourceIdleAnim);
        _haveSecondResource = true;
    }
}

bool ActorStateController::Contains(const ResourceStacks& stacks, EResourceType type) {
    return std::ranges::any_of(stacks, [type](const ResourceStack& stack) { return stack.ResourceType == type; });
}

Engine::TrackHandle ActorStateController::PlayOnce(const std::string& clip) {
    Engine::FigurePlayer* figure = GetFigure();
    return figure != nullptr && !clip.empty() ? figure->Play(clip) : nullptr;
}

Engine::FigurePlayer* ActorStateController::GetFigure() const {
    // Looked up on each call, since the figure belongs to whichever state is current.
    const auto* state = dynamic_cast<const BaseState*>(GetCurrentState());
    return state != nullptr ? state->GetAnimator() : nullptr;
}

void ActorStateController::Play(const std::string& clip, const std::string& idle) {
    Engine::FigurePlayer* figure = GetFigure();
    if (figure == nullptr) {
        return;
    }
    figure->Play(clip);
    if (!idle.empty()) {
        // Queued to loop behind the clip, so the figure does not stop on the clip's last pose.
        figure->Queue(idle, true);
    }
}

const ComponentType<ActorStateController> actorStateControllerType;

}  // namespace Game
