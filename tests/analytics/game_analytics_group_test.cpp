/*
 * Binds two recording providers and a GameAnalyticsGroup in a container and checks how one call on
 * the group reaches both. Each provider writes its name and the arguments into the shared
 * analyticsCalls list, so the list shows who was called and in what order. The list outlives a
 * single test, so each test clears it before loading the installers.
 */
#include "analytics/game_analytics_group.h"

#include <set>

#include "analytics/analytics_event_kind.h"
#include "engine/container/di_container.h"
#include "engine/container/installer.h"
#include "engine/data/format.h"
#include "tests/app/game_test.h"

namespace Game {

/// What the providers heard, in order.
inline std::vector<std::string> analyticsCalls;

// Overrides a few of the events and leaves the others, such as FirstPurchase, to the interface, so
// a test can send an event that records nothing.
class RecordingAnalyticsProvider : public Service, public IGameAnalytics {
public:
    explicit RecordingAnalyticsProvider(std::string name) : _name(std::move(name)) {}

    void LevelDeadlockDetected(int levelNumber, EResourceType resourceType) override {
        analyticsCalls.push_back(Format("{0}: {1} {2}", _name, levelNumber, resourceType));
    }

    // The message carries the provider's name, so a test can tell which of the two threw.
    void NoLifes() override { throw std::runtime_error(_name + " failed"); }

    void Track(const TrackedEvent& event) override {
        // The text is built from the level parameter, so an event tracked in these tests has to
        // carry one.
        analyticsCalls.push_back(
            Format("{0}: {1} {2}", _name, std::string(event.Kind.Name()), event.Parameters.At("level").ToString()));
    }

    void DownloadFinished(double /*time*/, LevelPackType /*levelPackType*/, EPackSource source, const std::string& path,
                          const std::string& /*error*/) override {
        analyticsCalls.push_back(Format("{0}: {1} from {2}", _name, path, source));
    }

private:
    std::string _name;
};

class TwoProvidersInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // Both are bound to the same interface, and the order of these two lines is the order the
        // tests expect in analyticsCalls.
        container.Bind<RecordingAnalyticsProvider>("first").OnlyAs<IGameAnalytics>();
        container.Bind<RecordingAnalyticsProvider>("second").OnlyAs<IGameAnalytics>();
        container.Bind<GameAnalyticsGroup>().OnlyAs<IGameAnalyticsGroup>();
    }
};

const ComponentType<TwoProvidersInstaller> twoProvidersInstallerType;

namespace {

using namespace testing;
using Testing::GameTest;

class GameAnalyticsGroupTest : public GameTest {};

TEST_F(GameAnalyticsGroupTest, PassesEachEventToEveryProviderInOrderUntilOneThrows) {
    analyticsCalls.clear();
    IGameAnalyticsGroup& group = LoadInstallers({"TwoProvidersInstaller"}).Resolve<IGameAnalyticsGroup>();

    group.LevelDeadlockDetected(4, EResourceType::Wood);
    group.FirstPurchase();  // no provider handles it

    EXPECT_THAT(analyticsCalls, ElementsAre("first: 4 Wood", "second: 4 Wood"));
    // The exception leaves the group unchanged, with the first provider's message, so callers of
    // the group have to expect it.
    EXPECT_THAT([&] { group.NoLifes(); }, ThrowsMessage<std::runtime_error>("first failed"));
}

const AnalyticsEventKind testEvent{"test_event"};

TEST_F(GameAnalyticsGroupTest, PassesEventsOfDeclaredKindsAndEveryKindHasANameOfItsOwn) {
    analyticsCalls.clear();
    IGameAnalyticsGroup& group = LoadInstallers({"TwoProvidersInstaller"}).Resolve<IGameAnalyticsGroup>();

    group.Track({testEvent, {{"level", 7}}});
    EXPECT_THAT(analyticsCalls, ElementsAre("first: test_event 7", "second: test_event 7"));

    const std::vector<std::string_view>& declared = AnalyticsEventKind::Declared();
    EXPECT_THAT(declared, Contains("storage_life_used"));
    // A set drops repeats, so the sizes differ as soon as two kinds share a name.
    EXPECT_EQ(std::set(declared.begin(), declared.end()).size(), declared.size()) << "A kind is declared twice";
}

TEST_F(GameAnalyticsGroupTest, ReportsOnlyDownloadsThatCameOverTheNetwork) {
    analyticsCalls.clear();
    IGameAnalyticsGroup& group = LoadInstallers({"TwoProvidersInstaller"}).Resolve<IGameAnalyticsGroup>();

    // The group drops a pack whose source is Local, so pack1 reaches neither provider.
    group.DownloadFinished(1.5, LevelPackType::LineLevels, EPackSource::Local, "pack1", "");
    group.DownloadFinished(2.5, LevelPackType::LineLevels, EPackSource::Network, "pack2", "");

    EXPECT_THAT(analyticsCalls, ElementsAre("first: pack2 from Network", "second: pack2 from Network"));
}

}  // namespace
}  // namespace Game
