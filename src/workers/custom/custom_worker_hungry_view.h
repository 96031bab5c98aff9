#pragma once

#include "workers/dinosaur/dinosaur_hungry_view.h"

namespace Game {

/// The look and the hunger of a custom hungry worker: as a hungry dinosaur's, but it shows once it has found its
/// objects unless its template makes it start hungry.
class CustomWorkerHungryView final : public DinosaurHungryView {
protected:
    bool IsShownAtStart() const override { return !_isHungry; }
};

}  // namespace Game
