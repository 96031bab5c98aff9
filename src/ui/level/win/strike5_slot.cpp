/*
 * Switches on one mark out of three for each level of a run: won, being played or still to come.
 * SetLevel walks the active list and uses the same index in the other two, so it relies on the
 * length check registered below, which rejects content whose lists differ.
 */
#include "ui/level/win/strike5_slot.h"

#include "engine/assets/content_check.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

const ContentCheck<Strike5Slot> strike5SlotCheck([](const Strike5Slot& slot) {
    if (!slot.IsConsistent()) {
        throw FieldError("LevelActives", "Strike5Slot: the active, inactive and done marks need one each per level");
    }
});

bool Strike5Slot::IsConsistent() const {
    return _levelUnactives.size() == _levelActives.size() && _levelDone.size() == _levelActives.size();
}

void Strike5Slot::Describe(Fields& fields) {
    fields("LevelActives", _levelActives);
    fields("LevelUnactives", _levelUnactives);
    fields("LevelDone", _levelDone);
}

void Strike5Slot::SetLevel(int current) {
    for (const std::vector<SceneObject*>* marks : {&_levelActives, &_levelUnactives, &_levelDone}) {
        for (SceneObject* mark : *marks) {
            mark->SetActive(false);
        }
    }
    // With five levels and current at 2, indexes 0 and 1 show done, 2 active, 3 and 4 inactive.
    for (size_t index = 0; index < _levelActives.size(); ++index) {
        const int level = static_cast<int>(index);
        _levelDone[index]->SetActive(level < current);
        _levelUnactives[index]->SetActive(level > current);
        _levelActives[index]->SetActive(level == current);
    }
}

const ComponentType<Strike5Slot> strike5SlotType;

}  // namespace Game
