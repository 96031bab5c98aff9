/*
 * Opens a pack's two bundles, records their checksums and scene names, and answers requests for
 * scenes, settings and comic pictures. Loading runs in two halves, scenes first and settings
 * second, and each half moves the state on, so `IsLoad` becomes true only after the second or
 * through `Validate`. `ScenesName` is a copy of the bundle's scene list that all level lookups go
 * by; it is refilled by each half and emptied by `Unload`. The first pack ships with the program,
 * so it takes other paths, stands in for its own checksum and is never deleted.
 */
#include "content/packs/level_pack.h"

#include <algorithm>

#include "content/packs/level_pack_bundle.h"
#include "content/packs/pack_manager.h"
#include "content/packs/pack_signals.h"
#include "core/logging/log.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/data/hash.h"
#include "engine/data/strings.h"
#include "engine/runtime/runtime.h"
#include "level/settings/level_settings.h"
#include "meta/rewards/enum_extensions.h"
#include "ui/framework/windows/window_signals.h"

namespace Game {

namespace {

constexpr char ComicsWord[] = "comics";

// Ends the group's scene names and settings keys; the lookups try the name with it first and then
// the plain one.
std::string GroupSuffix(GameLevelGroup kohort) {
    return EnumExtensions::ToStringOrNull(kohort);
}

}  // namespace

void LevelPack::Settings::Describe(Fields& fields) {
    fields("Number", Number);
    fields("Version", Version);
    fields("MainCheckSum", MainCheckSum);
    fields("SettingsCheckSum", SettingsCheckSum);
}

LevelPack::LevelPack(int number, std::string version) : Setting{.Number = number, .Version = std::move(version)} {}

void LevelPack::Construct() {
    _signalBus->Subscribe(this, &LevelPack::OnLoadingLevelPrepare);
}

void LevelPack::Dispose() {
    _signalBus->Unsubscribe(this, &LevelPack::OnLoadingLevelPrepare);
}

std::string LevelPack::GetLabel(int number) {
    return Format("levelpack{0}", number);
}

std::filesystem::path LevelPack::GetPath(int number, std::string_view suffix) {
    // For pack 1 the text names a place inside the program's archive, ending in "_levelpack1" or
    // "_levelpack1_settings". Pack 2 gives real files, "levelpack2" and "levelpack2_settings", in
    // the platform's folder.
    if (number == 1) {
        return Format("jar:file://{0}!/assets/{1}_{2}{3}", Bundles::GetShippedFolder().string(),
                      PackManager::PlatformPath(), GetLabel(number), suffix);
    }
    return Runtime::Options().DataDirectory / PackManager::PlatformPath() / (GetLabel(number) + std::string(suffix));
}

std::filesystem::path LevelPack::GetBundlePath(int number) {
    return GetPath(number, "");
}

std::filesystem::path LevelPack::GetSettingsPath(int number) {
    return GetPath(number, "_settings");
}

// Not const, because a file that can't be read changes the pack's state as well as giving "none".
std::string LevelPack::GetChecksum(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = TryReadFile(path);
    if (!bytes) {
        Revalidated();
        return NoCheckSum;
    }
    return ToUpper(Md5(*bytes));
}

std::string LevelPack::GetFileCheckSum(const std::filesystem::path& path) {
    // The first pack's files lie inside the program, and their place there stands for them.
    return IsShipped() ? path.string() : GetChecksum(path);
}

std::vector<std::string> LevelPack::GetScenePaths() const {
    return Bundle ? Bundle->GetAllScenePaths() : std::vector<std::string>{};
}

// `path` counts only for packs after the first; the shipped one is found by its label.
std::shared_ptr<const LevelPackBundle> LevelPack::OpenBundle(const std::filesystem::path& path) const {
    // The first pack is the bundle that ships with the program.
    return IsShipped() ? LevelPackBundle::LoadShipped(GetLabel()) : LevelPackBundle::LoadFromFile(path, GetLabel());
}

void LevelPack::LoadFromDevice() {
    auto bundle = OpenBundle(GetBundlePath());
    if (!bundle) {
        // Without scenes the settings are of no use, so the second file isn't tried and the state
        // goes back to `Created`.
        FailedBundle();
        return;
    }
    LoadedBundle(std::move(bundle));
    auto settings = OpenBundle(GetSettingsPath());
    if (!settings) {
        // The scene bundle stays held, and the state falls back to `LoadedBundle`, not to
        // `Created`.
        FailedSettings();
        return;
    }
    LoadedSettings(std::move(settings));
}

// Sends the held bundles through the same two steps as a fresh load, which computes the checksums
// and scene names anew.
void LevelPack::Load() {
    LoadedBundle(Bundle);
    LoadedSettings(BundleSettings);
}

void LevelPack::LoadedBundle(std::shared_ptr<const LevelPackBundle> assetBundle) {
    Bundle = std::move(assetBundle);
    Log::TraceFormat(GameLogTag::LevelPack, "Loaded bundle for level pack #{0}", Setting.Number);
    // Reads and digests the whole file for every pack but the first.
    Setting.MainCheckSum = GetFileCheckSum(GetBundlePath());
    Log::TraceFormat(GameLogTag::LevelPack, "Checksum bundle level pack #{0}: {1}", Setting.Number,
                     Setting.MainCheckSum);
    ScenesName = GetScenePaths();
    _state = EState::LoadedBundle;
}

void LevelPack::LoadedSettings(std::shared_ptr<const LevelPackBundle> assetBundleSettings) {
    BundleSettings = std::move(assetBundleSettings);
    Log::TraceFormat(GameLogTag::LevelPack, "Loaded settings for level pack #{0}", Setting.Number);
    Setting.SettingsCheckSum = GetFileCheckSum(GetSettingsPath());
    Log::TraceFormat(GameLogTag::LevelPack, "Checksum settings level pack #{0}: {1}", Setting.Number,
                     Setting.SettingsCheckSum);
    ScenesName = GetScenePaths();
    _state = EState::Loaded;
}

void LevelPack::FailedBundle() {
    Log::TraceFormat(GameLogTag::LevelPack, "Failed loading bundle: {0}", ToString());
    _state = EState::Created;
}

void LevelPack::FailedSettings() {
    Log::TraceFormat(GameLogTag::LevelPack, "Failed loading settings: {0}", ToString());
    _state = EState::LoadedBundle;
}

void LevelPack::Revalidated() {
    Log::TraceFormat(GameLogTag::LevelPack, "Need revalidated level pack: {0}", ToString());
    _state = EState::Revalidated;
}

// Sets the state without checking anything itself; the caller must have compared the checksums.
void LevelPack::Validate() {
    Log::TraceFormat(GameLogTag::LevelPack, "Validate level pack: {0}", ToString());
    _state = EState::Loaded;
}

void LevelPack::Unload() {
    _state = EState::Unloaded;
    // The engine frees what was loaded from them once nothing holds it, at the latest at the next scene switch.
    Bundle.reset();
    BundleSettings.reset();
    _currentComicsAtlas.reset();
    // With the names gone `ContainsScene` is false for every level, so `TryGetLevel` and
    // `TryGetLevelSettings` give nothing.
    ScenesName.clear();
}

void LevelPack::Remove() {
    // Comes first so that the pack has let go of its bundles before their files are deleted. The
    // first pack stops after this step, and no signal is fired for it.
    Unload();
    if (IsShipped()) {
        return;
    }
    DeleteWithManifest(GetBundlePath());
    DeleteWithManifest(GetSettingsPath());
    _signalBus->Fire<RemovedLevelPackSignal>();
}

void LevelPack::DeleteWithManifest(const std::filesystem::path& path) {
    // The overloads that take an error code report a failure there instead of throwing, and the
    // removal goes on.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        return;
    }
    std::filesystem::remove(path, ignored);
    std::filesystem::path manifest = path;
    // `+=` appends to the file name, giving "levelpack2.manifest"; `/=` would name a file inside a
    // folder.
    manifest += ".manifest";
    std::filesystem::remove(manifest, ignored);
}

