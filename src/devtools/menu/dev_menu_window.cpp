/*
 * Runs the developer window: a level field with arrows, autoplay controls, and two tabs that list
 * cheats and experiments. A tab click stops the current filling, returns its rows to the pool and
 * starts a routine that spawns the new rows one at a time. A row's action captures what it needs
 * and calls the cheat system or the experiment manager. Level edits go through OnLevelDeselect,
 * which checks the number, stores it and fires a signal. Level numbers are counted from 1 on
 * screen and from 0 in the save.
 */
#include "devtools/menu/dev_menu_window.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "config/experiments/ab_test.h"
#include "config/experiments/ab_test_manager.h"
#include "core/localization/localization_system.h"
#include "core/routines/async_manager.h"
#include "devtools/bot/bot_system.h"
#include "devtools/cheats/cheat_system.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/widgets/buttons/ui_checkbox.h"
#include "ui/framework/widgets/tabs/window_tabs_controller.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {

const ComponentType<DevMenuWindow> devMenuWindowType;

namespace {

/// The cheats that come first in the list, in this order; the others follow by id.
constexpr std::array FirstCheats{
    "language_switch",       "coins_modify",        "lifes_switch", "booster_increase_count",
    "booster_increase_time", "booster_reset_count", "time_offset"};
// Both values must stay above the length of FirstCheats, or unlisted cheats would mix with the
// listed ones. Unlisted switches come just before unlisted buttons.
constexpr int OtherSwitchOrder = 1000;
constexpr int OtherButtonOrder = 1001;

/// The experiments that come first in their passes, in this order.
constexpr std::array FirstTests{"boosters_rework", "new_c_d_n",   "balance",
                                "ad_test_economy", "sales_group", "challenge_time"};
constexpr int OtherTestOrder = 1000;

// The index of the id in the list, or the given fallback when it is absent.
template <std::size_t Size>
int PositionIn(const std::array<const char*, Size>& list, std::string_view id, int otherwise) {
    // The id is a string_view, so the comparison is by characters and not by pointer.
    const auto found = std::ranges::find(list, id);
    return found == list.end() ? otherwise : static_cast<int>(found - list.begin());
}

// A sort key, smaller first: "language_switch" gives 0, "time_offset" gives 6, an unlisted switch
// 1000 and an unlisted button 1001. Being listed counts for more than being a switch.
int CheatOrder(const Cheat& cheat) {
    return PositionIn(FirstCheats, cheat.Id, cheat.Switchable ? OtherSwitchOrder : OtherButtonOrder);
}

template <class Test>
std::vector<std::shared_ptr<Test>> InTestOrder(std::vector<std::shared_ptr<Test>> tests) {
    // The sort is stable because unlisted tests all share one key; they keep the order in which
    // the manager gave them.
    std::ranges::stable_sort(tests, {},
                             [](const auto& test) { return PositionIn(FirstTests, test->GetId(), OtherTestOrder); });
    return tests;
}

// Accepts the text only as a whole: "12" gives 12, while "12a", an empty text and a number too
// large for int give nothing. A leading minus is accepted, so callers check the range themselves.
std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Keeps the order and the count, so an index into the texts is also an index into the values.
std::vector<std::string> TextsOf(const std::vector<CheatValue>& values) {
    std::vector<std::string> texts;
    for (const CheatValue& value : values) {
        texts.push_back(value.Text());
    }
    return texts;
}

}  // namespace

void DevMenuWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("WindowTabsController", _windowTabsController);
    fields("PrevLevelButton", _prevLevelButton);
    fields("NextLevelButton", _nextLevelButton);
    fields("LevelInputField", _levelInputField);
    fields("LoopCheckbox", _loopCheckbox);
    fields("RestartCheckbox", _restartCheckbox);
    fields("AutoplayButton", _autoplayButton);
    fields("CheatsScroll", _cheatsScroll);
    fields("TestsScroll", _testsScroll);
}

void DevMenuWindow::SubConstruct() {
    // The menu's window manager may be absent, and then the window simply goes unregistered.
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
    if (!_windowTabsController) {
        throw std::runtime_error("[MainMenuWindow] WindowTabController missing!");
    }
}

