/*
 * Lets one flag, `_useSecondarySet`, choose the balance, the icon and the visible objects. The
 * balance and icon getters are overrides that read the flag at each call, so the inherited
 * provider code picks up the new set the next time it asks. `Switch` flips the flag, collects what
 * still waits on the map and refreshes the objects.
 */
#include "interactables/kinds/taps/pickups/resource_tap_provider_state_switchable.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"

namespace Game {

namespace {

void ShowAll(const std::vector<SceneObject*>& objects, bool shown) {
    for (SceneObject* object : objects) {
        if (object != nullptr) {
            object->SetActive(shown);
        }
    }
}

}  // namespace

void ResourceTapProviderStateSwitchable::Describe(Fields& fields) {
    ResourceTapProviderState::Describe(fields);
    fields("SecondaryBalanceSettings", SecondaryBalanceSettings);
    fields("SecondaryBalanceSettingsGroupB", SecondaryBalanceSettingsGroupB);
    fields("SecondaryOverrideIcon", SecondaryOverrideIcon);
    fields("FirstBalanceActivateObject", FirstBalanceActivateObject);
    fields("SecondaryBalanceActivateObject", SecondaryBalanceActivateObject);
}

void ResourceTapProviderStateSwitchable::Enter() {
    ResourceTapProviderState::Enter();
    ShowSetObjects();
}

const BalanceSettings* ResourceTapProviderStateSwitchable::GetBalanceSettings() const {
    return _useSecondarySet ? GetSecondaryBalanceSettings() : ResourceTapProviderState::GetBalanceSettings();
}

// The result is null when the chosen group has no secondary balance; it does not fall back to the
// other group's.
const BalanceSettings* ResourceTapProviderStateSwitchable::GetSecondaryBalanceSettings() const {
    const std::optional<Game::BalanceSettings>& balance =
        UseDefaultBalanceSettings ? SecondaryBalanceSettings : SecondaryBalanceSettingsGroupB;
    return balance ? &*balance : nullptr;
}

Asset<Sprite> ResourceTapProviderStateSwitchable::GetOverrideIcon() const {
    return _useSecondarySet ? SecondaryOverrideIcon : ResourceDropSettings.OverrideIcon;
}

// A countdown already under way keeps its remaining time, since `_currentTimeout` is not touched
// here; the new set's period counts from the next `RestartProvider`.
void ResourceTapProviderStateSwitchable::Switch() {
    _useSecondarySet = !_useSecondarySet;
    SceneObject* waiting = GetResource();
    // The flag alone is not enough: the collectable may be gone already while `IsResourceDrop`
    // stays true until the next `Tick`.
    if (IsResourceDrop && waiting != nullptr && !waiting->IsDestroyed()) {
        if (auto* tap = waiting->GetComponent<ResourceTap>()) {
            tap->OnInteractionFinished(1);
        }
    }
    ShowSetObjects();
}

// The secondary list is applied last, so an object that stands in both lists is shown just with
// the secondary set.
void ResourceTapProviderStateSwitchable::ShowSetObjects() {
    ShowAll(FirstBalanceActivateObject, !_useSecondarySet);
    ShowAll(SecondaryBalanceActivateObject, _useSecondarySet);
}

const ComponentType<ResourceTapProviderStateSwitchable> resourceTapProviderStateSwitchableType;

}  // namespace Game
