#include "config/min_version/update_message_manager.h"

#include "core/context/configs.h"
#include "engine/container/scope.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;

/// Two notes for 2.14 and one for 2.15, on the dialogs of the dialog tests.
class UpdateMessageManagerTest : public Testing::GameTest {
protected:
    static constexpr const char* Languages = R"({"LocalizationAssets": [{"Asset": "en"}, {"Asset": "ru"}]})";
    static constexpr const char* Messages = R"({"Settings": {"Messages": [
        {"Mask": "2.15.", "MessageLocKey": "ui.update.message.timer_fixed", "MinLevel": 0, "MaxLevel": 100},
        {"Mask": "2.14.", "MessageLocKey": "ui.update.message.timer_fixed", "MinLevel": 3, "MaxLevel": 10},
        {"Mask": "2.14.", "MessageLocKey": "ui.update.message.progress_kept", "MinLevel": 0, "MaxLevel": 100}]}})";

    void SetUp() override {
        GameTest::SetUp();
        Configs::Edit().Version.Version = "2.14.0.5";
        Scenes::LoadProject([](SceneObject* parent) -> SceneObject& {
            SceneObject& root = SceneObject::CreateDormant("ProjectContext", parent);
            root.AddComponent<Scope>();
            for (const char* type : {"VersionManagerInstaller", "SaveManagerInstaller", "LocalizationSystemInstaller",
                                     "UIGlobalCanvasInstaller", "DialogTestInstaller", "WindowManagerInstaller",
                                     "UpdateMessageManagerInstaller"}) {
                ComponentKind::Find(type)->AddTo(root);
            }
            ReadJson(*root.GetComponents<Component>()[3], Json::Parse(Languages));
            ReadJson(*root.GetComponents<Component>()[7], Json::Parse(Messages));
            return root;
        });
        Step();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static bool IsDialogShowing() { return Get<WindowManager>().IsShowingWindow<GenericDialogWindow>(); }
    static std::string DialogText() {
        auto& dialog = dynamic_cast<Component&>(Get<WindowManager>().GetWindow<GenericDialogWindow>());
        return dialog.Object().Find("Window/Description")->RequireComponent<Engine::Text>().GetText();
    }
};

TEST_F(UpdateMessageManagerTest, EachStartUsesUpOneNoteOfTheVersionShownOnlyAtItsLevels) {
    // The first start, at level 0, used up the note for levels 3 to 10 without showing it.
    EXPECT_FALSE(IsDialogShowing());
    EXPECT_TRUE(Storage().GetIsUpdateMessageShowing("ui_update_message_timer_fixed"));
    EXPECT_FALSE(Storage().GetIsUpdateMessageShowing("ui_update_message_progress_kept"));

    Get<UpdateMessageManager>().Initialize();
    Step();

    EXPECT_TRUE(IsDialogShowing());
    EXPECT_EQ(DialogText(), "Your progress is safe: it is now kept on the server as well as on your device.");
    EXPECT_TRUE(Storage().GetIsUpdateMessageShowing("ui_update_message_progress_kept"));

    Get<WindowManager>().Hide<GenericDialogWindow>();
    StepSeconds(1);
    Get<UpdateMessageManager>().Initialize();
    Step();
    EXPECT_FALSE(IsDialogShowing());
}

}  // namespace
}  // namespace Game
