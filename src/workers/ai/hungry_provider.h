#pragma once

namespace Game {

/// The hunger of one worker that must be fed between its jobs.
class IHungryProvider {
public:
    virtual ~IHungryProvider() = default;

    /// It waits for food.
    virtual bool IsHungry() const = 0;
    virtual void Feed() = 0;
    virtual void Hungry() = 0;
    /// No object is left that needs this kind of worker, so it need not get hungry any more.
    virtual bool IsAllFeed() const = 0;
};

}  // namespace Game
