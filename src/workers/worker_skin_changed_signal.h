#pragma once

namespace Game {

/// A skin was put on the worker's figures. Declared in the worker's own container, so it stays with the worker; its
/// animation hears it and sets its parameters again.
struct WorkerSkinChangedSignal {};

}  // namespace Game
