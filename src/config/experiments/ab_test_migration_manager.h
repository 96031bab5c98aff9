#pragma once

#include "core/prelude.h"
#include "save/storage/save_key.h"

namespace Game {

class ISaveManager;
struct GameStateStartChangeSignal;

/// Counts won levels down from 20, so that the home screen reminds the player of a migration for a while after it.
class ABTestMigrationManager final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr int LevelsCountToShowCounterDefaultValue = 20;
    static constexpr SaveKey<int> LevelsCountToShowCounterKey{"migration_v2_levels_count_to_show_counter",
                                                              LevelsCountToShowCounterDefaultValue};

    int LevelsCountToShowCounter() const;
    void ResetCounter();

    void Initialize() override;
    void Dispose() override;

private:
    void OnGameStateStartChange(const GameStateStartChangeSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
