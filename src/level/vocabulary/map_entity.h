#pragma once

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

/// The base of everything placed on a level map: interactables, worker views, teleporters.
// TODO: implement the depth-ordering interface (register, unregister, `Realign`) once the map's depth ordering exists.
class MapEntity : public Component {
public:
    Asset<Sprite> BlankSprite;
    /// With a blank sprite, the detailed visuals below are switched off at set-up.
    bool VisibleBlankSprite = false;
    std::string GoalTag;  ///< The goal that this object belongs to.
    EVirtualLayer Layer = EVirtualLayer::Layer5;

    void Describe(Fields& fields) override;

    virtual SceneObject& GetTransform() { return Object(); }
    virtual EVirtualLayer GetVirtualSortingLayer() const { return Layer; }
    virtual ESubLevelType GetSubLevelType() const { return _subLevelType; }
    virtual ESubLevelType GetInitSubLevelType() const { return _initSubLevelType; }
    virtual void Tick() {}

    void OnUpdate() override { Tick(); }

protected:
    void Construct() override;

private:
    void HideDetailedVisuals();

    ESubLevelType _subLevelType = ESubLevelType::Main;
    ESubLevelType _initSubLevelType = ESubLevelType::Main;
};

}  // namespace Game
