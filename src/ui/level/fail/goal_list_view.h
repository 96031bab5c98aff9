#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class IGoal;
class IUIIconLocator;
struct LevelSettings;

/// One slot of a window's goal list.
struct GoalSlotSettings {
    SceneObject* Slot = nullptr;
    Engine::Image* Icon = nullptr;
    Engine::Text* Count = nullptr;
    SceneObject* CompleteIcon = nullptr;

    bool IsValid() const { return Slot && Icon && Count && CompleteIcon; }
    void Describe(Fields& fields);
};

/// The goals of the level, each with how much of its total is done, as the fail and exit windows list them; a spinner
/// turns while the list is being filled.
class GoalListView final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLoading(bool isLoading);
    /// Fills the slots in order with the goals that the level settings do not hide, as far as the slots go.
    void Fill(const std::vector<IGoal*>& goals, const LevelSettings& levelSettings);

    const std::vector<GoalSlotSettings>& Slots() const { return _slots; }

private:
    void ShowGoal(const GoalSlotSettings& slot, IGoal& goal);

    std::vector<GoalSlotSettings> _slots;
    SceneObject* _goalsContainer = nullptr;
    SceneObject* _loadingSpinner = nullptr;
    TweenSequence _loadingBarSequence;

    Inject<IUIIconLocator> _iconLocator;
};

}  // namespace Game
