#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "fx/goals/goal_effect_map_entity.h"

namespace Game {

/// A map effect that writes down when it plays and stops, in one list that all such effects share.
class RecordingEffect final : public GoalEffectMapEntity {
public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }

    void PlayEffect() override { Log().push_back("play " + Object().GetName()); }
    void StopEffect() override { Log().push_back("stop " + Object().GetName()); }
};

}  // namespace Game