// Connects the controls to their handlers. Each connection made here has its removal in Dispose,
// so a new control needs a line in both.
void DevMenuWindow::Initialize() {
    BaseWindow::Initialize();
    _windowTabsController->onTabClick.Add(this, &DevMenuWindow::OnMainTabClick);
    _prevLevelButton->onClick.Add(this, &DevMenuWindow::OnPrevLevelClick);
    _nextLevelButton->onClick.Add(this, &DevMenuWindow::OnNextLevelClick);
    // The validator sees each character before it enters the field and returns the one to insert,
    // or 0 for none.
    _levelInputField->SetValidator(this, [this](const std::string& text, int index, char32_t character) {
        return OnLevelValidate(text, index, character);
    });
    _levelInputField->OnEndEdit.Add(this, &DevMenuWindow::OnLevelDeselect);
    _loopCheckbox->onClick.Add(this, &DevMenuWindow::OnLoopClick);
    _restartCheckbox->onClick.Add(this, &DevMenuWindow::OnRestartClick);
    _autoplayButton->onClick.Add(this, &DevMenuWindow::OnAutoplayClick);
    RegisterCheats();
}

// Undoes Initialize except for the cheats, which stay registered with the cheat system.
void DevMenuWindow::Dispose() {
    BaseWindow::Dispose();
    _windowTabsController->onTabClick.Remove(this);
    _prevLevelButton->onClick.Remove(this);
    _nextLevelButton->onClick.Remove(this);
    _levelInputField->ClearValidator();
    _levelInputField->OnEndEdit.Remove(this);
    _loopCheckbox->onClick.Remove(this);
    _restartCheckbox->onClick.Remove(this);
    _autoplayButton->onClick.Remove(this);
    // Rows still on show go back to the pool, and the routine that would add more is stopped.
    StopFilling();
}

// Brings the controls in line with the save and the bot, which may have changed while the window
// was hidden.
void DevMenuWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    const bool hasSave = _saveManager->GetActiveStorageReference().has_value();
    // The stored level counts from 0, so a stored 4 shows as 5. Without an active save the field
    // shows 1, and the storage is not touched.
    SetLevelText(hasSave ? _saveManager->GetActiveStorage().GetCurrentLevel() + 1 : 1);
    _loopCheckbox->SetChecked(_botSystem->IsOneLevelMode());
    _restartCheckbox->SetChecked(_botSystem->IsAutoRestart());
}

void DevMenuWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    _windowTabsController->SetDefaultTab();
    // Comes after the tab reset, so that no filling is left running in a hidden window.
    StopFilling();
}

// Lists

void DevMenuWindow::OnMainTabClick() {
    // Done before the tab is looked at, so that moving to a tab without a list also clears the old
    // rows.
    StopFilling();
    const int tab = _windowTabsController->CurrentTabIndex();
    if (tab != CheatsTabIndex && tab != TestsTabIndex) {
        return;
    }
    Engine::ScrollView& scroll = tab == CheatsTabIndex ? *_cheatsScroll : *_testsScroll;
    SpawnListElements(&scroll.GetContent().Object(), tab == CheatsTabIndex);
    // Puts the content back to its origin, so a new list does not open at the last scroll
    // position.
    scroll.GetContent().Object().SetLocalPosition({0, 0, 0});
}

// Both lists share _spawnRoutine and _listItems, so at most one of them is being filled at a time.
void DevMenuWindow::SpawnListElements(SceneObject* content, bool isCheats) {
    StopFilling();
    _spawnRoutine = _asyncManager->StartRoutine((isCheats ? SpawnCheats(content) : SpawnTests(content)).EndsWith(this));
}

// The routine stops first; otherwise it could add rows to a list that has just been emptied.
// Calling this with nothing running and no rows is harmless by intent, as a tab click does it
// twice.
void DevMenuWindow::StopFilling() {
    _spawnRoutine.Stop();
    DespawnAllListElements();
}

void DevMenuWindow::DespawnAllListElements() {
    for (DevMenuListItem* item : _listItems) {
        _listItemPool->Despawn(*item);
    }
    // The rows belong to the pool again, so the pointers must be dropped or a later call would
    // despawn them twice.
    _listItems.clear();
}

