/*
 * Answers a lack of resources by scanning the level's interactable targets and nudging one that
 * could help. `IsSupplier` filters the targets into `_tmp`, `PickSupplier` chooses among them, and
 * the choice is notified if it can be. `_tmp` is filled and emptied within one signal, so
 * `PickSupplier` has meaning only during `OnNotEnoughResources`.
 */
#include "fx/tasks/task_not_enough_resources_handler.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "interactables/framework/providers/resource_attention_provider.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/tasks/task_signals.h"

namespace Game {

namespace {

// Only kinds are compared, not amounts: if wood and stone are missing, a provider of a single
// stone qualifies. An empty list of missing stacks matches no provider.
bool GivesAnyOf(const IResourceAttentionProvider& provider, const ResourceStacks& missing) {
    const ResourceStacks given = provider.GetProvidedResourcesForAttention();
    return std::ranges::any_of(missing, [&](const ResourceStack& lack) {
        return std::ranges::any_of(given,
                                   [&](const ResourceStack& give) { return give.ResourceType == lack.ResourceType; });
    });
}

bool IsSupplier(const IInteractableTarget& target, const ResourceStacks& missing) {
    // The state is checked first, so objects that are unavailable, or neither interactable nor
    // working, are never asked what they provide.
    if (!target.IsAvailable() || !target.IsInteractableOrWorking()) {
        return false;
    }
    const auto* provider = dynamic_cast<const IResourceAttentionProvider*>(&target);
    return provider != nullptr && GivesAnyOf(*provider, missing);
}

/// Before `other` in the candidates' order: both consume, and this one fewer kinds.
bool ConsumesLess(const IInteractableTarget* one, const IInteractableTarget* other) {
    const auto* first = dynamic_cast<const IResourceConsumer*>(one);
    const auto* second = dynamic_cast<const IResourceConsumer*>(other);
    // With a non-consumer on either side neither comes before the other, so a non-consumer cannot
    // displace the current best, nor be displaced by a later candidate.
    if (first == nullptr || second == nullptr) {
        return false;
    }
    return first->GetConsumedResources().size() < second->GetConsumedResources().size();
}

}  // namespace

void TaskNotEnoughResourcesHandler::Initialize() {
    _signalBus->Subscribe(this, &TaskNotEnoughResourcesHandler::OnNotEnoughResources);
}

void TaskNotEnoughResourcesHandler::Dispose() {
    _signalBus->Unsubscribe(this, &TaskNotEnoughResourcesHandler::OnNotEnoughResources);
}

void TaskNotEnoughResourcesHandler::OnNotEnoughResources(const TaskCreationFailedNotEnoughResourcesSignal& signal) {
    _tmp.clear();
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        if (IsSupplier(*target, signal.Stacks)) {
            _tmp.push_back(target);
        }
    }
    // With no candidates `PickSupplier` returns null, the cast passes the null on and nobody is
    // nudged. If the chosen object takes no notifications, no second choice is tried.
    if (auto* notify = dynamic_cast<IPlayerNotifyController*>(PickSupplier())) {
        notify->NotifyCanProvideResources(false);
    }
    // Emptied again so that no pointers to level objects are kept between signals, when those
    // objects may be destroyed.
    _tmp.clear();
}

// Candidates consuming 3, 1 and 2 kinds give the second. With 2 kinds, none at all and 1 kind, the
// third wins, because the non-consumer is skipped; were the non-consumer first in the list, it
// would stay the choice.
IInteractableTarget* TaskNotEnoughResourcesHandler::PickSupplier() const {
    IInteractableTarget* best = nullptr;
    for (IInteractableTarget* candidate : _tmp) {
        if (best == nullptr || ConsumesLess(candidate, best)) {
            best = candidate;
        }
    }
    return best;
}

}  // namespace Game
