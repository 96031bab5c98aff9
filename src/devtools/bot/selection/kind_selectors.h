#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

class IInteractableTarget;

/// The selectors that prefer one kind of map object: each takes the first target of its kind.
template <int PriorityValue>
class FirstOfKindSelector : public Service, public IBotObjectSelectorWithPriority {
public:
    int Priority = PriorityValue;

    int GetPriority() const override { return Priority; }
    IInteractableTarget* Select(DiContainer& /*level*/, const std::vector<IInteractableTarget*>& targets) override {
        for (IInteractableTarget* target : targets) {
            if (IsOfKind(target)) {
                return target;
            }
        }
        return nullptr;
    }

protected:
    virtual bool IsOfKind(IInteractableTarget* target) const = 0;
};

/// An object whose current state hands out meta resources, such as time or coins.
class MetaResourceSelector final : public FirstOfKindSelector<101> {
    bool IsOfKind(IInteractableTarget* target) const override;
};

/// A resource that a tap alone collects.
class ResourceTapSelector final : public FirstOfKindSelector<100> {
    bool IsOfKind(IInteractableTarget* target) const override;
};

/// A home that gives workers, such as a cottage that gets a roof.
class MainBuildingSelector final : public FirstOfKindSelector<80> {
    bool IsOfKind(IInteractableTarget* target) const override;
};

/// A storage that workers take from a number of times, such as a woodpile.
class StorageSelector final : public FirstOfKindSelector<60> {
    bool IsOfKind(IInteractableTarget* target) const override;
};

/// A push button that stays down, such as the one that lowers a bridge.
class MapTriggerSelector final : public FirstOfKindSelector<59> {
    bool IsOfKind(IInteractableTarget* target) const override;
};

/// A worker who waits at a ticket object for the player's tap on him: the bot taps the object, which passes the tap on.
/// It looks at every object of the level, as no filter may keep the worker waiting for ever.
class TicketTapSelector final : public Service, public IBotObjectSelectorWithPriority {
public:
    int Priority = 103;

    int GetPriority() const override { return Priority; }
    IInteractableTarget* Select(DiContainer& level, const std::vector<IInteractableTarget*>& targets) override;
};

}  // namespace Game
