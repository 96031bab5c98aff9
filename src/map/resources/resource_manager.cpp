/*
 * Keeps the stock and two running tallies, all three as maps ordered by first entry. Additions and
 * takes both end in `Apply`, which updates the stock and one tally and then fires at most one
 * signal for the whole batch. Checks read through `GetResourceCount`, while listings are built as
 * fresh copies. Start resources come in during `Initialize` when the settings are ready, and with
 * each settings signal after that.
 */
#include "map/resources/resource_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "map/resources/resource_changed_signal.h"

namespace Game {

int ResourceManager::GetResourceCount(EResourceType type) const {
    // Reads without creating an entry, so asking about a kind does not put it into the listings.
    return _resources.ValueOr(type, 0);
}

bool ResourceManager::HasResource(EResourceType type, int count) const {
    return GetResourceCount(type) >= count;
}

bool ResourceManager::HasResources(const ResourceStacks& stacks) const {
    // Each stack is compared with the whole stock on its own; counts of a kind given twice are not
    // summed.
    return std::ranges::all_of(
        stacks, [this](const ResourceStack& stack) { return HasResource(stack.ResourceType, stack.ResourceCount); });
}

bool ResourceManager::HasResources(const std::vector<EResourceType>& types) const {
    return std::ranges::all_of(types, [this](EResourceType type) { return HasResource(type, 1); });
}

bool ResourceManager::HasNonzeroResources(const ResourceStacks& stacks) const {
    return std::ranges::any_of(stacks,
                               [this](const ResourceStack& stack) { return GetResourceCount(stack.ResourceType) > 0; });
}

ResourceStacks ResourceManager::GetNotEnoughResources(const ResourceStacks& stacks) const {
    ResourceStacks missing;
    for (const ResourceStack& stack : stacks) {
        const int have = GetResourceCount(stack.ResourceType);
        if (have < stack.ResourceCount) {
            // With 3 held and 5 asked, 2 are missing. A negative stock adds to the shortfall: -1
            // held and 5 asked gives 6.
            missing.push_back({stack.ResourceCount - have, stack.ResourceType});
        }
    }
    return missing;
}

ResourceStacks ResourceManager::GetNecessaryResourceStackToComplete(const ResourceStacks& stacks) const {
    return GetNotEnoughResources(stacks);
}

ResourceStacks ResourceManager::GetResources(const ResourceStacks& stacks) const {
    ResourceStacks held;
    held.reserve(stacks.size());
    for (const ResourceStack& stack : stacks) {
        held.push_back({GetResourceCount(stack.ResourceType), stack.ResourceType});
    }
    return held;
}

ResourceStacks ResourceManager::GetStack() const {
    return ToStacks(_resources);
}

ResourceStacks ResourceManager::GetAllNoMetaResources() const {
    ResourceStacks stacks = GetStack();
    // `GetStack` returned a copy, so the filter leaves the stock itself alone.
    std::erase_if(stacks,
                  [](const ResourceStack& stack) { return ResourceDescription::IsMetaResource(stack.ResourceType); });
    return stacks;
}

ResourceStacks ResourceManager::GetCollected() const {
    return ToStacks(_resourcesCollected);
}

ResourceStacks ResourceManager::GetSpended() const {
    return ToStacks(_resourcesSpended);
}

void ResourceManager::Push(const ResourceStacks& stacks) {
    Apply(stacks, 1, _resourcesCollected);
}

void ResourceManager::Pop(const ResourceStacks& stacks) {
    Apply(stacks, -1, _resourcesSpended);
}

bool ResourceManager::TryPop(const ResourceStacks& stacks) {
    // The check covers the whole list before anything is taken, so a refusal leaves no part of the
    // cost behind.
    if (!HasResources(stacks)) {
        return false;
    }
    Pop(stacks);
    return true;
}

void ResourceManager::PopAllNoMetaResources() {
    // The loop walks a copy, because each `Pop` changes the stock. A stack of 3 gives three takes
    // and three signals; a zero or negative count gives none and stays as it is.
    for (const ResourceStack& stack : GetAllNoMetaResources()) {
        for (int unit = 0; unit < stack.ResourceCount; ++unit) {
            Pop({{1, stack.ResourceType}});
        }
    }
}

void ResourceManager::Initialize() {
    _signalBus->Subscribe(this, &ResourceManager::OnLevelSettingsInitialized);
    // Settings that were ready before this service started are read directly; later ones arrive
    // through the subscription above.
    if (_levelSettingsManager->IsInitialized()) {
        PushStartResources(_levelSettingsManager->GetLevelSettings());
    }
}

void ResourceManager::Dispose() {
    _signalBus->Unsubscribe(this, &ResourceManager::OnLevelSettingsInitialized);
}

void ResourceManager::OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal) {
    // A signal without settings falls back to those the manager holds.
    PushStartResources(signal.LevelSettings != nullptr ? *signal.LevelSettings
                                                       : _levelSettingsManager->GetLevelSettings());
}

void ResourceManager::PushStartResources(const LevelSettings& settings) {
    Push(settings.ResourcesOnStart);
}

void ResourceManager::Apply(const ResourceStacks& stacks, int sign, Stock& tally) {
    bool isChanged = false;
    for (const ResourceStack& stack : stacks) {
        // Indexing creates a missing kind at 0, which fixes its place in the order, even when the
        // count is 0.
        _resources[stack.ResourceType] += sign * stack.ResourceCount;
        // The tally grows by the plain count in both directions: taking 4 from a stock of 10
        // leaves 6 and adds 4 to the spent tally.
        tally[stack.ResourceType] += stack.ResourceCount;
        isChanged = isChanged || stack.ResourceCount != 0;
    }
    // Firing waits until the whole batch is in, so listeners do not see half of a cost taken.
    if (isChanged) {
        _signalBus->Fire(ResourceChangedSignal{});
    }
}

ResourceStacks ResourceManager::ToStacks(const Stock& stock) {
    ResourceStacks stacks;
    stacks.reserve(stock.size());
    for (const auto& [type, count] : stock) {
        stacks.push_back({count, type});
    }
    return stacks;
}

}  // namespace Game
