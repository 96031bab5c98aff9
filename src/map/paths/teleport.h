#pragma once

namespace Game {

class IAIFacade;

/// A hook on a way point that takes a worker who reaches it elsewhere: teleporters, staircases, skin switchers.
class ITeleport {
public:
    virtual ~ITeleport() = default;

    virtual void Teleported(IAIFacade& worker) = 0;
    /// It takes workers now.
    virtual bool IsAvailability() const = 0;
};

}  // namespace Game
