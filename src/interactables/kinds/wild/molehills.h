#pragma once

#include <array>

#include "interactables/framework/providers/ignore_bonus_provider.h"
#include "interactables/framework/state_controller.h"

namespace Game {

/// A pair of molehills on two way points with one mole, which shows at one hole at a time and bars its way point.
/// Dealt with, by a tap or by a worker, it goes under ground and after `DelayMoleUnderground` pops up at the other
/// hole; it never leaves for good. Its states are the moles, one per hole; any other state's picture stays on as
/// scenery. The hammer passes molehills by.
class Molehills final : public StateController, public IIgnoreBonusProvider {
public:
    /// Seconds between leaving one hole and showing at the other.
    float DelayMoleUnderground = 3;

    void Describe(Fields& fields) override;

    /// The moles alone.
    const std::vector<IState*>& GetStates() const override { return _moles; }

    void Initialize() override;
    void Tick() override;
    /// Under ground, and up at the other hole after the delay: quietly, with no state-changed signals.
    void NextState() override;
    void OnInteractionStarted() override;
    /// Once per appearance: a finish while the mole is under ground is ignored.
    void OnInteractionFinished(int multiplier) override;
    bool IsAvailableBonus() const override { return false; }
    bool IsIgnoreHammerBonus() const override { return true; }
    bool IsInteractable() const override;

    // The way-point graph: the mole bars the hole of its current state.
    void AttachToPath() override;
    void DetachFromPath() override;
    bool CheckWayPoint(const WayPoint* point) const override;
    std::vector<WayPoint*> GetWayPoints() const override { return {_wayPoints.begin(), _wayPoints.end()}; }

    bool IsUnderground() const { return _isUnderground; }
    WayPoint* GetHole(int index) const { return _wayPoints.at(index); }

protected:
    void Construct() override;

private:
    void TakeHoles();
    void Block(WayPoint* hole, bool blocked);
    void Surface();
    /// The current mole, while it is up and being worked on.
    bool IsMoleBusy() const;

    float _timerInteraction = 0;
    std::array<WayPoint*, 2> _wayPoints{};
    std::vector<IState*> _moles;
    bool _isUnderground = false;
    Inject<IPathGraph> _graph;
};

}  // namespace Game
