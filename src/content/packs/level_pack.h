#pragma once

#include <filesystem>
#include <functional>

#include "config/version/groups.h"
#include "core/prelude.h"
#include "engine/assets/downloads/bundles.h"

namespace Game {

class LevelPackBundle;
struct LevelSettings;
struct LoadingLevelPrepareSignal;

/// A level pack of the older form: a scene bundle with the levels' scenes and a settings bundle with their settings
/// records and comic pictures, lying in the platform's folder of the data folder, the first pack inside the program.
/// It remembers the checksums of both files, so that `LevelPackVerificator` can hold them against the list that the
/// content network gives for the game version. This engine bakes a pack's scenes and records into the one bundle
/// "levelpack{0}", so each of the two files is a copy of that bundle, and each is checked on its own.
class LevelPack final : public Service, public IDisposable {
public:
    enum class EState {
        Created,
        LoadedBundle,
        Loaded,
        Unloaded,
        Revalidated,
        Failed,
        Removed,
    };

    /// The stored record of a pack.
    struct Settings {
        int Number = 0;  ///< From 1.
        std::string Version;
        /// Of the scene bundle's file: 32 upper-case hexadecimal digits, "none" without a file, and for the first pack
        /// its place inside the program.
        std::string MainCheckSum;
        std::string SettingsCheckSum;

        void Describe(Fields& fields);
    };

    using Factory = Engine::Factory<LevelPack, int, std::string>;
    using SpriteCallback = std::function<void(Asset<Sprite> sprite)>;

    /// The text that marks a missing file in place of its checksum.
    static constexpr char NoCheckSum[] = "none";

    std::vector<std::string> ScenesName;
    std::shared_ptr<const LevelPackBundle> Bundle;
    std::shared_ptr<const LevelPackBundle> BundleSettings;
    Settings Setting;

    LevelPack(int number, std::string version);

    // Where the two files lie

    /// The first pack's lie inside the program, given as their place there.
    static std::filesystem::path GetBundlePath(int number);
    static std::filesystem::path GetSettingsPath(int number);
    std::filesystem::path GetBundlePath() const { return GetBundlePath(Setting.Number); }
    std::filesystem::path GetSettingsPath() const { return GetSettingsPath(Setting.Number); }
    /// The MD5 digest of the file's bytes in upper-case hexadecimal, or "none" when the file is missing, which also
    /// marks the pack as to be fetched again.
    std::string GetChecksum(const std::filesystem::path& path);

    // States

    bool IsLoad() const { return _state == EState::Loaded; }
    bool IsRevalidated() const { return _state == EState::Revalidated; }
    EState GetState() const { return _state; }

    /// Opens both files where they lie and loads the pack from them; a file that is missing, damaged or of another
    /// release fails its half.
    void LoadFromDevice();
    /// Loads the pack from the bundles that it holds.
    void Load();
    void LoadedBundle(std::shared_ptr<const LevelPackBundle> assetBundle);
    void LoadedSettings(std::shared_ptr<const LevelPackBundle> assetBundleSettings);
    void FailedBundle();
    void FailedSettings();
    void Revalidated();
    void Validate();
    /// Lets the bundles go; what was loaded from them goes when nothing else holds it.
    void Unload();
    /// Unloads the pack and deletes its files, but never those of the first pack, which lie inside the program.
    void Remove();

    // Contents

    bool ContainsScene(int level) const;
    bool ContainsScene(std::string_view sceneName) const;
    /// Starts loading the level's scene of the group in place of the current scene, or of group `A` when the pack has
    /// none of its own. `sceneName` gets the name looked for last.
    std::optional<BundleDownload> TryGetLevel(int level, GameLevelGroup kohort, std::string& sceneName);
    std::optional<Promise<Asset<LevelSettings>>> TryGetLevelSettings(int level, GameLevelGroup kohort);
    /// Hands the comic picture of that name to `action`, which is not called when the pack has none.
    void GetComicsFromLevelPack(const std::string& comics, SpriteCallback action);
    /// The first of the asset names that holds a comic atlas for that comic picture, as "comics7" for the atlas of
    /// comic 7: one whose name holds "comics" and "-7".
    static std::optional<std::string> FindComicsAtlas(const std::vector<std::string>& assetNames,
                                                      std::string_view comics);

    std::string ToString() const;

    void Dispose() override;

private:
    /// The sprites of one folder of the settings bundle.
    struct ComicsAtlas {
        std::string Folder;

        Asset<Sprite> GetSprite(std::string_view name) const;
    };

    void Construct() override;
    bool IsShipped() const { return Setting.Number == 1; }
    std::string GetLabel() const { return GetLabel(Setting.Number); }
    static std::string GetLabel(int number);
    static std::filesystem::path GetPath(int number, std::string_view suffix);
    std::shared_ptr<const LevelPackBundle> OpenBundle(const std::filesystem::path& path) const;
    std::string GetFileCheckSum(const std::filesystem::path& path);
    std::vector<std::string> GetScenePaths() const;
    static void DeleteWithManifest(const std::filesystem::path& path);
    void OnLoadingLevelPrepare(const LoadingLevelPrepareSignal& signal);

    std::optional<ComicsAtlas> _currentComicsAtlas;
    EState _state = EState::Created;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
