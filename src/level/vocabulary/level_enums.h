#pragma once

// The small enumerations that the whole map shares. Names and numbers are both data: never reorder or rename.

namespace Game {

enum class EWorkerType {
    Worker,
    Dinosaur,
    DinosaurHungry,
    Player,
    DroppableWorker,
    Cloud,
    Citizen,
    Kangaroo,
    Cop,
    Security,
    CookCastle,
    Witch
};

enum class EWorkerState { InBuilding, Free, Busy, Waiting };

namespace EWorkerStateExtention {

/// At work or waiting for it; not free, and not inside.
constexpr bool IsBusy(EWorkerState state) {
    return state == EWorkerState::Busy || state == EWorkerState::Waiting;
}

}  // namespace EWorkerStateExtention

/// The kind of work, which decides a worker's animation.
enum class EInteractionType {
    Gathering,
    Club,
    Torch,
    Axe,
    Build,
    Button,
    Extinguisher,
    HitKey,
    HitHammer,
    Ladder,
    None,
    Lifebuoy,
    Rope,
    Minecartgrab,
    Minecartleave,
    SpaceMicrophone,
    Welding,
    Fishout,
    RopeCandy
};

/// How the player operates an object.
enum class EHandleType { Tap, DragAndDrop };

enum class EHintPositionType { Up, Right, Down, Left };

enum class CustomOutlineType { None, Thief };

enum class EOutlineThickness { Thin, Fat, Middle };

/// The colour of an object's outline: green when a tap would start work now, red when it is wanted but cannot be
/// served.
enum class EOutlineType { Red, Green };

/// A higher layer is drawn in front of a lower one at the same height.
enum class EVirtualLayer { Layer0, Layer1, Layer2, Layer3, Layer4, Layer5, Layer6, Layer7, Layer8, Layer9, Layer10 };

/// A map is cut into screens, each 18 units below the one before.
enum class ESubLevelType { Main, SubDown0, SubDown1, SubDown2, SubDown3, SubDown4, SubDown5 };

enum class ETotemType { Speed, Interact };

/// The sequence that the level being played belongs to.
enum class ELevelType { Current, Previous, Random, Strike5, Halloween };

}  // namespace Game
