#pragma once

#include "interactables/framework/base_state.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

/// A totem put up: as it enters this state it strengthens the whole team for the rest of the level, faster walking
/// or faster work, by its balance's `FloatParam0`.
class TotemState : public BaseState {
public:
    ETotemType TotemType = ETotemType::Speed;

    void Describe(Fields& fields) override;
    void Enter() override;

    virtual void ApplyTotem(ETotemType type);
};

}  // namespace Game
