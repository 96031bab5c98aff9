/*
 * Keeps the time of the player's last request for lives and turns helps given on a request into
 * packs of lives. `Initialize` loads the record or makes one, `HelpRequestSent` stamps it with the
 * network clock, and `GetLastHelpTime` measures from that stamp. A request handed to
 * `PushEnergyForHelp` is checked against the indices already collected, then goes out as signals
 * for the achievement and the lives, and back to the chat as a take.
 */
#include "social/clans/help_manager.h"

#include "content/network/network_time_manager.h"
#include "devtools/cheats/cheat_declaration.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_storage.h"
#include "save/save_manager.h"
#include "social/achievements/achievement_signals.h"
#include "social/clans/clans_manager.h"

namespace Game {

namespace {

constexpr std::string_view UnknownGiver = "Teammate";

const CheatDeclaration<HelpManager> helpResetCheat{[](HelpManager& help) {
    return Cheat{
        .Arguments = {0},
        .Actions = {{[&help](const CheatValue&) { help.ResetHelpRequest(); }}},
        .Id = "help_reset_time",
        .LocalKitId = "ui.windows.dev_menu.cheat.help.reset_time",
    };
}};

}  // namespace

void HelpSettings::Describe(Fields& fields) {
    fields("LastHelpTime", LastHelpTime);
}

void HelpManager::Initialize() {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    if (save.Has(SaveKeys::HelpSettings.Name)) {
        _settings = save.GetHelpSettings();
    } else {
        // A moment of the first minute of the clock's era, long before any request.
        _settings.LastHelpTime = Time::UtcNow().Second();
    }
    _signalBus->Subscribe(this, &HelpManager::OnResetHelpRequest);
}

void HelpManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void HelpManager::HelpRequestSent() {
    _settings.LastHelpTime = _networkTimeManager->GetTotalSeconds();
    Store();
}

double HelpManager::GetLastHelpTime() const {
    // A record made by `Initialize` holds 0 to 59, so the result is then nearly the whole clock
    // reading, far above a cool-down of hours.
    return _networkTimeManager->GetTotalSeconds() - _settings.LastHelpTime;
}

void HelpManager::ResetHelpRequest() {
    _settings.LastHelpTime -= ResetSeconds;
}

void HelpManager::OnResetHelpRequest(const DebugClanResetHelpRequestTimeSignal& /*signal*/) {
    ResetHelpRequest();
}

void HelpManager::PushEnergyForHelp(const ChatMessageHelp& helpMessage) {
    if (!_clansManager->IsTeam()) {
        return;
    }
    const std::string& requestId = helpMessage.message_info.id;
    std::set<int>& collected = _collected[requestId];
    const int most = std::min(_clansManager->GetSettings().MaxHelpCount, helpMessage.help_count);
    // Starts past the helps already counted as taken. With `help_taken` 1, `help_count` 3 and a
    // limit of 5, the loop visits 1 and 2; if the chat shows the same counts again, both are in
    // the set and nothing is fired.
    for (int index = helpMessage.help_taken; index < most; ++index) {
        if (!collected.insert(index).second) {
            continue;
        }
        const auto& givers = helpMessage.from_users;
        // Null when the list is shorter than the count or the giver is not in the held team; the
        // pack then carries `UnknownGiver` as its source.
        const UserDescription* giver =
            index < static_cast<int>(givers.size()) ? _clansManager->GetUserOnId(givers[index]) : nullptr;
        _signalBus->Fire(AchievementEventSignal{.EventType = EAchievementEventType::ReceiveTeamHelp, .Count = 1});
        _signalBus->Fire(PushEnergyToStorageSignal{.Guid = Random::NewGuid().ToString(),
                                                   .SourceType = EnergyStorage::ESourceType::User,
                                                   .SourceName = giver ? giver->name : std::string(UnknownGiver),
                                                   .Count = _energyManager->EnergyPerGame()});
        // Not waited for: the lives are the player's once the helps are given.
        _clansManager->ChatRequestHelpTakeMessage(requestId).IgnoreRejection();
    }
    Store();
}

void HelpManager::Store() {
    _saveManager->GetActiveStorage().SetHelpSettings(_settings);
}

}  // namespace Game