// Asks for the plain name only, as "level_12", without a group's suffix.
bool LevelPack::ContainsScene(int level) const {
    return ContainsScene(Format("level_{0}", level));
}

bool LevelPack::ContainsScene(std::string_view sceneName) const {
    // A scene's key is its name here: the engine keeps no folders of scenes.
    return std::ranges::count(ScenesName, sceneName) > 0;
}

std::optional<BundleDownload> LevelPack::TryGetLevel(int level, GameLevelGroup kohort, std::string& sceneName) {
    sceneName = Format("level_{0}{1}", level, GroupSuffix(kohort));
    if (!ContainsScene(sceneName)) {
        // For level 12 the name with the group's suffix is tried first, then "level_12". When both
        // are missing, `sceneName` still holds "level_12".
        sceneName = Format("level_{0}", level);
    }
    if (!ContainsScene(sceneName)) {
        return std::nullopt;
    }
    return Scenes::LoadAsync(sceneName);
}

std::optional<Promise<Asset<LevelSettings>>> LevelPack::TryGetLevelSettings(int level, GameLevelGroup kohort) {
    // The level must have its plain scene in this pack, even when the settings wanted are those of
    // a group.
    if (!BundleSettings || !ContainsScene(level)) {
        return std::nullopt;
    }
    std::string key = Format("Level{0}Settings{1}", level, GroupSuffix(kohort));
    // Only the group's key is looked up beforehand; the plain key goes to the load as it is.
    if (!BundleSettings->Contains(key)) {
        key = Format("Level{0}Settings", level);
    }
    return Bundles::Load<LevelSettings>(key);
}

