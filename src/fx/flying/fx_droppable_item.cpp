/*
 * Dresses a pooled reward item with an icon, a count and full opacity, and resets it when it goes
 * back. Construct looks up the parts once; the icon and the text may be missing from a template,
 * so later steps check for them, while the canvas group is added if absent. The item does not move
 * itself.
 */
#include "fx/flying/fx_droppable_item.h"

#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/data/format.h"
#include "engine/data/time_span.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

void FXDroppableItem::Construct() {
    // The icon is the child named so; the glow behind it is an image too.
    if (SceneObject* icon = Object().Find("Icon")) {
        _icon = icon->GetComponent<Image>();
    }
    _text = Object().GetComponentInChildren<Text>(Inactive::Include);
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    // Hidden until Reinitialize sets the alpha to 1.
    _canvasGroup->SetAlpha(0);
}

void FXDroppableItem::Reinitialize(Vector3 position, const Settings& settings) {
    Object().SetPosition(position);
    Object().SetLocalScale({1, 1, 1});
    _canvasGroup->SetAlpha(1);
    if (_icon) {
        // Without a sprite the image is switched off, so no empty image is drawn.
        _icon->SetEnabled(static_cast<bool>(settings.Icon));
        _icon->SetSprite(settings.Icon);
    }
    if (_text) {
        _text->SetText(FormatCount(settings.Count, settings.CountFormat));
        _text->SetEnabled(settings.ShowCount);
    }
}

void FXDroppableItem::Despawned() {
    Object().SetPosition({});
    Object().SetLocalScale({1, 1, 1});
    if (_text) {
        // Undoes a ShowCount of false from the last use.
        _text->SetEnabled(true);
    }
}

std::string FXDroppableItem::FormatCount(float count, FXDroppableItemCountFormat format) const {
    switch (format) {
        case FXDroppableItemCountFormat::XCount:
            return Format("x{0}", count);
        case FXDroppableItemCountFormat::Time:
            return FormatHelper::FormatGenericCountDown(*_localizationSystem, TimeSpan::FromSeconds(count), true);
        case FXDroppableItemCountFormat::PlusCount:
            break;
    }
    // Reached by PlusCount and by values outside the enum, so there is a label for each input.
    return Format("+{0}", count);
}

const ComponentType<FXDroppableItem> fxDroppableItemType;

}  // namespace Game
