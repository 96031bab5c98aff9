#pragma once

namespace Game {

class IAIFacade;
class ITeleport;
class WayPoint;

/// One mouth of a teleporter: its own way point, the neighbour on the tunnel's side and the one outside. The
/// teleporter is the hook of all three, and learns from them where a worker stands.
class TeleporterPart {
public:
    enum class State { None, Outer, Central, Inner };

    TeleporterPart(WayPoint* inner, WayPoint* central, WayPoint* outer, ITeleport* parent);

    /// Where the worker's latest way point lies in this mouth.
    State CheckState(IAIFacade& worker) const;

    WayPoint* InnerPoint = nullptr;
    WayPoint* CentralPoint = nullptr;
    WayPoint* OuterPoint = nullptr;
    ITeleport* ParentTeleport = nullptr;

private:
    void Attach() const;
};

}  // namespace Game
