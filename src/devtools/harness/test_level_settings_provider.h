#pragma once

#include <optional>

#include "content/packs/pack_interfaces.h"
#include "level/settings/level_settings.h"

namespace Game {

/// Hands every level, of every kind, the one set of settings that a test gave it, at once.
class TestLevelSettingsProvider final : public ILevelSettingsProvider {
public:
    void SetProvidedLevelSettings(LevelSettings levelSettings) { _levelSettings = std::move(levelSettings); }

    /// Each fails an assertion before `SetProvidedLevelSettings`.
    void GetLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override;
    void GetStrikeLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override;
    void GetHalloweenLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override;

private:
    void Provide(const Callback& callback) const;

    std::optional<LevelSettings> _levelSettings;
};

}  // namespace Game
