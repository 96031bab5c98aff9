#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "level/vocabulary/resource_stack.h"

namespace Engine {
class SignalBus;
class Owner;
}  // namespace Engine

namespace Game {

class IResourceManager;
class Task;

/// What the level's stock must hold by the rules, counted from what the level reports: the start, less each cost that
/// a task paid, plus each refund of a paid task that was cancelled, each gift of a finished interaction (by the kind of
/// object, from the level's own table) and each rescue of a stuck level. Gifts are carried home, so between hand-ins
/// the stock may lag behind, but never run ahead; once nobody carries anything, it must match.
class StockLedger {
public:
    /// What one interaction with an object of that name gives.
    using GiftTable = std::map<std::string, ResourceStacks>;

    StockLedger(Engine::SignalBus& bus, const Engine::Owner& owner, const IResourceManager& stock, GiftTable gifts);

    /// The stock as the rules allow it now, when everything finished has been handed in.
    int Expected(EResourceType type) const;
    /// The kinds that have been counted at all.
    std::set<EResourceType> Kinds() const;
    /// Remembers the stock as it stands between frames, which a rescue makes up.
    void EndFrame();

private:
    void Add(const ResourceStacks& stacks, int sign);
    void OnPaid(const std::shared_ptr<Task>& task);
    void OnRemoved(const std::shared_ptr<Task>& task);

    const IResourceManager& _stock;
    GiftTable _gifts;
    std::map<EResourceType, int> _expected;
    std::map<EResourceType, int> _lastFrame;
    std::set<const Task*> _paid;
    std::set<const Task*> _waitedForCancel;
};

}  // namespace Game
