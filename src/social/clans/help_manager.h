#pragma once

#include <map>
#include <set>

#include "backend/records/chat_message_description.h"
#include "core/prelude.h"
#include "social/clans/help_settings.h"

namespace Game {

class ClansManager;
class EnergyManager;
class ISaveManager;
class NetworkTimeManager;
struct DebugClanResetHelpRequestTimeSignal;

/// Lives that teammates give on the player's requests in the team's chat. It keeps the time of the last request, for
/// the cool-down of the request button, and turns each help given on the player's own request into a pack of lives
/// in the spare-lives store.
class HelpManager final : public Service, public IInitializable, public IDisposable {
public:
    using Settings = HelpSettings;

    /// How far the cheat and the developer menu move the last request back.
    static constexpr double ResetSeconds = 200000;

    void Initialize() override;
    void Dispose() override;

    /// Remembers the time of a request that the chat has taken.
    void HelpRequestSent();
    /// Seconds since the last request.
    double GetLastHelpTime() const;
    /// Moves the last request far back, until the next run.
    void ResetHelpRequest();
    /// Collects the helps given on one of the player's requests that were not collected yet, each once, however often
    /// the chat shows the request while the backend has not counted the takes.
    void PushEnergyForHelp(const ChatMessageHelp& helpMessage);

private:
    void OnResetHelpRequest(const DebugClanResetHelpRequestTimeSignal& signal);
    void Store();

    Settings _settings;
    /// The indices of the helps collected in this run, by request.
    std::map<std::string, std::set<int>, std::less<>> _collected;

    Inject<ISaveManager> _saveManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<SignalBus> _signalBus;
    Inject<EnergyManager> _energyManager;
    Inject<ClansManager> _clansManager;
};

}  // namespace Game
