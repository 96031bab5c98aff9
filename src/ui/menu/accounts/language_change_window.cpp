/*
 * Lets the player pick the interface language from a row of items. Opening the window and tapping
 * an item both go through ShowChoice, which relights the whole row; a tap then also asks the
 * localization system to switch. Each item only keeps its language and its look, and the window
 * decides which one is lit.
 */
#include "ui/menu/accounts/language_change_window.h"

#include "core/localization/localization_system.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/accounts/settings_window.h"

namespace Game {

const ComponentType<LanguageChangeItem> languageChangeItemType;
const ComponentType<LanguageChangeWindow> languageChangeWindowType;

void LanguageChangeItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Language", _language);
    fields("On", _on);
    fields("Off", _off);
}

void LanguageChangeItem::Initialize() {
    UIButton2022::Initialize();
    SetState(false);
}

void LanguageChangeItem::SetState(bool isActive) {
    _isActive = isActive;
    // One of the two looks is shown at a time, so both are switched together.
    _on->SetActive(isActive);
    _off->SetActive(!isActive);
}

void LanguageChangeWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("LanguageChangeItems", _languageChangeItems);
}

void LanguageChangeWindow::SubConstruct() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
}

void LanguageChangeWindow::Initialize() {
    BaseWindow::Initialize();
    for (LanguageChangeItem* item : _languageChangeItems) {
        // Each item gets its own handler, which holds the item's pointer and reads its language at
        // the tap.
        item->onClick.Add(this, [this, item] { Choose(item->Language()); });
    }
}

void LanguageChangeWindow::Dispose() {
    BaseWindow::Dispose();
    for (LanguageChangeItem* item : _languageChangeItems) {
        item->onClick.Remove(this);
    }
}

void LanguageChangeWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // Read anew at each opening: if the last tap chose a language without texts, the row returns
    // here to the language really in use.
    ShowChoice(_localizationSystem->CurrentLocalization());
}

void LanguageChangeWindow::Choose(ELanguage language) {
    ShowChoice(language);
    // A language without texts is ignored there, while the items still show the choice.
    _localizationSystem->SelectAsset(language);
}

void LanguageChangeWindow::ShowChoice(ELanguage language) {
    for (LanguageChangeItem* item : _languageChangeItems) {
        // Visits every item, so that the former choice goes dark. A language that no item carries
        // leaves them all dark.
        item->SetState(item->Language() == language);
    }
}

void LanguageChangeWindow::OnCloseClick() {
    BaseWindow::OnCloseClick();
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Show<SettingsWindow>();
    }
}

}  // namespace Game
