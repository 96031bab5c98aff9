/*
 * Writes a floor's number on the tag and picks its arrow by comparing that floor with the one
 * shown.
 */
#include "ui/level/floors/floor_tag.h"

#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace Game {

const ComponentType<FloorTag> floorTagType;

void FloorTag::Describe(Fields& fields) {
    fields("Number", _number);
    fields("Up", _up);
    fields("Down", _down);
}

void FloorTag::Show(ESubLevelType floor, ESubLevelType shown) {
    Object().SetActive(true);
    _number->SetText(Format("{0}", FloorNumber(floor)));
    // Lower values lie higher: value 0 seen from value 1 reads "1" with the up arrow. Equal floors
    // show neither arrow.
    _up->SetActive(floor < shown);
    _down->SetActive(floor > shown);
}

void FloorTag::Hide() {
    Object().SetActive(false);
}

bool FloorTag::IsShown() const {
    return Object().IsActiveSelf();
}

}  // namespace Game
