/*
 * Loads the real project for a test, with doubles beside its installers, and steps it until a
 * wanted state is reached. LoadProject reads IsNewPlayer, AdsEndAtOnce and EditProject, so they
 * must be set before it. The waiting methods look services up in the active scene's container and
 * therefore need a loaded project. Their limits are bounded, and running out marks the test as
 * failed without stopping it.
 */
#include "tests/app/game_test.h"

#include "ads/mediation/ad_system_installer.h"
#include "app/server_link.h"
#include "config/liveops/balancy_manager.h"
#include "content/consent/privacy_policy_info.h"
#include "content/scenes/scene_manager.h"
#include "content/transitions/transition_manager.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "engine/assets/downloads/bundle_cache.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/assets/templates/template.h"
#include "engine/container/scope.h"
#include "engine/data/format.h"
#include "engine/device/device.h"
#include "engine/graphics/screen.h"
#include "engine/net/http.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "engine/script/script_runner.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "tests/backend/local_backend.h"
#include "tests/support/screenshot.h"

namespace Testing {

using namespace Engine;
using Game::GameManager;
using Game::SceneManager;

GameTest::GameTest() {
    Device::OverrideReachability(Reachability::NotReachable);
}

void GameTest::LoadProject() {
    // No result, or the address itself, means that nothing redirects the game's server. Any other
    // result means that the test has already put a server in its place, and that link is left
    // alone.
    const std::optional<std::string> target = Http::Resolve(Game::ServerAddress);
    if (!target || *target == Game::ServerAddress) {
        LinkOwnServer();
    }
    // The real project, with the test doubles of outside content beside its installers.
    Scenes::LoadProject([this](SceneObject* parent) -> SceneObject& {
        SceneObject& root = Asset<Template>("scopes/project")->Build(parent);
        ComponentKind::Find("GameTestDoublesInstaller")->AddTo(SceneObject::Create("TestDoubles", &root));
        // Both settings change together: the main one gets the dummy back end, and the optional QA
        // one is emptied so that it holds no other choice.
        if (AdsEndAtOnce) {
            auto& ads = root.RequireComponentInChildren<Game::AdSystemInstaller>();
            ads.MediationInfo.Type = Game::AdBackEnd::DummyMonetization;
            ads.QaMediationInfo.reset();
        }
        // Runs last, so a test's own edit can still override the ad settings made just above.
        if (EditProject) {
            EditProject(root);
        }
        return root;
    });
    if (IsNewPlayer) {
        return;
    }
    // The player of a game test has agreed to the privacy policy and seen the intro; their own tests ask for them.
    Game::ISaveStorage& storage = Get<Game::ISaveManager>().GetActiveStorage();
    storage.SetFirstEventLoaded();
    // Read, changed and written back whole, so the fields not named here keep their stored values.
    Game::PrivacyPolicyInfo consent = storage.GetPrivacyPolicyInfo();
    consent.ETag = LocalBackend::PolicyETag();
    consent.hasShown = true;
    consent.hasAccepted = true;
    storage.SetPrivacyPolicyInfo(consent);
}

// Decides by the configured pack address, so Configs must be final by now. Content still fetched
// from the game's own server address leaves the device offline; content served from elsewhere gets
// the local backend.
void GameTest::LinkOwnServer() {
    if (Game::Configs::Get().Urls.UrlGcdnPackServer.starts_with(Game::ServerAddress)) {
        Device::OverrideReachability(Reachability::NotReachable);
        return;
    }
    // The backend logs in once the content network is found, and a log-in that finds no server is an error.
    if (_ownServer) {
        // A second load within one test links the same server again instead of making another.
        _ownServer->Connect();
    } else {
        _ownServer = std::make_shared<LocalBackend>(DataFolder.Path());
    }
}

void GameTest::WaitForLiveOps() {
    const bool isReady = StepUntil([] { return Get<Game::BalancyManager>().IsSmartObjectsInitialized(); }, 10);
    EXPECT_TRUE(isReady) << "The live-ops service did not answer";
    // The profile that the adapter announces comes one frame after.
    Step(2);
}

// The state and the scene manager's readiness must hold in the same step; either alone does not
// end the wait.
void GameTest::SettleInTheMenu() {
    const bool isSettled = StepUntil(
        [] { return Get<GameManager>().GetCurrentState() == Game::GameState::Menu && Get<SceneManager>().IsReady(); },
        10);
    EXPECT_TRUE(isSettled) << "The run did not reach the menu";
}

void GameTest::ForEachShapeAndLanguage(const std::string& name, const std::function<void(int, int)>& check,
                                       const std::function<void(Game::ELanguage)>& onLanguage) {
    const std::pair<int, int> screens[] = {{1024, 768}, {1280, 720}, {1680, 720}};
    // Language is the outer loop, so onLanguage runs twice and check six times, once for each pair
    // of language and size. Russian stays selected at the end, while the size is put back.
    for (const Game::ELanguage language : {Game::ELanguage::EN, Game::ELanguage::RU}) {
        Get<Game::LocalizationSystem>().SelectAsset(language);
        if (onLanguage) {
            onLanguage(language);
        }
        for (const auto& [width, height] : screens) {
            Screen::SetSize(width, height);
            Step(3);
            // Comes before the check, so a failing check still has its picture. The name "shop" at
            // the first size gives a picture ending in "1024x768".
            const Screenshot shot(Format("{0}_{1}_{2}x{3}", name, EnumName(language), width, height));
            if (check) {
                check(width, height);
            }
        }
    }
    Screen::SetSize(1280, 720);
    Step(3);
}

void GameTest::WaitForTheCover() {
    EXPECT_TRUE(StepUntil([] { return Get<Game::TransitionManager>().IsTransitionsCompleted(); }, 10))
        << "The scene switch kept its cover";
}

DiContainer& GameTest::LoadInstallers(const std::vector<std::string>& types) {
    const auto build = [&](SceneObject* parent) -> SceneObject& {
        SceneObject& root = SceneObject::CreateDormant("ProjectContext", parent).AddComponent<Scope>().Object();
        // Installers are attached in the order of the list. Each name must be one that
        // ComponentKind::Find knows, as the result is used at once.
        for (const std::string& type : types) {
            ComponentKind::Find(type)->AddTo(root);
        }
        return root;
    };
    return Scenes::LoadProject(build).GetContainer();
}

// Advances the game until the runner is no longer busy, with no limit of its own, so the line must
// be one that ends. An empty result means that it succeeded.
std::string GameTest::PlayLine(std::string_view line) {
    Engine::ScriptRunner& runner = Engine::Runtime::Get<Engine::ScriptRunner>();
    runner.Begin(line);
    while (runner.IsBusy()) {
        Advance();
    }
    return runner.GetFailure().value_or("");
}

void GameTest::FetchEveryPack() {
    const std::filesystem::path baked = Bundles::GetShippedFolder().parent_path() / "content" / "bundles";
    // The iterator throws if the baked folder does not exist, so the bundles must have been baked
    // first.
    for (const auto& file : std::filesystem::directory_iterator(baked)) {
        // Named "LABEL-HASH.bundle".
        const std::string name = file.path().stem().string();
        // The last dash splits the name, so a label may hold dashes but a hash may not:
        // "forest-pack-9f3c" gives the label "forest-pack" and the hash "9f3c".
        const size_t dash = name.rfind('-');
        const std::filesystem::path cached = BundleCache::GetPath(name.substr(0, dash), name.substr(dash + 1));
        // Files already cached are kept, which also allows repeated calls: copy_file throws when
        // its target exists.
        if (!std::filesystem::exists(cached)) {
            std::filesystem::create_directories(cached.parent_path());
            std::filesystem::copy_file(file.path(), cached);
        }
    }
}

// Looked up anew on each call, so Get follows whichever scene is active at that moment.
DiContainer& GameTest::GetContainer() {
    return World::Get().GetContainerOf(Scenes::GetActive());
}

}  // namespace Testing