Routine DevMenuWindow::SpawnCheats(SceneObject* content) {
    // The list is held by value, since the routine pauses between rows and must not depend on the
    // cheat system's own list meanwhile.
    std::vector<Cheat> cheats = _cheatSystem->GetCheats();
    std::ranges::stable_sort(cheats, {}, CheatOrder);
    const std::string language(EnumName(_localizationSystem->CurrentLocalization()));
    for (Cheat& cheat : cheats) {
        DevMenuListItem::ButtonParams params{.UnderTransform = content};
        if (cheat.Switchable) {
            auto switchParams = std::make_shared<DevMenuListItem::SwitchStateParams>();
            switchParams->LabelTextLocKey = cheat.LocalKitId;
            switchParams->OptionsText = TextsOf(cheat.Arguments);
            // The language switch opens on the current language instead of the first option, and
            // falls back to 0 if the language is not among the options.
            if (cheat.Id == "language_switch") {
                const auto found = std::ranges::find(switchParams->OptionsText, language);
                switchParams->OptionIndex = found == switchParams->OptionsText.end()
                                                ? 0
                                                : static_cast<int>(found - switchParams->OptionsText.begin());
            }
            params.Type = DevMenuListItem::ItemType::Switch;
            params.StateParams = std::move(switchParams);
        } else {
            auto selectParams = std::make_shared<DevMenuListItem::SelectStateParams>();
            selectParams->LabelTextLocKey = cheat.LocalKitId;
            params.StateParams = std::move(selectParams);
        }
        CheatSystem* cheatSystem = &*_cheatSystem;
        // Runs long after this loop step, so the id and the arguments are captured by value. The
        // result goes back to the row, which turns it into a toast.
        auto action = [cheatSystem, id = cheat.Id, arguments = cheat.Arguments](int index) {
            // A plain button sends index 0 but may have no arguments, so the range is tested
            // before the element is read.
            const bool isInRange = index >= 0 && index < static_cast<int>(arguments.size());
            return cheatSystem->TryCheatAction(id, 0,
                                               isInRange ? arguments[static_cast<size_t>(index)] : CheatValue(""));
        };
        // The arguments go to the row as well, because its arrows take the option text from them.
        _listItems.push_back(&_listItemPool->Spawn(std::move(action), std::move(params), cheat.Arguments));
        // Spreads the spawning over time instead of building the whole list in one frame.
        co_await Seconds(RowSeconds);
    }
    co_await NextFrame();
}

// Goes through the three kinds of experiment in turn, so the preferred order holds within a kind
// and not across the whole list. The first argument of CreateAbButton tells its action which kind
// to toggle.
Routine DevMenuWindow::SpawnTests(SceneObject* content) {
    // The sorted vector lives as long as the loop, pauses included, and its shared pointers keep
    // the tests alive.
    for (const auto& test : InTestOrder(_abTestManager->GetRunningTests())) {
        // For this kind option 0 means enabled and 1 disabled, which matches the "index == 0" test
        // in the row's action.
        CreateAbButton(0, test->GetId(), test->Arguments(), test->IsEnabled() ? 0 : 1, content);
        co_await Seconds(RowSeconds);
    }
    for (const auto& test : InTestOrder(_abTestManager->GetRunningABCTests())) {
        CreateAbButton(1, test->GetId(), test->Arguments(), test->SelectedArgumentIndex(), content);
        co_await Seconds(RowSeconds);
    }
    for (const auto& test : InTestOrder(_abTestManager->GetRunningMultipleTests())) {
        CreateAbButton(2, test->GetId(), test->Arguments(), test->SelectedArgumentIndex(), content);
        co_await Seconds(RowSeconds);
    }
    co_await NextFrame();
}

// Makes one switch row for an experiment. The texts and the values are both built from the same
// arguments, so an option index means the same in either. The selected index must lie within the
// arguments, or the row rejects its parameters and throws.
DevMenuListItem& DevMenuWindow::CreateAbButton(int buttonType, const std::string& id,
                                               std::vector<std::string> arguments, int selectedIndex,
                                               SceneObject* content) {
    auto params = std::make_shared<DevMenuListItem::SwitchStateParams>();
    params->LabelTextLocKey = "ui.windows.dev_menu.test." + id;
    params->OptionsText = arguments;
    params->OptionIndex = selectedIndex;
    std::vector<CheatValue> values(arguments.begin(), arguments.end());
    // Captured as a plain pointer, so the action does not refer to the window.
    ABTestManager* manager = &*_abTestManager;
    auto action = [manager, buttonType, id](int index) {
        if (id.empty()) {
            return false;
        }
        // The numbers are those that SpawnTests passes. A new kind needs a case here, or its row
        // reports an error on every press.
        switch (buttonType) {
            case 0:
                manager->ToggleTest(id, index == 0);
                return true;
            case 1:
                manager->ToggleABCTest(id, index);
                return true;
            case 2:
                manager->ToggleMultipleTest(id, index);
                return true;
            default:
                return false;
        }
    };
    DevMenuListItem& item = _listItemPool->Spawn(
        std::move(action),
        {.UnderTransform = content, .Type = DevMenuListItem::ItemType::Switch, .StateParams = std::move(params)},
        std::move(values));
    // Recorded so that DespawnAllListElements can return the row to the pool.
    _listItems.push_back(&item);
    return item;
}

