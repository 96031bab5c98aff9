/*
 * Shows a worker count against the need, with a picture either given by the caller or looked up by
 * worker type.
 */
#include "ui/level/hints/rows/ui_hint_row_item_worker.h"

#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "ui/level/hints/rows/hint_piece.h"

namespace Game {

const ComponentType<UIHintRowItemWorker> uiHintRowItemWorkerType;

void UIHintRowItemWorker::Reinitialize(SceneObject* parent, EWorkerType type, Asset<Sprite> sprite, int count,
                                       int needed) {
    PlaceAfterFirstChild(Object(), *parent);
    // 1 free of 2 needed reads "1/2".
    _text->SetText(Format("{0}/{1}", count, needed));
    // The lookup by type runs only for an empty sprite.
    if (sprite) {
        _image->SetSprite(std::move(sprite));
    } else {
        _uiIconLocator->GetWorkerIconAsync(type, ShowIconIn(*_image));
    }
}

}  // namespace Game
