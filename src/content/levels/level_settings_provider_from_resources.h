#pragma once

#include "content/packs/pack_interfaces.h"

namespace Game {

class AsyncManager;
class ISaveManager;

/// Stands where the levels' settings would be read from records built into the program, which this game does not
/// have: the split of levels by level group needs the downloadable ones. Every request is refused.
class LevelSettingsProviderFromResources final : public Service, public ILevelSettingsProvider, public IDisposable {
public:
    static constexpr char RefusalMessage[] = "Not implemented for A/B model";

    /// Throw `NotImplementedError`.
    void GetLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override;
    void GetStrikeLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override;
    void GetHalloweenLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override;

    /// Hands over the settings after `delay` seconds of play, as a slow source would.
    Routine CallbackWithTimeout(Callback callback, const LevelSettings* settings, float delay);

    void Dispose() override { _isDisposed = true; }

private:
    bool _isDisposed = false;

    Inject<AsyncManager> _asyncManager;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
