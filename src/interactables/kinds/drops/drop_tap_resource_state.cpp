/*
 * Throws one collectable for each listed entry, either when an interaction finishes or directly on
 * entering the state. Both ways run through DropResources, which makes each collectable with
 * ResourceThrow and then sends it along its path. The hint lists the same entries as resource
 * stacks.
 */
#include "interactables/kinds/drops/drop_tap_resource_state.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/kinds/drops/resource_throw.h"
#include "level/feedback/hint_rows.h"
#include "level/feedback/ui_hint.h"

namespace Game {

void DropTapResourceState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("ResourceDropSettings", ResourceDropSettings);
    fields("SpawnResourceOnEnterAndNextState", SpawnResourceOnEnterAndNextState);
}

void DropTapResourceState::Enter() {
    BaseState::Enter();
    if (SpawnResourceOnEnterAndNextState) {
        // The drop comes before NextState, so the collectables are thrown while this is still the
        // object's state.
        DropResources();
        _stateController->NextState();
    }
}

void DropTapResourceState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    DropResources();
}

void DropTapResourceState::DropResources() {
    PlaySound(AudioSettings.Finish);
    for (const AdditionalResourceDropSettings& entry : ResourceDropSettings) {
        AdditionalResourceDropSettings shown = entry;
        shown.OverrideIcon = GetOverrideIcon(entry);
        // Overwritten on each pass, so the last entry's collectable remains; an empty list leaves
        // the earlier pointer in place.
        Resource = &ResourceThrow::Make(*_container, shown, Object(), GetStartResourceDropSettings(entry),
                                        IsAdditionalResources());
        // The landing is passed as an offset because the throw adds the origin itself. The result
        // of GetEndResourceDropSettings already includes the object's position and would count it
        // twice here.
        ResourceThrow::Throw(this, *Resource, Object().GetPosition(), entry, entry.EndDropPosition);
    }
}

void DropTapResourceState::OnHintShown(UIHint& hint) {
    // Without balance settings the hint is left untouched.
    if (GetBalanceSettings() == nullptr) {
        return;
    }
    hint.SetType(UIHint::UIHintType::Give).SetPosition(GetHintPosition(EHintPositionType::Up));
    hint.AddRow(UIRowDefinition{"", GetFullResourceStack(ResourceDropSettings)}).FitToScreen();
}

Asset<Sprite> DropTapResourceState::GetOverrideIcon(const AdditionalResourceDropSettings& settings) const {
    return settings.OverrideIcon;
}

Vector3 DropTapResourceState::GetStartResourceDropSettings(const AdditionalResourceDropSettings& settings) const {
    return Object().GetPosition() + settings.StartDropPosition;
}

Vector3 DropTapResourceState::GetEndResourceDropSettings(const AdditionalResourceDropSettings& settings) const {
    return Object().GetPosition() + settings.EndDropPosition;
}

ResourceStacks DropTapResourceState::GetFullResourceStack(const std::vector<AdditionalResourceDropSettings>& list) {
    ResourceStacks stacks;
    for (const AdditionalResourceDropSettings& entry : list) {
        // GetProvidedResources returns exactly one stack, so front has an element to read.
        stacks.push_back(ResourceThrow::GetProvidedResources(entry).front());
    }
    return stacks;
}

const ComponentType<DropTapResourceState> dropTapResourceStateType;

}  // namespace Game
