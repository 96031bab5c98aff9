#include "tests/content/content_test.h"

#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/container/scope.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_binding.h"

namespace Game {

/// The generic dialog, which the project's window installers will bind, on a canvas of the test's own.
class ContentDialogTestInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindTemplate<Canvas>([](SceneObject* parent) -> SceneObject& {
            SceneObject& canvas = SceneObject::CreateDormant("Canvas", parent);
            canvas.AddComponent<Canvas>();
            canvas.AddComponent<CanvasScaler>();
            SceneObject::CreateDormant("Windows", &canvas);
            return canvas;
        });
        BindWindow<GenericDialogWindow, Canvas>(container, Asset<Template>("dialogs/generic_dialog"), "Windows");
    }
};

const ComponentType<ContentDialogTestInstaller> contentDialogTestInstallerType;

}  // namespace Game

namespace Testing {

using namespace Engine;

namespace {

constexpr const char* GameSettings = R"({
    "GameSettings": [{"MaxLevel": 100}, {"MaxLevel": 100}, {"MaxLevel": 100}, {"MaxLevel": 100}, {"MaxLevel": 100}],
    "ChallengeSettings": [{}, {}, {}, {}, {}]})";

}  // namespace

ContentTest::ContentTest() {
    SetRoot(Server.Url + "/content/");
}

void ContentTest::SetRoot(const std::string& root) {
    Game::Configs::Edit().Urls.UrlGcdnPackServer = root;
    Game::Configs::Edit().Urls.UrlPrivacy = root + "global/policy.html";
}

void ContentTest::Load(const std::vector<std::string>& installers) {
    std::vector<std::string> all = {
        "AsyncProcessorInstaller",     "VersionManagerInstaller",   "DevModeManagerInstaller", "SaveManagerInstaller",
        "LocalizationSystemInstaller", "GameAnalyticsInstaller",    "UIGlobalCanvasInstaller", "WindowManagerInstaller",
        "GameManagerInstaller",        "ContentDialogTestInstaller"};
    all.insert(all.end(), installers.begin(), installers.end());
    Scenes::LoadProject([&all](SceneObject* parent) -> SceneObject& {
        SceneObject& root = SceneObject::CreateDormant("ProjectContext", parent);
        root.AddComponent<Scope>();
        for (const std::string& type : all) {
            Component& installer = ComponentKind::Find(type)->AddTo(root);
            if (type == "LocalizationSystemInstaller") {
                ReadJson(installer, Json::Parse(R"({"LocalizationAssets": [{"Asset": "en"}, {"Asset": "ru"}]})"));
            } else if (type == "GameManagerInstaller") {
                ReadJson(installer, Json::Parse(GameSettings));
            }
        }
        return root;
    });
}

}  // namespace Testing
