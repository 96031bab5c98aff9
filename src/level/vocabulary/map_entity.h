#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "level/vocabulary/alignable_entity.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

class IAlignManager;

/// The base of everything placed on a level map: interactables, worker views, teleporters.
/// It keeps its depth order from the time it initialises until it is destroyed.
class MapEntity : public Component, public IAlignableEntity, public IInitializable {
public:
    Asset<Sprite> BlankSprite;
    /// With a blank sprite, the detailed visuals below are switched off at set-up.
    bool VisibleBlankSprite = false;
    /// The goal that this object belongs to. Left empty, it is the object's tag, which is how a level file tags its
    /// objects.
    std::string GoalTag;
    EVirtualLayer Layer = EVirtualLayer::Layer5;
    /// It never moves: its depth is set once.
    bool IsStaticObject = false;

    void Describe(Fields& fields) override;

    SceneObject& GetTransform() override { return Object(); }
    EVirtualLayer GetVirtualSortingLayer() const override { return Layer; }
    bool IsStatic() const override { return IsStaticObject; }
    /// `GoalTag` as it is once the entity is constructed.
    const std::string& ResolveGoalTag() const;
    virtual ESubLevelType GetSubLevelType() const { return _subLevelType; }
    virtual ESubLevelType GetInitSubLevelType() const { return _initSubLevelType; }
    /// Takes its place in the depth order.
    void Initialize() override;
    virtual void Tick() {}
    /// Sets its depth again at once, as after a change of `Layer`.
    void Realign();

    void OnUpdate() override { Tick(); }
    /// Leaves the depth order. A subclass that overrides it calls this class's.
    void OnDestroy() override;

protected:
    void Construct() override;
    /// After a move to another screen of the map.
    void SetSubLevelType(ESubLevelType type) { _subLevelType = type; }

private:
    void HideDetailedVisuals();

    InjectOptional<IAlignManager> _alignManager;

    ESubLevelType _subLevelType = ESubLevelType::Main;
    ESubLevelType _initSubLevelType = ESubLevelType::Main;
};

}  // namespace Game
