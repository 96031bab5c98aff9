#pragma once

#include "content/packs/level_pack_type.h"
#include "content/packs/pack_source.h"

namespace Game {

/// The kinds of level packs, each with levels of its own.
enum class EPackType {
    Simple,     ///< The main line.
    Strike5,    ///< The strike-five event.
    Halloween,  ///< The seasonal event.
};

/// The answer to a request for the pack of a level.
enum class ECheckingPackState {
    Load,      ///< Its download is under way, or has just been started.
    Complete,  ///< Nothing to wait for: it is on the device, or no pack holds the level.
    None,      ///< There are no packs at all.
};

enum class PlatformSuffix { Win, IOS, Android, UWP, MacOS, Web };

enum class EPackState {
    None,  ///< Never loaded.
    Loading,
    Load,           ///< On the device.
    NeedReloading,  ///< The last download failed or was cut short.
};

}  // namespace Game
