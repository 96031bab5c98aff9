#pragma once

#include "core/prelude.h"

namespace Game {

/// The covers that a level can lie under. Names and numbers are data.
enum class ESmokeType {
    NightBackground,
    Smoke,
    MayaSmoke,
    MysteryShopSmokeGreen,
    MysteryShopSmokePurple,
    EscapeRoomSmokeWhite
};

/// A cover and its picture.
struct SmokeType {
    ESmokeType Tag = ESmokeType::NightBackground;
    Asset<Sprite> Texture;

    void Describe(Fields& fields);
};

}  // namespace Game
