#pragma once

#include "core/prelude.h"

namespace Game {

/// The levels of a strike-five run as a row of marks: those won, the one being played and those still to come. The
/// three lists have one element per level of the run.
///
///     Strike5Slot: {LevelActives: [A1, A2, A3], LevelUnactives: [U1, U2, U3], LevelDone: [D1, D2, D3]}
class Strike5Slot final : public Component {
public:
    /// Shows the marks for the run standing at `current`, counted from 0.
    void SetLevel(int current);
    /// The three lists are as long as each other.
    bool IsConsistent() const;

    void Describe(Fields& fields) override;

private:
    std::vector<SceneObject*> _levelActives;
    std::vector<SceneObject*> _levelUnactives;
    std::vector<SceneObject*> _levelDone;
};

}  // namespace Game
