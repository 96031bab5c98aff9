/*
 * Gives debug marks their text, colour and place by passing each call to the component or object
 * that holds it. `Describe` names the fields that link a mark to its label and dot.
 */
#include "map/debug/debug_marks.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"

namespace Game {

void DebugTextItem::Describe(Fields& fields) {
    fields("_text", _text);
}

// The label is used without a null check, so `_text` has to be set before the first call.
void DebugTextItem::SetText(std::string text) {
    _text->SetText(std::move(text));
}

void DebugTextItem::SetPosition(Vector3 position) {
    Object().SetPosition(position);
}

void DebugPoint::Describe(Fields& fields) {
    fields("_text", _text);
    fields("_graphics", _graphics);
}

void DebugPoint::SetText(std::string text) {
    _text->SetText(std::move(text));
}

// Colours the dot only; the label keeps its own colour.
void DebugPoint::SetColor(Color color) {
    _graphics->SetColor(color);
}

void DebugPoint::SetPosition(Vector3 position) {
    Object().SetPosition(position);
}

const ComponentType<DebugTextItem> debugTextItemType;
const ComponentType<DebugPoint> debugPointType;

}  // namespace Game
