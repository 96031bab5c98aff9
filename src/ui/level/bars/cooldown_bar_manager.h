#pragma once

#include <vector>

#include "level/vocabulary/level_enums.h"
#include "ui/level/bars/bar_manager_base.h"
#include "ui/level/bars/cooldown_bar.h"

namespace Game {

class BaseState;
struct CooldownStartSignal;
struct CooldownStopSignal;
struct CooldownUpdatedSignal;
struct GameStateChangedSignal;
struct SubLevelChangedSignal;

/// The cooldown bars of the level. A cooldown runs down only while its object is on the sub-level in view, and its
/// bars wait hidden until play starts; their holder follows the camera between sub-levels.
class CooldownBarManager final : public BarManagerBase, public IInitializable, public ITickable, public IDisposable {
public:
    struct TimeoutData {
        Weak<BaseState> State;
        CooldownBar* Bar = nullptr;
        float MaxTimeout = 0;
        float Timeout = 0;  ///< Seconds left.

        float GetProgress() const;
    };

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    /// Shows or hides every current bar, for the level scripts that hide parts of the interface.
    void ToggleVisibility(bool value);
    CooldownBar* FindBar(const BaseState* state) const;

private:
    void OnStart(const CooldownStartSignal& signal);
    void OnStop(const CooldownStopSignal& signal);
    void OnUpdated(const CooldownUpdatedSignal& signal);
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    TimeoutData* Find(const BaseState* state);
    void Release(size_t index);
    void ReleaseAll();
    /// A state may be destroyed without its stop signal; its bar goes back then.
    void DropOrphans();
    void ShowSubLevel(ESubLevelType subLevel);
    void MoveHolder(ESubLevelType subLevel);

    std::vector<TimeoutData> _timeouts;

    Inject<CooldownBar::Pool> _cooldownBarPool;
};

}  // namespace Game
