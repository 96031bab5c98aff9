/*
 * Follows scene switches from the request to the lifting of the cover. `SwitchScene` puts a
 * request in a queue, the tests step frames until the callback has answered or the manager is
 * ready again, and the answers gather in the fixture in the order they were heard. Being called
 * back and being ready are different moments: the callback comes while the screen is still
 * covered, readiness once the queue is done and the cover has gone. Other tests take sub-scenes, a
 * bench scene that bypasses the queue, and scenes or assets that must first come from a content
 * server.
 */
#include "content/scenes/scene_manager.h"

#include <thread>

#include "content/bundles/bundle_provider.h"
#include "content/scenes/scene_signals.h"
#include "content/transitions/transition_layer.h"
#include "engine/container/scope.h"
#include "engine/data/fields.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "tests/content/packs/pack_server_test.h"
#include "tests/support/test_web_server.h"
#include "ui/framework/windows/window_signals.h"

namespace Game {
namespace {

using namespace testing;

constexpr char Town[] = "content_tests/town";
constexpr char Level[] = "content_tests/level_3";

class SceneManagerTest : public Testing::ContentTest {
protected:
    void SetUp() override {
        LoadContentServices();
        SettleInTheMenu();
    }

    // Apart from `SetUp` because some tests must first prepare a scene or a content server and
    // only then load the same services.
    void LoadContentServices() { Load({}, {{"SceneManagerInstaller", R"({"SceneInBuild": ["content_tests/town"]})"}}); }

    static SceneManager& Manager() { return Get<SceneManager>(); }
    static const CanvasGroup& Cover() { return *Get<TransitionLayer>().Cover; }

    /// The answers that the callback heard, in order.
    std::vector<bool> Answers;

    // May be passed to several switches: each adds its own answer, so the length of `Answers`
    // tells how many callbacks ran and the order tells which came first.
    SceneManager::Callback Listen() {
        return [this](bool isLoaded) { Answers.push_back(isLoaded); };
    }
};

TEST_F(SceneManagerTest, RunsSwitchesOneAfterAnotherBehindTheCover) {
    const auto& unloads = Record<SceneUnloadSignal>();
    EXPECT_TRUE(Manager().IsReady());
    EXPECT_TRUE(Manager().IsInitialized());
    // The start of the run has brought the menu.
    EXPECT_FLOAT_EQ(Manager().GetSceneProgress(), 1);

    // The same scene twice on purpose: a request for the scene that is already on its way is not
    // dropped, and gives a second answer and a second unload.
    Manager().SwitchScene(Town, Listen());
    Manager().SwitchScene(Town, Listen());
    EXPECT_FALSE(Manager().IsReady());
    // After one frame the cover is still coming down, and the old scene may not be unloaded while
    // it can be seen.
    Step();
    EXPECT_TRUE(unloads.empty());
    ASSERT_TRUE(StepUntil([&] { return Answers.size() == 1; }));
    // The first callback runs behind a full cover, so a listener can still set up the scene out of
    // sight. One unload so far shows that the second switch has not begun to replace the scene.
    EXPECT_EQ(Cover().GetAlpha(), 1);
    EXPECT_TRUE(Cover().BlocksInput);
    EXPECT_EQ(unloads.size(), 1);
    ASSERT_TRUE(StepUntil([&] { return Manager().IsReady(); }));

    EXPECT_THAT(Answers, ElementsAre(true, true));
    EXPECT_EQ(unloads.size(), 2);
    EXPECT_EQ(Scenes::GetActive().Name, Town);
    EXPECT_EQ(Manager().GetCurrentScene(), Town);
    EXPECT_EQ(Manager().GetSceneProgress(), 1);
    EXPECT_FALSE(Cover().Object().IsActiveSelf());
    EXPECT_EQ(Cover().GetAlpha(), 0);
}

TEST_F(SceneManagerTest, ALevelOfAGroupWithoutAVariantLoadsTheLevelItself) {
    // Asks for `content_tests/level_3B`. There is no such scene, so the group letter is dropped
    // and `content_tests/level_3` is loaded, which counts as success.
    Manager().SwitchScene(std::string(Level) + "B", Listen());
    ASSERT_TRUE(StepUntil([&] { return Manager().IsReady(); }));

    EXPECT_THAT(Answers, ElementsAre(true));
    EXPECT_EQ(Scenes::GetActive().Name, Level);
    // The manager keeps the name that was loaded, not the one that was asked for.
    EXPECT_EQ(Manager().GetCurrentScene(), Level);
    EXPECT_TRUE(HasLogged("Start LoadSceneAsync content_tests/level_3"));
}

TEST_F(SceneManagerTest, AFailedSwitchCallsBackOnceWithFalseAndLetsTheQueueGoOn) {
    // Neither scene can be loaded here. After a failed level the menu is tried in its place and
    // fails too, yet the callback hears a single `false`. When the menu itself was asked for, it
    // is not tried a second time.
    const struct {
        std::string Scene;
        bool IsMenuTried;
    } cases[] = {{SceneManager::MenuScene, false}, {"content_tests/level_4", true}};
    for (const auto& test : cases) {
        Answers.clear();
        std::vector<std::string> warnings;
        Console::OnMessage().Add(this, [&](const ConsoleMessage& message) { warnings.push_back(message.Text); });
        Manager().SwitchScene(test.Scene, Listen());
        ASSERT_TRUE(StepUntil([&] { return Manager().IsReady(); })) << test.Scene;
        Console::OnMessage().Remove(this);

        EXPECT_THAT(Answers, ElementsAre(false)) << test.Scene;
        EXPECT_THAT(warnings, Contains(HasSubstr("SceneManager: Can't load scene " + test.Scene))) << test.Scene;
        // Counts the messages about the fallback rather than looking for one, so a menu that was
        // tried repeatedly would fail the test as well.
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [](const std::string& text) {
                                            return text.find("Can't load scene menu instead") != std::string::npos;
                                        }),
                  test.IsMenuTried ? 1 : 0)
            << test.Scene;
        EXPECT_FALSE(Cover().Object().IsActiveSelf());
    }
}

