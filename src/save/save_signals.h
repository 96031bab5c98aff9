#pragma once

namespace Game {

class ISaveStorage;

/// A write is about to begin.
struct SaveSignal {
    ISaveStorage* CommonSaveStorage = nullptr;
    ISaveStorage* ActiveSaveStorage = nullptr;
};

struct PostSaveSignal {};

/// Another save has replaced the local one; whoever keeps saved values reads them again.
struct SaveReloadSignal {};

struct ResetProgressSignal {};

}  // namespace Game