Asset<Sprite> LevelPack::ComicsAtlas::GetSprite(std::string_view name) const {
    return Assets::Find<Sprite>(Folder + "/" + std::string(name));
}

std::optional<std::string> LevelPack::FindComicsAtlas(const std::vector<std::string>& assetNames,
                                                      std::string_view comics) {
    // "comics7" leaves "7", so the asset name must hold both "comics" and "-7".
    const std::string number = Replace(comics, ComicsWord, "");
    const auto found = std::ranges::find_if(assetNames, [&number](const std::string& name) {
        return Contains(name, ComicsWord) && Contains(name, "-" + number);
    });
    return found == assetNames.end() ? std::nullopt : std::optional(*found);
}

void LevelPack::GetComicsFromLevelPack(const std::string& comics, SpriteCallback action) {
    // The atlas of the last request is tried first, which spares the search through the asset
    // names for further pictures of the same comic.
    if (_currentComicsAtlas) {
        if (Asset<Sprite> sprite = _currentComicsAtlas->GetSprite(comics)) {
            action(std::move(sprite));
            return;
        }
    }
    if (!BundleSettings) {
        return;
    }
    const std::optional<std::string> atlas = FindComicsAtlas(BundleSettings->GetAllAssetNames(), comics);
    if (!atlas) {
        return;
    }
    // An atlas is the folder of its sprites, and the pack's bundles are on the device once it is loaded.
    const size_t folderEnd = atlas->rfind('/');
    // Cuts the file name off: "a/comics-7/page" gives the folder "a/comics-7", and a name without
    // a slash is taken whole. It replaces the former atlas even if the picture isn't found in it.
    _currentComicsAtlas = ComicsAtlas{folderEnd == std::string::npos ? *atlas : atlas->substr(0, folderEnd)};
    if (Asset<Sprite> sprite = _currentComicsAtlas->GetSprite(comics)) {
        action(std::move(sprite));
    }
}

void LevelPack::OnLoadingLevelPrepare(const LoadingLevelPrepareSignal& /*signal*/) {
    // Forgets the atlas when a level is about to load; the next request for a comic searches
    // again.
    _currentComicsAtlas.reset();
}

std::string LevelPack::ToString() const {
    return Format("LevelPack #{0} {1}", Setting.Number, Setting.Version);
}

}  // namespace Game
