/*
 * Checks which update note a start shows, using the notes in the project's own data. A note is
 * tied to a version and a range of levels, and the save remembers by name which ones are used up.
 * Each test sets the version, loads the project and then looks at the dialog and at those marks.
 */
#include "config/min_version/update_message_manager.h"

#include "core/context/configs.h"
#include "engine/text/text.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

/// The project has two notes for 1.1: one from level 1 on, then one for everybody.
class UpdateMessageManagerTest : public Testing::GameTest {
protected:
    // The version is set first, because the notes are chosen while the project loads.
    void Start(std::string version) {
        Configs::Edit().Version.Version = std::move(version);
        LoadProject();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    // The mark is set for a note that was passed over as well as for one that was shown.
    static bool IsUsedUp(std::string_view savedName) { return Storage().GetIsUpdateMessageShowing(savedName); }
    static bool IsDialogShowing() { return Get<WindowManager>().IsShowingWindow<GenericDialogWindow>(); }
    static std::string DialogText() {
        auto& dialog = dynamic_cast<Component&>(Get<WindowManager>().GetWindow<GenericDialogWindow>());
        return dialog.Object().Find("Window/Description")->RequireComponent<Engine::Text>().GetText();
    }
};

TEST_F(UpdateMessageManagerTest, EachStartUsesUpOneNoteOfItsVersionShownOnlyAtItsLevels) {
    Start("1.1.0.2");
    Step();

    // At level 0 the first note was used up without being shown.
    EXPECT_FALSE(IsDialogShowing());
    EXPECT_TRUE(IsUsedUp("ui_update_message_timer_fixed"));
    EXPECT_FALSE(IsUsedUp("ui_update_message_progress_kept"));

    // Stands for a further start within the same run: the first note is used up, so the second has
    // its turn.
    Get<UpdateMessageManager>().Initialize();
    Step();
    EXPECT_TRUE(IsDialogShowing());
    EXPECT_EQ(DialogText(), "Your progress is safe: it is now kept on the server as well as on your device.");
    EXPECT_TRUE(IsUsedUp("ui_update_message_progress_kept"));

    // The dialog has to be gone, or the last check would still see the earlier one.
    Get<WindowManager>().Hide<GenericDialogWindow>();
    StepSeconds(1);
    Get<UpdateMessageManager>().Initialize();
    Step();
    EXPECT_FALSE(IsDialogShowing());
}

TEST_F(UpdateMessageManagerTest, ANoteForThePlayersLevelShowsAtTheStart) {
    Start("1.0.0.0");
    Storage().SetCurrentLevel(5);
    // The level has to be in the save before the next start, which reads it while loading.
    Get<ISaveManager>().Save(true);
    Restart();

    Start("1.1.0.0");
    Step();

    EXPECT_TRUE(IsDialogShowing());
    EXPECT_EQ(DialogText(), "We fixed a fault that could stop the level timer too early. Thank you for your patience!");
}

TEST_F(UpdateMessageManagerTest, NotesOfOtherVersionsStayForLater) {
    Start("1.0.3.0");
    // Level 4 would allow the first note, so only the version holds it back.
    Storage().SetCurrentLevel(4);
    Get<UpdateMessageManager>().Initialize();
    Step();

    EXPECT_FALSE(IsDialogShowing());
    EXPECT_FALSE(IsUsedUp("ui_update_message_timer_fixed"));
}

}  // namespace
}  // namespace Game
