/*
 * Names the fields of an event's look, its level times and its notifications for `Fields`, and
 * puts a chest's look onto a figure graphic. An `EventSkin` carries a whole
 * `ChestAnimationSettings` in its `Animation`, so describing a skin passes the chest's settings on
 * as one nested value.
 */
#include "meta/events/event_skin.h"

#include "core/prelude.h"
#include "engine/animation/figure_graphic.h"
#include "engine/data/fields.h"
#include "engine/graphics/material_codec.h"
#include "meta/events/push_data.h"

namespace Game {

void ChestAnimationSettings::Describe(Fields& fields) {
    fields("Animation", Animation);
    fields("Skin", Skin);
    fields("Material", Material);
    fields("IdleAnimationName", IdleAnimationName);
    fields("PreOpenIdleAnimationName", PreOpenIdleAnimationName);
    fields("OpeningAnimationName", OpeningAnimationName);
    fields("OpenAnimationName", OpenAnimationName);
    fields("InfoAnimationName", InfoAnimationName);
    fields("IconAnimation", IconAnimation);
    fields("IconMaterial", IconMaterial);
    fields("IconAnimationName", IconAnimationName);
}

// Sets only the figure, skin and material; starting one of the named animations is left to the
// caller.
void ChestAnimationSettings::Dress(FigureGraphic& graphic) const {
    graphic.StartFigure = Animation;
    graphic.StartSkin = Skin;
    graphic.Material = Material;
    // Comes last, so that the graphic is reset with all three new values in place, not a mix of
    // old and new.
    graphic.Reset();
}

void EventSkin::Describe(Fields& fields) {
    fields("NameSkin", NameSkin);
    fields("Animation", Animation);
    fields("BriefingBackground", BriefingBackground);
    fields("WindowBackground", WindowBackground);
    fields("Characters", Characters);
    fields("NameId", NameId);
    fields("DescriptionId", DescriptionId);
    fields("MessageId", MessageId);
}

void EventLevelInfo::Describe(Fields& fields) {
    fields("Time", Time);
    fields("Number", Number);
}

void PushData::Describe(Fields& fields) {
    fields("Type", Type);
    fields("TitleId", TitleId);
    fields("TextId", TextId);
}

}  // namespace Game
