#pragma once

#include "core/prelude.h"
#include "meta/access/game_access_type.h"

namespace Game {

class ABTestManager;
class ISaveManager;
struct ABTestSettingsChangedSignal;

/// Which kind of access the levels use. The lives display follows it.
///
/// It starts as `Energy` and follows the save after every change of the experiments. The save reads as `Energy`
/// whatever it holds, so the type changes only with a save that reports another.
class GameAccessManager final : public Service, public IDisposable {
public:
    EGameAccessType GetCurrentGameAccess() const { return _currentGameAccessType; }
    /// Switches to the other type, stores it and announces it.
    void ChangeGameAccess();

    void Dispose() override;

private:
    void Construct() override;
    void OnABTestSettingsChanged(const ABTestSettingsChangedSignal& signal);

    EGameAccessType _currentGameAccessType = EGameAccessType::Energy;

    Inject<ISaveManager> _saveManager;
    Inject<ABTestManager> _abTestManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
