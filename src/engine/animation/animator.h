#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/track_entry.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Engine {

class FigurePlayer;
struct Figure;
struct StateTable;

/// Chooses the clips of the figure on its object from named parameters, by the figure's state table.
///
///     animator->SetFloat("speed", 1);
///     animator->SetTrigger("hello");
///     animator->OnEvent.Add(this, &Footsteps::OnClipEvent);
///
/// Writing a parameter that the table does not declare does nothing. A trigger lasts until the next frame's choice.
/// With another table, the parameters start from their defaults.
class Animator final : public Component {
public:
    /// The figure whose table it follows, when that is not the one that it animates.
    Asset<Figure> Controller;
    /// Multiplies the speed of every state; 0 freezes it.
    float Speed = 1;
    /// With the name of each clip event.
    Event<std::string> OnEvent;

    bool HasParameter(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    float GetFloat(std::string_view name);
    bool GetBool(std::string_view name) { return GetFloat(name) > 0; }

    /// Enters the state now, at that fraction of its clip. An unknown state is logged.
    void Play(std::string_view state, float fraction = 0);
    /// Empty when no state holds.
    std::string GetState();

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    FigurePlayer& GetPlayer();
    const StateTable& GetTable();
    void Choose();
    /// Whether the last choice still stands: nothing it read has changed, and its state loops on.
    bool IsChoiceKept(bool isCurrent) const;
    void ChooseState(const StateTable& table, bool isCurrent);
    void ApplySpeed();
    bool IsHeld(size_t state, bool isCurrent) const;
    void Enter(size_t state);

    FigurePlayer* _player = nullptr;
    Asset<Figure> _followed;
    std::vector<float> _values;
    std::optional<size_t> _state;
    // Of the state entered, kept here: a figure that goes on in its state reads no table each frame.
    bool _isStateOneShot = false;
    std::optional<size_t> _stateSpeed;
    TrackHandle _entry;
    /// Set by whatever the choice reads: a parameter, the table, a state played by hand, a pause of the animator.
    bool _isChoiceStale = true;
    float _chosenSpeed = 1;
};

}  // namespace Engine
