/*
 * Turns a prefix, a level and a group into a catalog key, fetches the bundle behind it and hands
 * the loaded record to a callback. `Find` is `FindKey` with `Deliver` as its answer: the first
 * part deals only in keys and needs no object, the second loads and keeps the record. The lambda
 * between them holds `this`, so the lookup must outlive the routine.
 */
#include "content/levels/level_settings_lookup.h"

#include "engine/assets/downloads/bundles.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/data/format.h"
#include "meta/rewards/enum_extensions.h"

namespace Game {

// For "Strike" and level 12 the key starts with "StrikeLevel12Settings", and the group's text
// follows without a separator.
std::string LevelSettingsLookup::GetKey(std::string_view prefix, int level, GameLevelGroup levelGroup) {
    return Format("{0}Level{1}Settings{2}", prefix, level, EnumExtensions::ToStringOrNull(levelGroup));
}

Routine LevelSettingsLookup::Find(std::string prefix, int level, GameLevelGroup levelGroup,
                                  std::function<bool()> isCancelled,
                                  std::function<void(const LevelSettings* settings)> answer) {
    return FindKey(TypeOf<LevelSettings>(), std::move(prefix), level, levelGroup, std::move(isCancelled),
                   [this, answer = std::move(answer)](const std::string* key) { Deliver(key, answer); });
}

void LevelSettingsLookup::Deliver(const std::string* key,
                                  const std::function<void(const LevelSettings* settings)>& answer) {
    Asset<LevelSettings> settings;
    if (key) {
        try {
            settings = Assets::Load<LevelSettings>(*key);
            _delivered.push_back(settings);
        } catch (const AssetError&) {
            // Unreadable, and answered as missing.
            settings = {};
        }
    }
    // Called outside the `try`, so an `AssetError` thrown by the callback is not mistaken for an
    // unreadable record.
    answer(settings.Get());
}

Routine LevelSettingsLookup::FindKey(TypeId type, std::string prefix, int level, GameLevelGroup levelGroup,
                                     std::function<bool()> isCancelled,
                                     std::function<void(const std::string* key)> answer) {
    const std::optional<std::string> key = FindListedKey(type, prefix, level, levelGroup);
    if (!key) {
        if (!isCancelled()) {
            answer(nullptr);
        }
        co_return;
    }
    const BundleDownload download = Bundles::Fetch(type, *key, [] {});
    download.IgnoreRejection();
    co_await Until{[download] { return download.IsDone(); }};
    // Cancelling does not stop the download; it is looked at once the wait is over. The key lives
    // in this routine, so a callback that needs it later must copy the string.
    if (!isCancelled()) {
        answer(download.IsResolved() ? &*key : nullptr);
    }
}

// The group asked for goes first, so its own record wins over that of `A`. When both miss,
// `FindKey` answers null without a download.
std::optional<std::string> LevelSettingsLookup::FindListedKey(TypeId type, std::string_view prefix, int level,
                                                              GameLevelGroup levelGroup) {
    // Group A is looked up a second time even when it was the group asked for.
    for (const GameLevelGroup group : {levelGroup, GameLevelGroup::A}) {
        std::string key = GetKey(prefix, level, group);
        if (Bundles::GetCatalog().FindAsset(type->Name, key)) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace Game
