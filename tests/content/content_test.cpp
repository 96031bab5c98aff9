/*
 * Builds the project that content tests run in from a list of installer names, with the test
 * server in place of the content network. Load writes the addresses into the build's settings,
 * joins the common installers with the caller's, and adds one component for each name to a single
 * root, in the order of the list. StepUntilInRealTime then lets a test wait for work on other
 * threads.
 */
#include "tests/content/content_test.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/assets/templates/template.h"
#include "engine/container/scope.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/scene/component_type.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr const char* GameSettings = R"({
    "GameSettings": [{"MaxLevel": 100}, {"MaxLevel": 100}, {"MaxLevel": 100}, {"MaxLevel": 100}, {"MaxLevel": 100}],
    "ChallengeSettings": [{}, {}, {}, {}, {}]})";

constexpr const char* Windows = R"({"GenericDialogWindow": "dialogs/generic_dialog",
    "GenericDialogBigWindow": "dialogs/generic_dialog_big", "FastMessageWindow": "dialogs/fast_message",
    "InfinityLoadingWindow": "dialogs/infinity_loading"})";

}  // namespace

void ContentTest::Load(const std::vector<std::string>& installers, const std::map<std::string, std::string>& settings) {
    // Root is read on each load, so a test can point it elsewhere between two runs.
    Game::Configs::Edit().Urls.UrlGcdnPackServer = Root;
    Game::Configs::Edit().Urls.UrlPrivacy = Root + "global/policy.html";
    std::vector<std::string> all = {"AsyncProcessorInstaller", "VersionManagerInstaller", "DevModeManagerInstaller",
                                    "SaveManagerInstaller"};
    // Without the backend, the save pushes to a stand-in.
    if (std::ranges::find(installers, "BackendManagerInstaller") == installers.end()) {
        all.emplace_back("SaveNeighboursInstaller");
    }
    all.insert(all.end(), {"LocalizationSystemInstaller", "AnalyticsInstaller", "UIGlobalCanvasInstaller",
                           "WindowManagerInstaller", "GameManagerInstaller"});
    // The game's states switch scenes through the queue, which waits for the downloadable content.
    all.insert(all.end(), {"ProfilerManagerInstaller", "PackManagerInstaller", "TransitionManagerInstaller",
                           "SceneManagerInstaller"});
    // The lists are joined as they are, so a caller should not name a common installer again.
    all.insert(all.end(), installers.begin(), installers.end());
    std::map<std::string, std::string> allSettings = {
        {"LocalizationSystemInstaller", R"({"LocalizationAssets": [{"Asset": "en"}, {"Asset": "ru"}]})"},
        {"WindowManagerInstaller", Windows},
        {"GameManagerInstaller", GameSettings},
        // The packs as the shipped bundles cut them.
        {"PackManagerInstaller", R"({"CountPack": 4, "LengthPack": 10})"}};
    // An insert keeps an entry that is already there, so for the same installer the settings above
    // win over the caller's.
    allSettings.insert(settings.begin(), settings.end());
    Scenes::LoadProject([&all, &allSettings](SceneObject* parent) -> SceneObject& {
        // The root stays dormant while it is put together, so that each installer has its settings
        // before the project comes to life.
        SceneObject& root = SceneObject::CreateDormant("ProjectContext", parent);
        root.AddComponent<Scope>();
        for (const std::string& type : all) {
            // The name must be that of a registered component type, since the result is used
            // directly.
            Component& installer = ComponentKind::Find(type)->AddTo(root);
            if (const auto found = allSettings.find(type); found != allSettings.end()) {
                ReadJson(installer, Json::Parse(found->second));
            }
        }
        return root;
    });
    // A project of a few services has no first level for the intro to lead into: its player has seen the intro.
    if (auto* saves = GetContainer().TryResolve<Game::ISaveManager>()) {
        saves->GetActiveStorage().SetFirstEventLoaded();
    }
}

bool ContentTest::StepUntilInRealTime(const std::function<bool()>& condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is asked before the clock, so one that already holds costs no frame. The pause
    // of a millisecond gives the other threads time to work between frames.
    while (!condition() && std::chrono::steady_clock::now() < end) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more after the deadline, so a result that came with the last frame still counts.
    return condition();
}

}  // namespace Testing