TEST_F(SceneManagerTest, ACallbackThatThrowsIsCalledOnceAndLogged) {
    // One exception that carries a message and one thrown value that is no `std::exception`, for
    // which the log needs a text of its own.
    const struct {
        std::function<void()> Throw;
        std::string Message;
    } cases[] = {{[] { throw std::runtime_error("broken listener"); }, "broken listener"},
                 {[] { throw 7; }, "an exception of unknown type"}};
    for (const auto& test : cases) {
        Answers.clear();
        int calls = 0;
        Manager().SwitchScene(Town, [&](bool) {
            ++calls;
            test.Throw();
        });
        // Queued behind the throwing one: its `true` shows that the exception neither stopped the
        // queue nor spoiled the next switch.
        Manager().SwitchScene(Town, Listen());
        ASSERT_TRUE(StepUntil([&] { return Manager().IsReady(); })) << test.Message;

        // The callback had already been told of the success when it threw. The exception must not
        // be taken for a failed load and answered with a second call.
        EXPECT_EQ(calls, 1) << test.Message;
        EXPECT_THAT(Answers, ElementsAre(true)) << test.Message;
        // Taking the errors also clears them, so the second pass finds only its own.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr("The callback of scene content_tests/town failed: " + test.Message)));
    }
}

TEST_F(SceneManagerTest, ACallbackEndsWithItsOwner) {
    auto owner = std::make_unique<Owner>();
    bool isCalled = false;
    Manager().SwitchScene(Town, *owner, [&](bool) { isCalled = true; });
    // The owner goes while the switch is still waiting. Only the callback ends with it: the scene
    // is loaded all the same.
    owner.reset();
    ASSERT_TRUE(StepUntil([&] { return Manager().IsReady(); }));

    EXPECT_FALSE(isCalled);
    EXPECT_EQ(Scenes::GetActive().Name, Town);
}

TEST_F(SceneManagerTest, SubScenesLieEachFurtherBack) {
    for (const std::string name : {"content_tests/level_3", "showcase", "content_tests/town"}) {
        Manager().AddSubScene(name);
    }
    // A name can be added only once, and the repeat is refused at the call itself, before any
    // frame has run.
    EXPECT_THROW(Manager().AddSubScene(Town), std::logic_error);
    // The added scenes are looked up only after these frames, which give them time to load.
    Step(2);

    // Indices count from zero in the order of adding, so the third scene has index 2, and its
    // roots lie at -300 in depth.
    EXPECT_EQ(Manager().GetSubSceneIndex(Town), 2);
    const Scene* town = Scenes::FindScene(Town);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->Roots.front()->GetPosition(), (Vector3{0, 0, -300}));
    // The collider is the last root and is moved back together with the scene's own objects.
    EXPECT_THAT(town->Roots.back()->GetName(), "SubSceneCollider");
    EXPECT_EQ(town->Roots.back()->GetPosition(), (Vector3{0, 0, -300}));

    // Removal works at once, without a step. Afterwards the index is -1, and a second removal
    // throws just as a second adding does.
    Manager().RemoveSubScene(Town);
    EXPECT_EQ(Scenes::FindScene(Town), nullptr);
    EXPECT_EQ(Manager().GetSubSceneIndex(Town), -1);
    EXPECT_THROW(Manager().RemoveSubScene(Town), std::logic_error);
}

