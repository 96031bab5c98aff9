#pragma once

#include "interactables/kinds/taps/pickups/resource_tap_state.h"

namespace Game {

/// A collectable with a timing game: its object loops a swing, and a tap near the middle of the swing pays three
/// times its stacks, a tap near that twice, any other tap once. A pay-out clip plays, then the swing again, and the
/// object is back at its first state for the next tap.
class TicketTapState final : public ResourceTapState {
public:
    /// The pay-out clips for one, two and three times.
    std::vector<std::string> AnimationNames;

    void Describe(Fields& fields) override;

    void Init() override;
    void Enter() override;
    /// A tap; nothing while a pay-out plays.
    void OnInteractionFinished(int multiplier) override;
    /// Only keeps the stacks: no icon and no start pack.
    void SetResourceStack(const ResourceStacks& stack, bool isAdditionalResources) override;

    /// The pay-out of a tap now: 3 in the middle third of the swing, 2 in the middle two thirds, else 1.
    int GetTapMultiplier();
    bool IsTapAllowed() const { return _allowedTap; }

private:
    void PayOut(int multiplier);

    /// The swing that the object played when the state initialised.
    std::string _initAnim;
    bool _allowedTap = false;
};

}  // namespace Game
