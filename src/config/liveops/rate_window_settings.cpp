/*
 * Decides whether the rate prompt may be shown. The rules come from the first "RateWindows"
 * document and are taken over at each successful ready answer of the client. CanShowRateWindow
 * combines them with the save's rating record, the network state and the result of the last level;
 * the first show needs just the minimum level, while later ones need the level interval and the
 * hours.
 */
#include "config/liveops/rate_window_settings.h"

#include "config/liveops/live_ops_signals.h"
#include "content/network/network_manager.h"
#include "content/network/network_time_manager.h"
#include "core/context/configs.h"
#include "core/context/game_version.h"
#include "engine/container/signal_bus.h"
#include "engine/data/date_time.h"
#include "engine/data/time_span.h"
#include "level/difficulty/level_difficulty_data.h"
#include "level/states/game_manager.h"
#include "level/vocabulary/level_enums.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/rate_manager_settings.h"

namespace Game {

void RateWindowSettings::Initialize() {
    _signalBus->Subscribe(this, &RateWindowSettings::OnBalancyInitialized);
}

void RateWindowSettings::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void RateWindowSettings::OnBalancyInitialized(const BalancyInitializedSignal& signal) {
    const Json& records = _client->GetDocuments("RateWindows");
    // A failed answer or an empty list leaves the present rules in force.
    if (!signal.Response.Success || records.Size() == 0) {
        return;
    }
    const Json& first = records[0];
    IsShowEnabled = first["IsShowEnabled"].AsBool();
    LevelsBetweenShow = first["LevelsBetweenShow"].AsInt();
    MinLevelToShow = first["MinLevelToShow"].AsInt();
    MinHoursBetweenShow = first["MinHoursBetweenShow"].AsInt();
}

bool RateWindowSettings::CanShowRateWindow() const {
    const RateManagerSettings rate = _saveManager->GetActiveStorage().GetRateManagerSettings();
    if (Configs::Get().IsSteam || !IsShowEnabled || rate.IsRated || !_networkManager->IsNetworkAvailability()) {
        return false;
    }
    const int level = GetLastLevel();
    if (!IsLevelAppropriate(level)) {
        return false;
    }
    if (rate.LastTime == 0 && level >= MinLevelToShow) {
        return true;
    }
    // -1 allows any level and 0 none; 5 allows 5, 10, 15. The test for 0 also guards the remainder
    // against division by zero.
    const bool isOnInterval = LevelsBetweenShow == -1 || (LevelsBetweenShow != 0 && level % LevelsBetweenShow == 0);
    if (!isOnInterval) {
        return false;
    }
    const DateTime now = _networkTimeManager->GetUTCDateTime();
    // LastTime counts seconds from the start of 1900. At 0, for a player still below
    // MinLevelToShow, the difference is zero hours, which does not exceed a minimum of 0 or more.
    const DateTime lastShow = rate.LastTime == 0 ? now : DateTime(1900, 1, 1) + TimeSpan::FromSeconds(rate.LastTime);
    return (now - lastShow).TotalHours() > MinHoursBetweenShow;
}

int RateWindowSettings::GetLastLevel() const {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    switch (save.GetTypeLevel()) {
        case ELevelType::Current:
            return save.GetCurrentLevel();
        case ELevelType::Random:
            return save.GetChallengeLevelSerialNumber(_gameVersion->MajorVersion());
        default:
            // IsLevelAppropriate rejects this, as it does any level below 1.
            return -1;
    }
}

bool RateWindowSettings::IsLevelAppropriate(int level) const {
    if (level <= 0) {
        return false;
    }
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    LevelDifficultyData record = save.GetLevelDifficultyData(level);
    // If level 7 has no records yet, level 6 is judged in its place.
    if (record.Records.empty()) {
        record = save.GetLevelDifficultyData(level - 1);
    }
    return _gameManager->GetPreviousState() == GameState::Victory && !record.IsFailed() && !record.IsBoostUsed();
}

}  // namespace Game