class SceneManagerTestBenchTest : public SceneManagerTest {
protected:
    // Left empty because the bench scene has to be loaded before the content services, and the
    // usual set-up would load them first and go to the menu.
    void SetUp() override {}
};

TEST_F(SceneManagerTestBenchTest, LoadsAtOnceWithoutTheQueue) {
    Scenes::Load("InitTestScenes",
                 [](SceneObject* parent) -> SceneObject& { return SceneObject::CreateDormant("Bench", parent); });
    LoadContentServices();
    // The test resolves the manager and listens for signals on the project container, and both
    // have to be the same one for the unload count to mean anything.
    DiContainer& project = *Scenes::GetProjectContainer();
    SceneManager& manager = project.Resolve<SceneManager>();
    int unloads = 0;
    project.GetSignalBus().Subscribe<SceneUnloadSignal>(this, [&] { ++unloads; });

    // On a bench the manager does not become initialized, and a switch must work regardless.
    EXPECT_FALSE(manager.IsInitialized());
    manager.SwitchScene(Town, Listen());
    // Still ready straight after the request, so nothing was put in the queue. The answer comes
    // later, with no unload signal and without the cover.
    EXPECT_TRUE(manager.IsReady());
    ASSERT_TRUE(StepUntil([&] { return !Answers.empty(); }, 0.2));

    EXPECT_THAT(Answers, ElementsAre(true));
    EXPECT_EQ(unloads, 0);
    EXPECT_FALSE(project.Resolve<TransitionLayer>().Cover->Object().IsActiveSelf());
}

class SceneManagerDownloadTest : public Testing::PackServerTest {
protected:
    // Replaces the menu start with the services of a local content server, from which the level
    // packs are fetched.
    void SetUp() override { Start(); }

    static SceneManager& Manager() { return Get<SceneManager>(); }
};

TEST_F(SceneManagerDownloadTest, ALevelOfALaterPackIsDownloadedFirst) {
    std::optional<bool> answer;
    // Unlike `level_3B` above, this variant has a scene of its own, so the letter stays in the
    // name of the active scene.
    Manager().SwitchScene("level_19B", [&](bool isLoaded) { answer = isLoaded; });
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }, 5));
    EXPECT_TRUE(*answer);
    EXPECT_EQ(Scenes::GetActive().Name, "level_19B");
    EXPECT_FLOAT_EQ(Manager().GetSceneProgress(), 1);
}

TEST_F(SceneManagerTest, TheCoverStaysUntilTheSharedAssetsThatWereAskedForHaveCome) {
    // A content server that takes its time over the bundles.
    Testing::TestWebServer server;
    const std::filesystem::path content = Bundles::GetShippedFolder().parent_path() / "content";
    server.Routes.Get("/content/(.*)", [&](const httplib::Request& request, httplib::Response& response) {
        const std::filesystem::path path = content / request.matches[1].str();
        // Only the bundles are slow. Other files are answered at once, so the wait falls on the
        // shared assets and not on the start of the services.
        if (request.matches[1].str().starts_with("bundles/")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        response.status = exists(path) ? 200 : 404;
        response.body = exists(path) ? ReadFile(path) : "";
    });
    // `SetUp` has already loaded the services once. The address is changed first, and the run is
    // then restarted so that the services are loaded anew with the slow server as their source.
    Root = server.Start() + "/content/";
    Restart();
    LoadContentServices();
    SettleInTheMenu();
    IBundleProvider& provider = Get<IBundleProvider>();

    std::optional<std::string> settings;
    // The new scene asks for them as it loads.
    GetContainer().DeclareSignal<LoadingLevelStartedSignal>();
    Bus().Subscribe<LoadingLevelStartedSignal>(this, [&] {
        provider.GetAssetFromBundleAsync<TextAsset>("Level19Settings",
                                                    [&](Asset<TextAsset> text) { settings = text->Text; });
    });
    Manager().SwitchScene(Town, Listen());
    ASSERT_TRUE(StepUntil([&] { return !Answers.empty(); }, 5));
    // The scene has answered while its bundle is still on the way, which is the state this test is
    // about. If the provider were ready here, the checks below would prove nothing.
    EXPECT_FALSE(provider.IsReady());
    // Ten more frames must not start the lifting, though the scene itself has long been loaded.
    Step(10);
    EXPECT_FALSE(Manager().IsReady());
    EXPECT_EQ(Cover().GetAlpha(), 1);

    ASSERT_TRUE(StepUntil([] { return Manager().IsReady(); }, 10));
    // The text has arrived by the time the manager is ready, so the player never sees the scene
    // without it.
    EXPECT_TRUE(settings.has_value());
    EXPECT_FALSE(Cover().Object().IsActiveSelf());
}

}  // namespace
}  // namespace Game
