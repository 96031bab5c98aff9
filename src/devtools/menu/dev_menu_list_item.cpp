/*
 * Drives one pooled row of the developer menu. Construct wires the buttons of the layouts once,
 * and Reinitialize then gives the row a new action, parameters and arguments at each spawn.
 * SetState picks the layout to show and fills its texts, which are filled again when the language
 * changes. The arrows change the option index inside the parameters, and the select button passes
 * that index to the action.
 */
#include "devtools/menu/dev_menu_list_item.h"

#include <stdexcept>

#include "core/localization/localization_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

const ComponentType<DevMenuListItem> devMenuListItemType;

bool DevMenuListItem::StateDescription::IsValid() const {
    if (!StateTransform || !LabelText) {
        return false;
    }
    switch (Type) {
        case ItemType::Select:
            return SelectButton != nullptr;
        case ItemType::Switch:
            return OptionText && NextButton && PrevButton;
    }
    return false;
}

void DevMenuListItem::StateDescription::Describe(Fields& fields) {
    fields("ItemType", Type);
    fields("StateTransform", StateTransform);
    fields("LabelText", LabelText);
    fields("SelectButton", SelectButton);
    fields("OptionText", OptionText);
    fields("PrevButton", PrevButton);
    fields("NextButton", NextButton);
}

void DevMenuListItem::Describe(Fields& fields) {
    fields("StateDescriptions", _stateDescriptions);
}

// The empty test is needed because all_of answers true for an empty list.
bool DevMenuListItem::IsStateDescriptionsValid(const std::vector<StateDescription>& descriptions) {
    return !descriptions.empty() && std::ranges::all_of(descriptions, &StateDescription::IsValid);
}

// Runs before the row has any parameters, so it only connects handlers and picks a first layout;
// texts wait for Reinitialize.
void DevMenuListItem::Construct() {
    for (StateDescription& description : _stateDescriptions) {
        switch (description.Type) {
            case ItemType::Switch:
                description.SelectButton->onClick.Add(this, &DevMenuListItem::OnSelectClick);
                description.PrevButton->onClick.Add(this, &DevMenuListItem::OnPrevClick);
                description.NextButton->onClick.Add(this, &DevMenuListItem::OnNextClick);
                break;
            case ItemType::Select:
                description.SelectButton->onClick.Add(this, &DevMenuListItem::OnSelectClick);
                break;
            default:
                throw std::invalid_argument(Format("[DevMenuListItem] Unknown state {0}", description.Type));
        }
    }
    SetState(ItemType::Select);
    _signalBus->Subscribe(this, &DevMenuListItem::OnLocalize);
}

// Makes a used row fit for a new entry by replacing all that the last one left: action, parameters
// and arguments.
void DevMenuListItem::Reinitialize(PerformAction performAction, ButtonParams buttonParams,
                                   std::vector<CheatValue> args) {
    _performAction = std::move(performAction);
    _buttonParams = std::move(buttonParams);
    _args = std::move(args);
    if (!_buttonParams.IsValid()) {
        throw std::invalid_argument("[DevMenuListItem] Invalid params");
    }
    // Keeps the local placement, so the row takes its position relative to the new list and not
    // its old place in the world.
    Object().SetParent(_buttonParams.UnderTransform, KeepPlace::Local);
    // Comes last, because it fills the texts from the parameters stored above.
    SetState(_buttonParams.Type);
}

// Shows the layout of the given type and hides the others. The remembered pointer refers into
// _stateDescriptions, so that vector must not grow or be reassigned afterwards.
void DevMenuListItem::SetState(ItemType itemType) {
    _itemType = itemType;
    for (StateDescription& description : _stateDescriptions) {
        const bool isCurrent = description.Type == itemType;
        description.StateTransform->SetActive(isCurrent);
        if (isCurrent) {
            _stateDescription = &description;
        }
    }
    // False during Construct, when no parameters exist yet.
    if (_buttonParams.StateParams) {
        FillTexts();
    }
}

void DevMenuListItem::OnLocalize(const LocalizationChangedSignal& /*signal*/) {
    // A row that has not been spawned yet has no parameters and so nothing to translate.
    if (_buttonParams.StateParams && _stateDescription) {
        FillTexts();
    }
}

// The layout type and the type of the parameters must agree; the cast checks this and throws on a
// mismatch.
void DevMenuListItem::FillTexts() {
    if (_itemType == ItemType::Switch) {
        const auto* params = dynamic_cast<const SwitchStateParams*>(_buttonParams.StateParams.get());
        if (!params) {
            throw std::invalid_argument("[DevMenuListItem] Wrong state params type, must be SwitchStateParams");
        }
        _stateDescription->LabelText->SetText(_localizationSystem->_(params->LabelTextLocKey));
        // Option texts are shown as they are, whereas the label goes through localization.
        _stateDescription->OptionText->SetText(params->OptionsText[static_cast<size_t>(params->OptionIndex)]);
        return;
    }
    const auto* params = dynamic_cast<const SelectStateParams*>(_buttonParams.StateParams.get());
    if (!params) {
        throw std::invalid_argument("[DevMenuListItem] Wrong state params type, must be SelectStateParams");
    }
    _stateDescription->LabelText->SetText(_localizationSystem->_(params->LabelTextLocKey));
}

void DevMenuListItem::OnSelectClick() {
    const auto* switchParams = dynamic_cast<const SwitchStateParams*>(_buttonParams.StateParams.get());
    // The Select layout has no options, so its action gets index 0.
    const int optionIndex = _itemType == ItemType::Switch && switchParams ? switchParams->OptionIndex : 0;
    // A row without an action counts as failed and shows the error toast.
    const bool isDone = _performAction && _performAction(optionIndex);
    _windowManager->Show<FastMessageWindow>({std::string(isDone ? "ui.common.ok" : "ui.common.error")});
}

// Moves the shown option without running the action; that waits for the select button.
void DevMenuListItem::StepOption(int step) {
    auto* params = dynamic_cast<SwitchStateParams*>(_buttonParams.StateParams.get());
    if (!params || _args.empty()) {
        return;
    }
    const int count = static_cast<int>(_args.size());
    // Adding the count keeps the sum from going negative, so the arrows wrap around. With four
    // options, a step of -1 from 0 gives (0 - 1 + 4) % 4 = 3, and a step of 1 from 3 gives 0. The
    // index is kept in the parameters, so a language change shows the same option again.
    params->OptionIndex = (params->OptionIndex + step + count) % count;
    _stateDescription->OptionText->SetText(_args[static_cast<size_t>(params->OptionIndex)].Text());
}

}  // namespace Game
