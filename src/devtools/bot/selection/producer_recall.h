#pragma once

#include "core/prelude.h"

namespace Game {

/// A producer that keeps its workers inside until they are called out, as a camp kitchen or a plank mill, lets one of
/// them out once the stock holds what the level still asks of everything it makes: left there for good, they would
/// leave a job for two waiting for ever.
class ProducerRecall {
public:
    /// Calls one worker out of the first such producer that is due; false when none is.
    static bool TryCallOut(DiContainer& level);
    /// Whether the stock still falls short of what the level asks of something that the producer makes: only then is
    /// a worker sent in, so that one called out is not sent straight back.
    static bool IsWanted(DiContainer& level, IInteractableTarget* producer);
};

}  // namespace Game
