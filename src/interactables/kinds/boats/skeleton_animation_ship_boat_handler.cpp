/*
 * Picks the figure to show when a worker of a given skin boards a boat. Several entries may name
 * the same skin: the list order decides which goes first, and a figure that has played drops out
 * of later searches because it no longer reports itself available.
 */
#include "interactables/kinds/boats/skeleton_animation_ship_boat_handler.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/kinds/boats/skeleton_animation_ship_passenger.h"

namespace Game {

void SkeletonAnimationShipPassengerSkin::Describe(Fields& fields) {
    fields("NameSkin", NameSkin);
    fields("AnimationShipPassenger", AnimationShipPassenger);
}

void SkeletonAnimationShipBoatHandler::Describe(Fields& fields) {
    fields("_animationShipPassengerSkins", _animationShipPassengerSkins);
}

void SkeletonAnimationShipBoatHandler::PassengerInBoat(const std::string& passenger) {
    for (const SkeletonAnimationShipPassengerSkin& skin : _animationShipPassengerSkins) {
        // With two figures for one skin, the first two boardings play them in list order and a
        // third finds none.
        if (skin.NameSkin == passenger && skin.AnimationShipPassenger != nullptr &&
            skin.AnimationShipPassenger->IsAvaibility()) {
            skin.AnimationShipPassenger->Play();
            return;
        }
    }
}

const ComponentType<SkeletonAnimationShipBoatHandler> skeletonAnimationShipBoatHandlerType;

}  // namespace Game
