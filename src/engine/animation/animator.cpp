/*
 * Picks the state of a figure from a table and plays its clip through the FigurePlayer beside it.
 * Setters only change parameter values and mark the choice as stale; the state itself is chosen
 * when the player is about to advance. GetTable must run before values or state indices are used,
 * since it resets them when the figure changes.
 */
#include "engine/animation/animator.h"

#include "engine/animation/figure.h"
#include "engine/animation/figure_player.h"
#include "engine/base/console.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"

namespace Engine {

namespace {

const ComponentType<Animator> animatorType;

}  // namespace

void Animator::Describe(Fields& fields) {
    fields("Controller", Controller);
    fields("Speed", Speed);
}

void Animator::OnCreate() {
    GetPlayer().OnAdvancing.Add(this, &Animator::Choose);
    GetPlayer().OnEvent.Add(this, [this](const std::string& name) { OnEvent.Invoke(name); });
}

// Found on first need, so this does not depend on OnCreate having run.
FigurePlayer& Animator::GetPlayer() {
    if (!_player) {
        _player = &Object().RequireComponent<FigurePlayer>();
    }
    return *_player;
}

// The Controller's table wins over that of the player's own figure. A change of source drops the
// state and refills the values, because indices into the old table mean nothing in the new one.
const StateTable& Animator::GetTable() {
    static const StateTable none;
    const Asset<Figure>& source = Controller ? Controller : GetPlayer().GetFigure();
    const StateTable& table = source ? source->Table : none;
    if (source != _followed) {
        _followed = source;
        _state.reset();
        _isChoiceStale = true;
        _values.clear();
        for (const StateTable::Parameter& parameter : table.Parameters) {
            _values.push_back(parameter.Initial);
        }
    }
    return table;
}

bool Animator::HasParameter(std::string_view name) {
    return IndexOfNamed(GetTable().Parameters, name).has_value();
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const std::optional<size_t> index = IndexOfNamed(GetTable().Parameters, name)) {
        // Setting the same value again leaves the choice alone, and an earlier stale mark is kept.
        _isChoiceStale = _isChoiceStale || _values[*index] != value;
        _values[*index] = value;
    }
}

float Animator::GetFloat(std::string_view name) {
    const std::optional<size_t> index = IndexOfNamed(GetTable().Parameters, name);
    return index ? _values[*index] : 0;
}

void Animator::Play(std::string_view state, float fraction) {
    const std::optional<size_t> index = IndexOfNamed(GetTable().States, state);
    if (!index) {
        Console::Error(Format("{0}: figure '{1}' has no state '{2}'", Object().GetPath(), _followed.GetKey(), state));
        return;
    }
    Enter(*index);
    // The next choice is made afresh, so a looping state started here stays only if it is the
    // first whose conditions hold.
    _isChoiceStale = true;
    // A fraction of 0.5 in a clip of 2 seconds starts at 1 second.
    _entry->SetTime(fraction * _entry->GetDuration());
}

std::string Animator::GetState() {
    const StateTable& table = GetTable();
    // Before the first advance no state is chosen yet. The name is still empty afterwards when the
    // animator is disabled or no state holds.
    if (!_state) {
        Choose();
    }
    return _state ? table.States[*_state].Name : std::string();
}

bool Animator::IsHeld(size_t state, bool isCurrent) const {
    const bool isPlaying = _state == state && isCurrent;
    return isPlaying && _followed->Table.States[state].IsOneShot && !_entry->IsComplete();
}

void Animator::Enter(size_t state) {
    // Reads the followed table directly, so callers go through GetTable first.
    const StateTable::State& entered = _followed->Table.States[state];
    _state = state;
    _isStateOneShot = entered.IsOneShot;
    _stateSpeed = entered.Speed;
    _entry = GetPlayer().Play(entered.ChooseClip(_values), !entered.IsOneShot);
}

void Animator::Choose() {
    if (!IsEnabled()) {
        if (_entry) {
            // Freezes the pose; ApplySpeed restores the scale once the animator is enabled again.
            _entry->TimeScale = 0;
        }
        _isChoiceStale = true;
        return;
    }
    const StateTable& table = GetTable();
    const bool isCurrent = _entry && _entry == GetPlayer().GetCurrent();
    // Every figure of a level chooses each frame, and most go on in the state that they chose before.
    if (!IsChoiceKept(isCurrent)) {
        ChooseState(table, isCurrent);
    }
    ApplySpeed();
}

bool Animator::IsChoiceKept(bool isCurrent) const {
    // A one-shot state may have played out, and then another holds.
    return !_isChoiceStale && isCurrent && Speed == _chosenSpeed && _state && !_isStateOneShot;
}

void Animator::ChooseState(const StateTable& table, bool isCurrent) {
    // Table order is priority. The loop ends at an unfinished one-shot, so only states listed
    // before it can interrupt: with one playing at index 1, just index 0 is tested.
    for (size_t index = 0; index < table.States.size() && !IsHeld(index, isCurrent); ++index) {
        const StateTable::State& state = table.States[index];
        if (state.Holds(_values)) {
            const bool isPlaying = _state == index && isCurrent;
            // A one-shot that gets here while current has played out, so it starts again. A
            // looping state restarts only when the values now pick another clip.
            if (!isPlaying || state.IsOneShot || _entry->GetName() != state.ChooseClip(_values)) {
                Enter(index);
            }
            break;
        }
    }
    // A trigger lasts for one choice, so the next one reads other values.
    bool hadTrigger = false;
    for (size_t index = 0; index < _values.size(); ++index) {
        if (table.Parameters[index].IsTrigger) {
            hadTrigger = hadTrigger || _values[index] != 0;
            _values[index] = 0;
        }
    }
    // Clearing a trigger changes the values, so one more choice must follow; after that a looping
    // state can be kept.
    _isChoiceStale = hadTrigger;
    _chosenSpeed = Speed;
}

void Animator::ApplySpeed() {
    if (_state) {
        // A speed of 2 with a parameter of 0.5 plays at 1.
        _entry->TimeScale = Speed * (_stateSpeed ? _values[*_stateSpeed] : 1);
    }
}

}  // namespace Engine
