#pragma once

namespace Game {

/// A level object's stored availability: its way to its workers' home, the stock for its cost, light, and not being
/// frozen. It decides again only on the signals that can change a flag, and announces changes on the object's bus.
class IAviabilityHandler {
public:
    virtual ~IAviabilityHandler() = default;

    /// All four flags hold.
    virtual bool IsAvailable() const = 0;
    virtual bool IsPathAvailable() const = 0;
    virtual bool IsResourcesAvailable() const = 0;
    virtual bool IsLightAvailable() const = 0;
    virtual bool IsFrozenAvailable() const = 0;
    /// True tests the path from any of the object's way points, in place of the task queue's worker-path test.
    virtual void SetCheckPathOnWayPoint(bool onWayPoint) = 0;
    /// Recombines the stored flags and announces a change.
    virtual void UpdateAviability() = 0;
    /// Tests the path now.
    virtual void RecalculatePathAviability() = 0;
    /// Tests the stock for the cost now.
    virtual void CheckResources() = 0;
    /// Tests the light now.
    virtual void InitializeLight() = 0;
};

}  // namespace Game
