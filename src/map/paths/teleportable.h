#pragma once

namespace Game {

class IAIFacade;
class ITeleport;

/// A way point that may carry a teleport hook.
class ITeleportable {
public:
    virtual ~ITeleportable() = default;

    /// Hands the worker to the hook; false when there is none.
    virtual bool TryTeleporting(IAIFacade& worker) = 0;
    /// Null removes the hook.
    virtual void SetTeleport(ITeleport* teleport) = 0;
    /// A hook is set and takes workers now.
    virtual bool IsTeleport() const = 0;
};

}  // namespace Game
