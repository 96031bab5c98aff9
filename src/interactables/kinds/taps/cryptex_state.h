#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class CryptexItemState;
class IGoalTarget;
class TapableSwitchableState;
struct TapableSwitchableChangedSignal;

/// A code lock: a row of symbols shows the face that each of its dials on the map must be turned to. A dial that
/// shows its face locks in and its symbol turns into a blinking mark; once every dial is locked the marks hold
/// steady and the lock counts its goal event. What opens then hangs on that event.
class CryptexState final : public BaseState {
public:
    void Describe(Fields& fields) override;
    void Enter() override;
    void Exit() override;

    /// The bot's questions: the dial is one of this lock's, and it still needs taps.
    bool IsContainsSwitchable(const TapableSwitchableState& dial) const;
    bool IsNeedToInteractThisSwitchable(const TapableSwitchableState& dial) const;

private:
    void OnDialChanged(const TapableSwitchableChangedSignal& signal);
    /// The display of each code digit, in the code's order also when the lock stands mirrored.
    std::vector<CryptexItemState*> OrderedItems() const;
    int IndexOf(const TapableSwitchableState& dial) const;
    bool IsSolved() const;

    /// The faces to be shown, one number per dial, joined by ":".
    std::string _code;
    std::vector<CryptexItemState*> _cryptexItemStates;
    std::vector<TapableSwitchableState*> _tapableSwitchables;
    Inject<IGoalTarget> _goalTarget;
    bool _initialized = false;
    std::vector<int> _codeArray;
    /// `_cryptexItemStates` as the player sees them left to right, set on each entry.
    std::vector<CryptexItemState*> _items;
};

}  // namespace Game
