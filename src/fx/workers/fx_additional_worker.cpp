/*
 * Resets a pooled icon on spawn and guards its picture against late answers from the icon locator.
 * Each portrait request or directly set sprite raises a counter, and an answer shows only while
 * its number is still the latest.
 */
#include "fx/workers/fx_additional_worker.h"

#include "content/icons/ui_icon_locator.h"
#include "engine/data/fields.h"
#include "engine/math/color.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void FXAdditionalWorker::Describe(Fields& fields) {
    fields("Image", _image);
}

void FXAdditionalWorker::OnSpawn(Vector3 position, EWorkerType worker) {
    Object().SetActive(true);
    Object().SetPosition(position);
    // Despawning only switches the object off, so a mirrored scale or changed colour from the last
    // use is undone here.
    _image->SetEnabled(true);
    _image->SetColor(Color::White());
    Object().SetLocalScale({1, 1, 1});
    const int request = ++_request;
    // If the portrait is request 4 and SetSprite then raises the counter to 5, the answer to 4 is
    // dropped.
    _uiIconLocator->GetWorkerIconAsync(worker, [self = Weak<FXAdditionalWorker>(this), request](Asset<Sprite> sprite) {
        if (self && self->_request == request) {
            self->_image->SetSprite(std::move(sprite));
        }
    });
}

void FXAdditionalWorker::SetSprite(Asset<Sprite> sprite) {
    // The portrait asked for on spawn may still be on its way; the pop's icon must not be replaced by it.
    ++_request;
    _image->SetSprite(std::move(sprite));
}

void FXAdditionalWorker::OnDespawn() {
    Object().SetActive(false);
}

void FXAdditionalWorker::ReverseImage() {
    Vector3 scale = Object().GetLocalScale();
    scale.X = -scale.X;
    Object().SetLocalScale(scale);
}

const ComponentType<FXAdditionalWorker> fxAdditionalWorkerType;

}  // namespace Game
