#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "engine/data/ordered_map.h"
#include "map/resources/i_resource_manager.h"

namespace Game {

class LevelSettingsManager;
struct LevelSettings;
struct LevelSettingsInitializedSignal;

/// The level's stock, with two tallies beside it: all that was ever added (collected) and all that was ever taken
/// (spent). It starts from the level's start resources and lives with the level scene.
///
///     if (_resourceManager->TryPop(cost)) { ... }
class ResourceManager final : public Service, public IResourceManager, public IInitializable, public IDisposable {
public:
    using Stock = OrderedMap<EResourceType, int>;

    int GetResourceCount(EResourceType type) const override;
    bool HasResource(EResourceType type, int count) const override;
    bool HasResources(const ResourceStacks& stacks) const override;
    bool HasResources(const std::vector<EResourceType>& types) const override;
    bool HasNonzeroResources(const ResourceStacks& stacks) const override;
    ResourceStacks GetNotEnoughResources(const ResourceStacks& stacks) const override;
    ResourceStacks GetNecessaryResourceStackToComplete(const ResourceStacks& stacks) const override;
    ResourceStacks GetResources(const ResourceStacks& stacks) const override;
    /// The stock itself, kinds in the order they first came.
    const Stock& GetResources() const { return _resources; }
    ResourceStacks GetStack() const override;
    ResourceStacks GetAllNoMetaResources() const override;
    ResourceStacks GetCollected() const override;
    ResourceStacks GetSpended() const override;

    /// Fires `ResourceChangedSignal` once when some stack moved a non-zero amount.
    void Push(const ResourceStacks& stacks) override;
    /// As `Push`, taking away. It does not look at the stock first.
    void Pop(const ResourceStacks& stacks) override;
    bool TryPop(const ResourceStacks& stacks) override;
    /// One unit at a time, each with its own signal, so that the counters can follow the win taking the stock.
    void PopAllNoMetaResources() override;

    void Initialize() override;
    void Dispose() override;

private:
    /// Each delivery of the level's settings brings its start resources, as collected ones.
    void PushStartResources(const LevelSettings& settings);
    void OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal);
    /// Adds `sign` times each stack to the stock and each count to the tally; fires when anything moved.
    void Apply(const ResourceStacks& stacks, int sign, Stock& tally);
    static ResourceStacks ToStacks(const Stock& stock);

    Stock _resources;
    Stock _resourcesCollected;
    Stock _resourcesSpended;

    Inject<SignalBus> _signalBus;
    Inject<LevelSettingsManager> _levelSettingsManager;
};

}  // namespace Game
