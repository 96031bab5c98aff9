#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/data/date_time.h"

namespace Game {

class AsyncManager;
class IGameAnalyticsGroup;
class ISaveManager;
class NetworkTimeManager;

/// Reports each start of the game as a session, numbered from 0 on the first run, after the end of the one before
/// it with the time at which the player last left. Returning from the background starts no session.
class AnalyticsSessionBeginHandler final : public Service, public IInitializable {
public:
    /// Exit times and the trusted clock count seconds from here.
    static Engine::DateTime ClockOrigin() { return {1900, 1, 1}; }

    void Initialize() override;

private:
    Engine::Routine ReportSession();
    void ReportEnd(Engine::DateTime exitTime, int sessionNumber);
    void ReportStart(Engine::DateTime startTime, int sessionNumber);

    Inject<AsyncManager> _asyncManager;
    Inject<IGameAnalyticsGroup> _analyticsGroup;
    Inject<ISaveManager> _saveManager;
    Inject<NetworkTimeManager> _networkTimeManager;
};

}  // namespace Game
