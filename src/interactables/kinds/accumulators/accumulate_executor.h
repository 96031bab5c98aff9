#pragma once

#include <stdexcept>

#include "core/prelude.h"
#include "level/vocabulary/resource_stack.h"

namespace Game {

/// The bookkeeping of an accumulator used before `SetResources` set it up.
class AccumulateExecutorInitializeException : public std::logic_error {
public:
    AccumulateExecutorInitializeException() : std::logic_error("") {}
};

/// What an accumulator still waits for, kept twice per kind: what has still to arrive, and what has still to be sent,
/// which deliveries already on their way do not cover. Counts only fall, and never below 0.
class AccumulateExecutor {
public:
    /// Designer data: what lies there already when the level starts.
    ResourceStacks ExistsResources;

    void Describe(Fields& fields);

    /// Sets up both counts from `cost`, less what lies there already.
    void SetResources(const ResourceStacks& cost);
    /// Takes an arrival off what has still to arrive; true when nothing more is needed.
    bool TryAccummulate(const ResourceStacks& delivered);
    /// Takes a delivery that set out off what has still to be sent; true when nothing more has to be sent.
    bool TryPreAccummulate(const ResourceStacks& delivered);

    /// The kinds still to arrive, with their counts: copies, so that no reader can change the bookkeeping.
    ResourceStacks GetNeedResources() const;
    /// The kinds still to be sent, as copies.
    ResourceStacks GetNeedWithoutPreAccummulateResources() const;
    bool IsNeedResources() const;

private:
    void RequireInitialized() const;
    static bool Subtract(ResourceStacks& needs, const ResourceStacks& delivered);

    bool _isInitialize = false;
    ResourceStacks _needResources;
    ResourceStacks _needWithoutPreAccummulateResources;
};

}  // namespace Game
