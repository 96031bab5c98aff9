#pragma once

#include <functional>
#include <map>
#include <string>

#include "config/version/groups.h"
#include "content/packs/pack_types.h"
#include "core/prelude.h"

namespace Game {

struct LevelSettings;

/// Which packs are on the device, and fetching those that are not. Pack n of a kind holds that kind's levels
/// (n - 1) x length to n x length - 1, counted from 0.
class IPackCollector {
public:
    virtual ~IPackCollector() = default;

    /// The pack of the player's current level of that kind.
    virtual bool IsLoadedCurrentLevelPack(EPackType packType) = 0;
    /// As above, and starts the download of that pack when it is not on the device.
    virtual ECheckingPackState TryLoadNextLevelPack(EPackType packType) = 0;
    virtual ECheckingPackState TryLoadLevelPack(int level, EPackType packType) = 0;
    /// Every pack of the main line.
    virtual bool IsLoadedAllLevelPacks() = 0;
    /// Every pack of the main line has been asked for, and not all have come.
    virtual bool IsLoadingAllLevelPacks() = 0;
    virtual void LoadAllLevelPacks() = 0;
    /// Stores the list of packs in the active save.
    virtual void SaveSettings() = 0;
    virtual bool IsLoadedLevelPackForLevel(int level, EPackType packType) = 0;
    virtual void RemoveAllPack() = 0;
    /// "url" and "error" of the last pack whose download from the network was started.
    virtual std::map<std::string, std::string> GetLastLoadInfo() = 0;
};

/// The downloads of packs that are running.
class ILoader {
public:
    virtual ~ILoader() = default;

    /// From 0 to 1.
    virtual float GetDownloadProgress() = 0;
    /// Megabytes.
    virtual float GetDownloadSize() = 0;
    virtual bool IsLoadingLevelPack() = 0;
    /// The main-line pack of the level.
    virtual bool IsLoadingCurrentLevelPack(int level) = 0;
    /// Milliseconds; 0 when none runs.
    virtual double GetPackDownloadTime() = 0;
};

/// The pictures of the comics, which come with the packs.
class IComicsProvider {
public:
    using Callback = std::function<void(Asset<Sprite>)>;

    virtual ~IComicsProvider() = default;

    virtual void GetComicsForNameAsync(const std::string& comics, Callback callback) = 0;
    virtual void GetComicsForLevelAsync(int level, Callback callback) = 0;
};

/// The settings record of a level, which comes with its pack.
class ILevelSettingsProvider {
public:
    using Callback = std::function<void(const LevelSettings*)>;

    virtual ~ILevelSettingsProvider() = default;

    virtual void GetLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) = 0;
    virtual void GetStrikeLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) = 0;
    virtual void GetHalloweenLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) = 0;
};

}  // namespace Game
