/*
 * Captures the level analytics that the game sends, so that a test can compare them with what it
 * expects. Every callback of the provider ends in one of two Hear overloads, which append to a
 * single global list in the order of the calls. The installer binds the provider and the group
 * that hands events to it.
 */
#include "tests/analytics/recording/level_events_provider.h"

#include "analytics/game_analytics_group.h"
#include "analytics/level_event_records.h"
#include "engine/container/installer.h"
#include "engine/data/format.h"

namespace Game {

// Lives as long as the process and is not emptied here, so a test that counts entries has to start
// from a list it cleared itself.
std::vector<HeardEvent> heardLevelEvents;

/// A provider that writes down the level events it hears.
class LevelEventsProvider final : public Service, public IGameAnalytics {
public:
    // Kept as a plain note: key "level" with value "3" is heard as "crash key level = 3".
    void SetCrashlyticsCustomKey(const std::string& key, const std::string& value) override {
        Hear("crash key " + key + " = " + value);
    }
    void LevelStart(const LevelStartEvent& e) override { Hear(e); }
    void LevelWon(const LevelWonEvent& e) override { Hear(e); }
    void LevelLosed(const LevelLosedEvent& e) override { Hear(e); }
    void LevelCustomWon(const LevelCustomWonEvent& e) override { Hear(e); }
    void LevelCustomLosed(const LevelCustomLosedEvent& e) override { Hear(e); }
    void LevelAchieved(int levelNumber) override { Hear(Format("achieved {0}", levelNumber)); }
    void DefiniteLevelWon(int levelNumber) override { Hear(Format("definite won {0}", levelNumber)); }
    void ChallengeLevelStart(const ChallengeLevelStartEvent& e) override { Hear(e); }
    void ChallengeLevelLosed(const ChallengeLevelLosedEvent& e) override { Hear(e); }

private:
    static void Hear(const AnalyticsEventRecord& record) {
        heardLevelEvents.push_back({record.EventName(), record.EventProperties()});
    }
    // Takes the calls that carry no event record; the default Json fills the place of their
    // properties.
    static void Hear(std::string name) { heardLevelEvents.push_back({std::move(name), Json()}); }
};

/// The level's analytics fan out to the recording provider alone.
class LevelEventsProviderInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<LevelEventsProvider>().OnlyAs<IGameAnalytics>();
        container.Bind<GameAnalyticsGroup>().OnlyAs<IGameAnalyticsGroup>();
    }
};

const ComponentType<LevelEventsProviderInstaller> levelEventsProviderInstallerType;

}  // namespace Game
