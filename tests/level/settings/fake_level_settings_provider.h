#pragma once

#include <map>

#include "content/packs/pack_interfaces.h"
#include "core/prelude.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"

namespace Game::Fakes {

/// The level packs' records as the game tests choose them. Every game test's project has it, and the settings manager
/// asks it in place of the packs. It answers at once, with the record of the level or with none, unless it holds.
class FakeLevelSettings final : public Service {
public:
    using Callback = ILevelSettingsProvider::Callback;

    std::map<int, LevelSettings> Records;
    /// The records of the strike-five event's own levels, by the event's numbering; a strike-five level without one
    /// is answered from `Records`.
    std::map<int, LevelSettings> StrikeRecords;
    /// Requests wait for `Answer`.
    bool IsHolding = false;
    std::vector<LevelSettingsRequest> Requests;

    /// Answers every held request with the record.
    void Answer(const LevelSettings* record) {
        for (const Callback& callback : std::exchange(_held, {})) {
            callback(record);
        }
    }

    /// Answers only the oldest or only the latest held request: a provider may find a newer record sooner.
    void AnswerOldest(const LevelSettings* record) { AnswerHeld(_held.begin(), record); }
    void AnswerLatest(const LevelSettings* record) { AnswerHeld(std::prev(_held.end()), record); }

    void Ask(const LevelSettingsRequest& request, Callback callback) {
        Requests.push_back(request);
        if (IsHolding) {
            _held.push_back(std::move(callback));
            return;
        }
        const std::map<int, LevelSettings>& records =
            request.From == LevelSettingsRequest::Source::Strike && StrikeRecords.contains(request.Level)
                ? StrikeRecords
                : Records;
        const auto found = records.find(request.Level);
        callback(found != records.end() ? &found->second : nullptr);
    }

private:
    void AnswerHeld(std::vector<Callback>::iterator request, const LevelSettings* record) {
        const Callback callback = std::move(*request);
        _held.erase(request);
        callback(record);
    }

    std::vector<Callback> _held;
};

/// The settings manager's way to `FakeLevelSettings`.
class FakeLevelSettingsProvider final : public Service, public ILevelSettingsProvider {
public:
    void GetLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override {
        _settings->Ask({level, levelGroup, LevelSettingsRequest::Source::Main}, std::move(callback));
    }
    void GetStrikeLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override {
        _settings->Ask({level, levelGroup, LevelSettingsRequest::Source::Strike}, std::move(callback));
    }
    void GetHalloweenLevelSettings(int level, GameLevelGroup levelGroup, Callback callback) override {
        _settings->Ask({level, levelGroup, LevelSettingsRequest::Source::Halloween}, std::move(callback));
    }

private:
    Inject<FakeLevelSettings> _settings;
};

}  // namespace Game::Fakes
