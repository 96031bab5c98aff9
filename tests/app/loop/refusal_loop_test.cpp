#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "level/feedback/ui_hint.h"
#include "level/settings/level_settings_signals.h"
#include "level/vocabulary/hint_provider.h"
#include "map/tasks/task_target.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/hints/ui_hint_manager.h"
#include "ui/level/hints/ui_hint_popup.h"

namespace Game {
namespace {

using namespace testing;
using HintType = UIHint::UIHintType;

/// Taps that the level cannot carry out, as a player who taps everything meets them.
class RefusalLoopTest : public Testing::LoopTest {
protected:
    struct Refusal {
        std::string Toast;
        HintType Popup = HintType::None;
    };

    void PlayLevelFromHome(int level) {
        Start();
        Get<ISaveManager>().GetActiveStorage().SetCurrentLevel(level);
        Bus().Fire(LevelSettingsUpdatedSignal{});
        PlayFromHome();
    }

    /// What the player sees a moment after the tap: the toast's words and the kind of the popup over the object.
    Refusal AfterTapping(const std::string& object) {
        Tap(object);
        StepSeconds(0.3);
        Refusal seen;
        auto& toast = Get<WindowManager>().GetWindow<FastMessageWindow>();
        if (toast.Object().IsActiveSelf()) {
            seen.Toast = TextOf(*toast.Object().Find("Background/Message"));
        }
        auto* provider = dynamic_cast<IHintProvider*>(&Object(object).RequireComponentInChildren<ITaskTarget>());
        auto* popup = provider ? dynamic_cast<UIHintPopup*>(Get<UIHintManager>().GetActiveHint(*provider)) : nullptr;
        if (popup != nullptr && popup->Object().IsActiveInHierarchy() &&
            popup->Object().RequireComponent<Engine::CanvasGroup>().GetAlpha() > 0) {
            // The kind of the popup; the side it stands on is where the screen leaves it room.
            constexpr int Sides =
                static_cast<int>(HintType::Down) | static_cast<int>(HintType::Left) | static_cast<int>(HintType::Right);
            seen.Popup = static_cast<HintType>(static_cast<int>(popup->GetHintType()) & ~Sides);
        }
        StepSeconds(3);
        return seen;
    }
};

TEST_F(RefusalLoopTest, OnTheSecondLevelTooFewWorkersOrResourcesAreShownOverTheObject) {
    PlayLevelFromHome(1);
    // One tinkerer, two berries, and a boulder that takes two: its popup counts the free workers against the two, and
    // with one free there is no toast.
    const std::tuple<std::string, std::string, HintType> taps[] = {
        {"boulder", "", HintType::ErrorNoResources},
        {"woodpile", "", HintType::None},
        {"cottage", "Not enough wood", HintType::ErrorNoResources},
    };
    for (const auto& [object, toast, popup] : taps) {
        const Refusal seen = AfterTapping(object);
        EXPECT_EQ(seen.Toast, toast) << object;
        EXPECT_EQ(seen.Popup, popup) << object << ": " << UIHint::ToText(seen.Popup);
    }
}

TEST_F(RefusalLoopTest, OnTheFirstLevelAPathThatTheStumpBlocksIsToldAndShown) {
    PlayLevelFromHome(0);
    const Refusal seen = AfterTapping("storehouse");
    EXPECT_EQ(seen.Toast, "The way there is blocked");
    EXPECT_EQ(seen.Popup, HintType::ErrorNoPath) << UIHint::ToText(seen.Popup);
}

}  // namespace
}  // namespace Game
