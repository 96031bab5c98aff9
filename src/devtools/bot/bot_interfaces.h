#pragma once

#include <vector>

#include "level/states/game_state.h"

namespace Engine {
class DiContainer;
}

namespace Game {

class IInteractableTarget;

/// One situation the bot knows how to answer, such as the menu or a level in play.
class IBotBehaviour {
public:
    virtual ~IBotBehaviour() = default;
    virtual bool IsAllowedToRun(GameState state) const = 0;
    virtual void Step() = 0;
};

/// Does to the chosen map object what a player would.
class IBotActionPerformer {
public:
    virtual ~IBotActionPerformer() = default;
    /// `level` is the container of the level scene.
    virtual void PerformAction(Engine::DiContainer& level, IInteractableTarget& target) = 0;
};

/// Picks the one map object to act on, or none.
class IBotObjectSelector {
public:
    virtual ~IBotObjectSelector() = default;
    virtual IInteractableTarget* Select(Engine::DiContainer& level,
                                        const std::vector<IInteractableTarget*>& targets) = 0;
};

/// A selector among several: the higher priority is asked first.
class IBotObjectSelectorWithPriority : public IBotObjectSelector {
public:
    virtual int GetPriority() const = 0;
};

/// Narrows the map objects to those worth a tap now, keeping their order.
class IBotObjectFilter {
public:
    virtual ~IBotObjectFilter() = default;
    virtual int GetPriority() const = 0;
    virtual std::vector<IInteractableTarget*> Filter(Engine::DiContainer& level,
                                                     const std::vector<IInteractableTarget*>& targets) = 0;
};

}  // namespace Game
