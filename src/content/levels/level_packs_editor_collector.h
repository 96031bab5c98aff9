/*
 * Answers the questions about packs with constants, so code that waits for a pack goes straight
 * on. Nothing here changes state, so the calls may come in any order and be repeated freely. The
 * requests for settings and comics are the exception: they are only declared here, and their
 * bodies throw.
 */
#pragma once

#include "content/packs/pack_interfaces.h"

namespace Game {

class ISaveManager;

/// The packs for development runs in which every level is at hand: all are always there and nothing is downloaded.
/// The settings and the comics are not served; those requests throw `NotImplementedError`.
class LevelPacksEditorCollector final : public Service,
                                        public IPackCollector,
                                        public ILevelSettingsProvider,
                                        public IComicsProvider,
                                        public ILoader {
public:
    bool IsLoadedCurrentLevelPack(EPackType /*packType*/) override { return true; }
    // Differs from `TryLoadLevelPack`, which reports `Complete` for any number, zero and negative
    // ones included: this one reports `None`.
    ECheckingPackState TryLoadNextLevelPack(EPackType /*packType*/) override { return ECheckingPackState::None; }
    ECheckingPackState TryLoadLevelPack(int /*level*/, EPackType /*packType*/) override {
        return ECheckingPackState::Complete;
    }
    bool IsLoadedAllLevelPacks() override { return true; }
    bool IsLoadingAllLevelPacks() override { return true; }
    void LoadAllLevelPacks() override {}
    void SaveSettings() override {}
    bool IsLoadedLevelPackForLevel(int /*level*/, EPackType /*packType*/) override { return true; }
    void RemoveAllPack() override {}
    // The map is built anew on each call and has both keys even though no load has taken place.
    std::map<std::string, std::string> GetLastLoadInfo() override { return {{"url", "local"}, {"error", ""}}; }

    // A caller that works out the remainder as size * (1 - progress) gets 0 * (1 - 1) = 0. One
    // that divides by the size or by `GetPackDownloadTime` must guard against zero, as both are 0
    // here.
    float GetDownloadProgress() override { return 1; }
    float GetDownloadSize() override { return 0; }
    bool IsLoadingLevelPack() override { return false; }
    bool IsLoadingCurrentLevelPack(int /*level*/) override { return false; }
    double GetPackDownloadTime() override { return 0; }

    bool ContainsScene(int /*level*/) const { return true; }
    std::string GetCurrentScene(int level, GameLevelGroup levelGroup);

    // Two of the base interfaces are named with a `Callback` of their own, so the parameters here
    // and below spell out which one is meant.
    void GetLevelSettings(int level, GameLevelGroup levelGroup, ILevelSettingsProvider::Callback callback) override;
    void GetStrikeLevelSettings(int level, GameLevelGroup levelGroup,
                                ILevelSettingsProvider::Callback callback) override;
    void GetHalloweenLevelSettings(int level, GameLevelGroup levelGroup,
                                   ILevelSettingsProvider::Callback callback) override;
    void GetComicsForNameAsync(const std::string& comics, IComicsProvider::Callback callback) override;
    void GetComicsForLevelAsync(int level, IComicsProvider::Callback callback) override;

private:
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