// Level and autoplay

int DevMenuWindow::MaxLevel() const {
    return _gameManager->GetGameSettings().MaxLevel;
}

void DevMenuWindow::SetLevelText(int levelNumber) {
    _levelInputField->SetText(std::to_string(levelNumber));
}

void DevMenuWindow::ShowToast(std::string key) {
    _windowManager->Show<FastMessageWindow>({std::move(key)});
}

// Steps down and wraps from 1 to the highest level: 5 gives 4, and 1 gives MaxLevel. A field
// without a number is left as it is.
void DevMenuWindow::OnPrevLevelClick() {
    const std::optional<int> number = ParseNumber(_levelInputField->GetText());
    if (!number) {
        return;
    }
    const int previous = *number - 1;
    SetLevelText(*number == 1 || previous < 0 ? MaxLevel() : previous);
    // Setting the text is not relied on to end the edit, so the handler is called directly to
    // store the new level.
    OnLevelDeselect(_levelInputField->GetText());
}

void DevMenuWindow::OnNextLevelClick() {
    const std::optional<int> number = ParseNumber(_levelInputField->GetText());
    if (!number) {
        return;
    }
    const int next = *number + 1;
    // Past the end the count starts again at 1: with a highest level of 50, a press at 50 shows 1.
    SetLevelText(next > MaxLevel() ? 1 : next);
    OnLevelDeselect(_levelInputField->GetText());
}

// The one place where an edited level reaches the save, for typing and arrows alike. A number
// outside 1 to MaxLevel only shows a toast and leaves the save unchanged.
void DevMenuWindow::OnLevelDeselect(const std::string& text) {
    const std::optional<int> number = ParseNumber(text);
    if (!number || *number < 1 || *number > MaxLevel()) {
        ShowToast("ui.common.error.locked_char");
        return;
    }
    // Back to counting from 0: a typed 7 is stored and sent as 6.
    const int level = *number - 1;
    _saveManager->GetActiveStorage().SetCurrentLevel(level);
    // Fired after the save is updated, so subscribers that read it find the same level as in the
    // signal.
    _signalBus->Fire(LevelSettingsUpdatedSignal{.Level = level});
}

char32_t DevMenuWindow::OnLevelValidate(const std::string& text, int /*index*/, char32_t character) {
    // Only the ASCII digits pass, which also makes the later cast to char lossless.
    if (character < U'0' || character > U'9') {
        ShowToast("ui.common.error.locked_char");
        return 0;
    }
    // A number cannot begin with 0; the field is set to 1 and the typed character is dropped.
    if (character == U'0' && text.empty()) {
        SetLevelText(1);
        return 0;
    }
    const std::optional<int> number = ParseNumber(text + static_cast<char>(character));
    // A missing number here means that the digits overflow int, so it is treated like one above
    // the limit. With a highest level of 50, typing 3 after 7 makes 73, and the field shows 50
    // instead.
    if (!number || *number > MaxLevel()) {
        SetLevelText(MaxLevel());
        return 0;
    }
    return character;
}

void DevMenuWindow::OnAutoplayClick() {
    _signalBus->Fire(DevModeCommandSignal{.Command = ECommand::Autoplay});
}

void DevMenuWindow::OnLoopClick() {
    // The checkbox state travels as a bool inside std::any, so a receiver must read it back as
    // exactly that type.
    _signalBus->Fire(DevModeCommandSignal{.Command = ECommand::AutoplayLoopLevel,
                                          .Args = std::vector<std::any>{_loopCheckbox->IsChecked()}});
}

void DevMenuWindow::OnRestartClick() {
    _signalBus->Fire(DevModeCommandSignal{.Command = ECommand::AutoplayRestart,
                                          .Args = std::vector<std::any>{_restartCheckbox->IsChecked()}});
}

}  // namespace Game
