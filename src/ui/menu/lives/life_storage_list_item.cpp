/*
 * One pooled row that shows a pack of spare lives and lets the player take it. Reinitialize copies
 * the pack, fills the texts and fades the row in; a tap on the button either reports that the
 * lives are full or consumes the pack by its id and fades the row out. Despawned hides the row at
 * once.
 */
#include "ui/menu/lives/life_storage_list_item.h"

#include <algorithm>

#include "core/localization/localization_system.h"
#include "engine/assets/content_check.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_storage_manager.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

const ComponentType<LifeStorageListItem> lifeStorageListItemType;

const ContentCheck<LifeStorageListItem> lifeStorageListItemCheck([](const LifeStorageListItem& item) {
    const auto& keys = item.SourceKeys();
    // An empty list is refused as well, since all_of alone would accept it.
    if (keys.empty() || !std::ranges::all_of(keys, &LifeStorageListItem::LocalizationSettings::IsValid)) {
        throw FieldError("LocalizationSettings", "every source needs its text key");
    }
});

void LifeStorageListItem::LocalizationSettings::Describe(Fields& fields) {
    fields("SourceType", SourceType);
    fields("LocalizationKey", LocalizationKey);
}

void LifeStorageListItem::Describe(Fields& fields) {
    fields("From", _from);
    fields("Count", _count);
    fields("GetButton", _getButton);
    fields("LocalizationSettings", _localizationSettings);
}

void LifeStorageListItem::Construct() {
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    // The row starts transparent so that its first Reinitialize has something to fade in from.
    _canvasGroup->SetAlpha(0);
    _getButton->onClick.Add(this, &LifeStorageListItem::OnGetClick);
}

void LifeStorageListItem::Dispose() {
    _getButton->onClick.Remove(this);
}

void LifeStorageListItem::Reinitialize(SceneObject* underTransform, const EnergyStorage& pack) {
    _storage = pack;
    Object().SetParent(underTransform, KeepPlace::Local);
    _from->SetText(SourceText());
    _count->SetText(Format("+{0}", _storage.Count));
    _getButton->SetInteractable(true);
    // An unfinished fade is brought to its end first, so that two fades don't drive the same
    // alpha.
    Tweens::Complete(_canvasGroup);
    Tweens::Fade(this, _canvasGroup, 1, FadeSeconds);
}

void LifeStorageListItem::Despawned() {
    // Stopped before the alpha is set, or a running fade would go on changing it.
    Tweens::Kill(_canvasGroup);
    _canvasGroup->SetAlpha(0);
}

std::string LifeStorageListItem::SourceText() const {
    // A clan member's gift is signed with the member's name.
    if (_storage.SourceType == EnergyStorage::ESourceType::User) {
        return _storage.SourceName;
    }
    const auto found = std::ranges::find(_localizationSettings, _storage.SourceType, &LocalizationSettings::SourceType);
    // A source without an entry in the settings gives an empty text, not an error.
    return found != _localizationSettings.end() ? _localizationSystem->_(found->LocalizationKey) : std::string();
}

void LifeStorageListItem::OnGetClick() {
    // Switched off first, so that a second tap can't consume the same pack again.
    _getButton->SetInteractable(false);
    if (_energyManager->IsFull()) {
        _windowManager->Show<GenericDialogWindow>(
            {GenericDialogWindow::WindowParams{.HeaderText = "ui.common.error",
                                               .DescriptionText = "ui.common.error.lifes.full",
                                               .LocalizeText = true,
                                               .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true}}}});
        // The pack is untouched when the lives are full, so the button is given back for a later
        // try.
        _getButton->SetInteractable(true);
        return;
    }
    _energyStorageManager->ConsumeEnergy(_storage.Id);
    // The button stays off during the fade and comes back once the row is inactive, ready for its
    // next use.
    Tweens::Fade(this, _canvasGroup, 0, FadeSeconds).OnComplete([this] {
        Object().SetActive(false);
        _getButton->SetInteractable(true);
    });
}

}  // namespace Game
