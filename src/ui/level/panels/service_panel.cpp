/*
 * Works out the level's number from the save and the running events, writes it to the label, and
 * passes showing and hiding on to the slide. Construct does the number in one go: the level type
 * picks the rule, and for event levels the matching active event supplies the index.
 */
#include "ui/level/panels/service_panel.h"

#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "meta/events/event_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

/// What an event level shows while its event is not running, as the event's second level is the usual first one.
constexpr int EventLevelWithoutEvent = 2;

}  // namespace

// With a saved level of 11, the current level shows 12 and the replayed previous one 11. An event
// index of 0 gives 1, and no index gives 2. A type that the switch doesn't list gives 1.
int ServicePanel::GetCurrentLevelNumber(ELevelType type, int savedCurrentLevel, std::optional<int> eventLevelIndex) {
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
            return eventLevelIndex ? *eventLevelIndex + 1 : EventLevelWithoutEvent;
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
    const ELevelType type = save.GetTypeLevel();
    const int number = GetCurrentLevelNumber(type, save.GetCurrentLevel(), FindEventLevelIndex(type));
    _levelText->SetText(Format("{0}", number));
    // Hides the label for the -1 of a random level, and for a 0, which a previous level gives when
    // the saved level is 0.
    _levelText->Object().SetActive(number > 0);
}

// Other level types have no event kind and get no index, as does a missing event list.
std::optional<int> ServicePanel::FindEventLevelIndex(ELevelType type) const {
    const std::optional<EEventType> kind = type == ELevelType::Strike5     ? std::optional(EEventType::StrikeFive)
                                           : type == ELevelType::Halloween ? std::optional(EEventType::Halloween)
                                                                           : std::nullopt;
    const auto events = _eventManager->GetCurrentEvents();
    if (!kind || !events) {
        return std::nullopt;
    }
    for (const std::shared_ptr<IEvent>& event : *events) {
        // The first active event of the kind wins. One of the right kind in another state is
        // passed over, so the level falls back to its number without an event.
        if (event && event->GetEventType() == *kind && event->GetEventState() == EEventState::Active) {
            return event->GetCurrentLevelIndex();
        }
    }
    return std::nullopt;
}

void ServicePanel::Initialize() {
    _slide.Record(Object(), {0, -1});
}

const ComponentType<ServicePanel> servicePanelType;

}  // namespace Game
