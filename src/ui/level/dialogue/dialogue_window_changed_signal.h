#pragma once

namespace Game {

/// True when a story dialogue opens, false when it starts hiding.
struct DialogueWindowChangedSignal {
    bool Flag = false;
};

}  // namespace Game
