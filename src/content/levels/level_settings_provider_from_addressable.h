#pragma once

#include "content/levels/level_settings_lookup.h"
#include "content/packs/pack_interfaces.h"

namespace Game {

class AddressableManager;
class AsyncManager;

/// The levels' settings records straight from the downloadable content, whether or not the packs that hold them have
/// been fetched: a record that is not on the device is downloaded with its bundle.
class LevelSettingsProviderFromAddressable final : public Service, public ILevelSettingsProvider, public IDisposable {
public:
    void GetLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override;
    void GetStrikeLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override;
    void GetHalloweenLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override;

    /// Requests still running end without calling back.
    void Dispose() override { _isDisposed = true; }

private:
    void Request(int level, GameLevelGroup levelGroup, std::string prefix, Callback callback);

    bool _isDisposed = false;
    LevelSettingsLookup _lookup;

    Inject<AsyncManager> _asyncManager;
    Inject<AddressableManager> _addressableManager;
};

}  // namespace Game
