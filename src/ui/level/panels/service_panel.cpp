#include "ui/level/panels/service_panel.h"

#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

/// What an event level shows while its event is not running, as the event's second level is the usual first one.
constexpr int EventLevelWithoutEvent = 2;

}  // namespace

int ServicePanel::GetCurrentLevelNumber(ELevelType type, int savedCurrentLevel) {
    switch (type) {
        case ELevelType::Current:
            return savedCurrentLevel + 1;
        case ELevelType::Previous:
            // The replayed level is the one before the current one, so its number is the current index.
            return savedCurrentLevel;
        case ELevelType::Random:
            return -1;
        case ELevelType::Strike5:
        case ELevelType::Halloween:
            // TODO: Show the current level index + 1 of the first active event of the kind, once events exist.
            return EventLevelWithoutEvent;
    }
    return 1;
}

void ServicePanel::SetVisibility(bool isVisible, bool animated) {
    _slide.SetVisibility(this, isVisible, animated);
}

void ServicePanel::Describe(Fields& fields) {
    fields("LevelText", _levelText);
    _slide.Describe(fields);
}

void ServicePanel::Construct() {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const int number = GetCurrentLevelNumber(save.GetTypeLevel(), save.GetCurrentLevel());
    _levelText->SetText(Format("{0}", number));
    _levelText->Object().SetActive(number > 0);
}

void ServicePanel::Initialize() {
    _slide.Record(Object(), {0, -1});
}

const ComponentType<ServicePanel> servicePanelType;

}  // namespace Game
