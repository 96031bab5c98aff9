#pragma once

namespace Engine {

/// Why the data folder would not take a write.
enum class StorageProblem {
    NoRoom,    ///< The disk, or the size allowed to the game, is full.
    ReadOnly,  ///< The folder or its files may only be read.
    Failed,    ///< Anything else, such as a failing device.
};

}  // namespace Engine
