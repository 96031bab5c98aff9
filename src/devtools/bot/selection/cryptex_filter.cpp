/*
 * Drops the dials that a code lock no longer needs turned. It first gathers the current lock
 * states of the level, then tests each target's dial against them.
 */
#include "devtools/bot/selection/cryptex_filter.h"

#include "devtools/bot/selection/bot_target_view.h"
#include "interactables/kinds/taps/cryptex_state.h"
#include "interactables/kinds/taps/tapable_switchable_state.h"
#include "map/interactables/i_interactable_manager.h"

namespace Game {

std::vector<IInteractableTarget*> CryptexFilter::Filter(DiContainer& level,
                                                        const std::vector<IInteractableTarget*>& targets) {
    std::vector<const CryptexState*> locks;
    // Searches the level's whole list instead of `targets`, since an earlier filter may have
    // removed the lock while leaving its dials.
    for (IInteractableTarget* target : level.Resolve<IInteractableManager>().GetInteractableTargets()) {
        if (const auto* lock = BotTargetView::CurrentStateAs<CryptexState>(target)) {
            locks.push_back(lock);
        }
    }
    std::vector<IInteractableTarget*> kept;
    for (IInteractableTarget* target : targets) {
        const auto* dial = BotTargetView::CurrentStateAs<TapableSwitchableState>(target);
        // A dial that belongs to no lock stays; one settled lock is enough to drop it.
        const bool isSet = dial != nullptr && std::ranges::any_of(locks, [dial](const CryptexState* lock) {
                               return lock->IsContainsSwitchable(*dial) && !lock->IsNeedToInteractThisSwitchable(*dial);
                           });
        if (!isSet) {
            kept.push_back(target);
        }
    }
    return kept;
}

}  // namespace Game
