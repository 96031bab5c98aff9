#include "ads/network/state/persistant_state_manager.h"

#include "ads/common/ad_common_settings.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"

namespace Torvane {

namespace {

Engine::Json OptionalText(const std::optional<std::string>& text) {
    return text ? Engine::Json(*text) : Engine::Json();
}

/// The state in a stored text; nothing when the text lacks "Analytics". Throws on a text that is no JSON of it.
std::optional<PersistantState> ParseState(const std::string& text) {
    const Engine::Json json = Engine::Json::Parse(text);
    const Engine::Json* analytics = json.Find("Analytics");
    if (!analytics || analytics->IsNull()) {
        return std::nullopt;
    }
    if (!analytics->IsObject()) {
        throw Engine::JsonError("\"Analytics\" is not an object");
    }
    PersistantState state;
    const Engine::Json& userId = (*analytics)["FirstStartUserId"];
    if (userId.IsString()) {
        state.Analytics.FirstStartUserId = userId.AsString();
    }
    state.Analytics.IsFirstStartEventSent = (*analytics)["IsFirstStartEventSent"].AsBool();
    state.Analytics.SessionIndex = (*analytics)["SessionIndex"].AsInt(-1);
    return state;
}

}  // namespace

PersistantState& PersistantStateManager::CurrentState() {
    if (!_currentState) {
        _currentState = Load();
    }
    return *_currentState;
}

PersistantState PersistantStateManager::Load() const {
    const std::string text = Engine::Preferences::GetString(StorageKey);
    if (text.empty()) {
        _commonSettings.Log(LogType::Log, "Torvane.StateManager.Load: no content found");
        return {};
    }
    try {
        if (std::optional<PersistantState> state = ParseState(text)) {
            return *state;
        }
        _commonSettings.LogFormat(LogType::Warning, "Torvane.StateManager.Load: invalid RuntimeState from json: '{0}'",
                                  {text});
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.StateManager.Load: failed to parse RuntimeState from json: '{0}'", {text});
        _commonSettings.LogException(exception);
    }
    return {};
}

void PersistantStateManager::Save() {
    try {
        _commonSettings.Log(LogType::Log, "Torvane.StateManager.Save: started");
        const std::string json = ToJson(CurrentState());
        _commonSettings.LogFormat(LogType::Log, "Torvane.StateManager.Save: json to save: '{0}'", {json});
        Engine::Preferences::SetString(StorageKey, json);
        Engine::Preferences::Flush();
        _commonSettings.Log(LogType::Log, "Torvane.StateManager.Save: finished");
    } catch (const std::exception& exception) {
        _commonSettings.LogException(exception);
    }
}

std::string PersistantStateManager::ToJson(const PersistantState& state) {
    const AnalyticsState& analytics = state.Analytics;
    return Engine::Json::Object({{"Analytics", Engine::Json::Object({
                                                   {"FirstStartUserId", OptionalText(analytics.FirstStartUserId)},
                                                   {"IsFirstStartEventSent", analytics.IsFirstStartEventSent},
                                                   {"SessionIndex", analytics.SessionIndex},
                                               })}})
        .ToString();
}

}  // namespace Torvane
