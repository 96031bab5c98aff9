/*
 * Lets the player choose between the device's save and the cloud's when a sign-in finds both.
 * OnShowBegin fills one column from each save, selects the cloud and takes down the loading
 * window; a tap on a column moves the selection. Closing is the confirmation: OnCloseClick calls
 * the callback of the selected column and puts the loading window back up. The selection lives in
 * the two items, and Select keeps them opposite.
 */
#include "ui/menu/accounts/save_resolve_window.h"

#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/platform/country_helper.h"
#include "engine/data/culture.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "save/preferences_save_manager.h"
#include "social/profile/profile_settings.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

const ComponentType<SaveResolveWindowItem> saveResolveWindowItemType;
const ComponentType<SaveResolveWindow> saveResolveWindowType;

// A column

void SaveResolveWindowItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Name", _name);
    fields("Level", _level);
    fields("Coins", _coins);
    fields("Date", _date);
    fields("BackgroundImage", _backgroundImage);
    fields("NotSelectedBgSprite", _notSelectedBgSprite);
    fields("SelectedBgSprite", _selectedBgSprite);
}

void SaveResolveWindowItem::SetName(std::string text) {
    _name->SetText(std::move(text));
}

void SaveResolveWindowItem::SetLevel(std::string text) {
    _level->SetText(std::move(text));
}

void SaveResolveWindowItem::SetCoins(std::string text) {
    _coins->SetText(std::move(text));
}

void SaveResolveWindowItem::SetDate(std::string text) {
    _date->SetText(std::move(text));
}

const std::string& SaveResolveWindowItem::GetName() const {
    return _name->GetText();
}

const std::string& SaveResolveWindowItem::GetLevel() const {
    return _level->GetText();
}

const std::string& SaveResolveWindowItem::GetCoins() const {
    return _coins->GetText();
}

const std::string& SaveResolveWindowItem::GetDate() const {
    return _date->GetText();
}

void SaveResolveWindowItem::SetSelected(bool isSelected) {
    // The flag is kept beside the sprite because OnCloseClick reads the player's choice from it.
    _isSelected = isSelected;
    _backgroundImage->SetSprite(isSelected ? _selectedBgSprite : _notSelectedBgSprite);
}

// The window

void SaveResolveWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("LocalItem", _localItem);
    fields("CloudItem", _cloudItem);
}

void SaveResolveWindow::SubConstruct() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
    // Each column is itself the button: the button component has to sit on the same object as the
    // item. Initialize needs both pointers, so they are looked up here.
    _localButton = _localItem->Object().GetComponent<UIButton2022>();
    _cloudButton = _cloudItem->Object().GetComponent<UIButton2022>();
}

void SaveResolveWindow::Initialize() {
    BaseWindow::Initialize();
    _localButton->onClick.Add(this, [this] { Select(false); });
    _cloudButton->onClick.Add(this, [this] { Select(true); });
}

void SaveResolveWindow::Dispose() {
    BaseWindow::Dispose();
    _localButton->onClick.Remove(this);
    _cloudButton->onClick.Remove(this);
}

void SaveResolveWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // The first argument must be a WindowParams; anything else throws before a column is touched.
    // It is kept until the close, which needs its callbacks.
    _windowParams = std::any_cast<WindowParams>(args.at(0));
    // Each column has its own try, so a save that cannot be read does not stop the other column or
    // the rest of the opening. Texts set before the exception stay, and the others keep what they
    // held.
    try {
        // The device's save is the one of this moment, whenever it was last written.
        Fill(*_localItem, *_windowParams.LocalSave, Time::LocalNow());
    } catch (const std::exception& error) {
        Log::TraceFormat(GameLogTag::UI, "[SaveResolveWindow] Can't set local data: {0}", error.what());
    }
    try {
        // The cloud's save comes as text and has to be loaded into a storage before Fill can read
        // it like the local one.
        const PreferencesTextSaveStorage cloud =
            PreferencesSaveManager::LoadContainerFromString(_windowParams.CloudSave.save_data);
        Fill(*_cloudItem, cloud, _windowParams.CloudSave.updated_at);
    } catch (const std::exception& error) {
        Log::TraceFormat(GameLogTag::UI, "[SaveResolveWindow] Can't set cloud data: {0}", error.what());
    }
    // The cloud is chosen in advance, so closing without a tap on either column takes the cloud's
    // save.
    Select(true);
    // Hidden only now, when the columns are filled and the window is ready to be used.
    _windowManager->Hide<InfinityLoadingWindow>();
    Log::Trace(GameLogTag::UI, "[SaveResolveWindow] Show complete");
}

// Sets both items at each call, so exactly one of them is selected.
void SaveResolveWindow::Select(bool isCloud) {
    _cloudItem->SetSelected(isCloud);
    _localItem->SetSelected(!isCloud);
}

void SaveResolveWindow::Fill(SaveResolveWindowItem& item, const ISaveStorage& save,
                             const Engine::DateTime& date) const {
    item.SetName(save.GetProfileSettings().Name);
    // Levels are counted from 0 in the save and from 1 on the screen: a stored 41 reads as 42.
    item.SetLevel(Format("{0}: {1}", _localizationSystem->_("ui.common.level"), save.GetCurrentLevel() + 1));
    item.SetCoins(Format("{0}: {1}", _localizationSystem->_("ui.common.coins"), save.GetCoinCount(0)));
    item.SetDate(DateText(date));
}

std::string SaveResolveWindow::DateText(const Engine::DateTime& date) const {
    const std::string label = _localizationSystem->_("ui.common.date");
    // The smallest date stands for no date at all, and a dash is shown in its place.
    if (date == Engine::DateTime::Min()) {
        return label + ": ———";
    }
    // Language and country are joined into one culture code, for example "en" and "US" into
    // "en-US". It decides the language of the month's name, which MMMM writes out in full.
    const Engine::Culture culture(CountryHelper::SystemLanguageToLocaleCode() + "-" + CountryHelper::GetCountryCode());
    return label + ": " + date.ToString("dd MMMM yyyy HH:mm:ss", culture);
}

void SaveResolveWindow::OnCloseClick() {
    BaseWindow::OnCloseClick();
    // Empties the stored parameters before a callback runs. The local copy keeps the callbacks
    // alive, and if one opens this window again, its new parameters are not wiped afterwards.
    const WindowParams params = std::exchange(_windowParams, {});
    if (_localItem->IsSelected()) {
        params.LocalChosen();
    } else if (_cloudItem->IsSelected()) {
        params.CloudChosen();
    }
    // The sign-in that asked goes on behind the loading window, and hides it when it ends.
    _windowManager->Show<InfinityLoadingWindow>();
}

}  // namespace Game
