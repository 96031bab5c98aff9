/*
 * Shows and hides the loading indicator by switching its scene object on and off, and turns the
 * spinner on each update. Text and spinner are both optional.
 */
#include "ads/window/ad_loader.h"

#include "ads/common/localization_manager.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace Torvane {

namespace {

const Engine::ComponentType<AdLoader> adLoaderType;

constexpr float SpinDegreesPerSecond = 240;

}  // namespace

void AdLoader::Describe(Engine::Fields& fields) {
    fields("LoadingText", _loadingText);
    fields("Spinner", _spinner);
}

void AdLoader::OnUpdate() {
    if (_spinner) {
        // The angle falls by 240 degrees a second, or 4 degrees in a frame of 1/60 second,
        // whatever the time scale.
        _spinner->SetLocalRotation(_spinner->GetLocalRotation() - SpinDegreesPerSecond * Engine::Time::UnscaledDelta());
    }
}

void AdLoader::Show(LocalizationManager& localizationManager) {
    if (_loadingText) {
        _loadingText->SetText(localizationManager.GetLocalizedValueByKey(LocalizationManager::LocaleKeys::Loading));
    }
    Object().SetActive(true);
}

void AdLoader::Hide() {
    Object().SetActive(false);
}

}  // namespace Torvane
