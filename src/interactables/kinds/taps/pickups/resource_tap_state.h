#pragma once

#include "interactables/kinds/taps/tapable_state.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class IUIIconLocator;
class IWorker;
class IWorkerManager;

/// A collectable lying on the map: one tap puts its stacks straight into the level's stock. Time lengthens the level
/// and an energy drink speeds up a worker. Whoever throws it gives it its stacks, and perhaps an icon.
class ResourceTapState : public TapableState {
public:
    /// The worker who gets an energy drink's boost; the nearest unboosted one when none is set.
    IWorker* TargetWorker = nullptr;
    /// Where its resource's icon shows; the first sprite of the state's object when none is set.
    Engine::SpriteRenderer* IconRenderer = nullptr;

    void Describe(Fields& fields) override;

    void Exit() override;
    void OnInteractionFinished(int multiplier) override;

    /// What it gives; with the start pack's mark, five more of each kind.
    virtual void SetResourceStack(const ResourceStacks& stack, bool isAdditionalResources);
    /// Shown in place of the first kind's icon.
    void SetOverrideIcon(const Asset<Sprite>& sprite) { _overrideIcon = sprite; }
    const std::optional<ResourceStacks>& GetStack() const { return _stack; }

protected:
    void DropResources(Vector3 position, const ResourceStacks& resources) override;
    void ShowIcon();

    std::optional<ResourceStacks> _stack;

private:
    void BoostWorker(const ResourceStack& stack);

    Inject<IUIIconLocator> _uiIconLocator;
    Inject<IWorkerManager> _workerManager;
    Asset<Sprite> _overrideIcon;
};

}  // namespace Game
