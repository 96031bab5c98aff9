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

FigurePlayer& Animator::GetPlayer() {
    if (!_player) {
        _player = &Object().RequireComponent<FigurePlayer>();
    }
    return *_player;
}

const StateTable& Animator::GetTable() {
    static const StateTable none;
    const Asset<Figure>& source = Controller ? Controller : GetPlayer().GetFigure();
    const StateTable& table = source ? source->Table : none;
    if (source != _followed) {
        _followed = source;
        _state.reset();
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
    _entry->SetTime(fraction * _entry->GetDuration());
}

std::string Animator::GetState() {
    const StateTable& table = GetTable();
    if (!_state) {
        Choose();
    }
    return _state ? table.States[*_state].Name : std::string();
}

bool Animator::IsHeld(size_t state) {
    const bool isPlaying = _state == state && _entry == GetPlayer().GetCurrent();
    return isPlaying && _followed->Table.States[state].IsOneShot && !_entry->IsComplete();
}

void Animator::Enter(size_t state) {
    const StateTable::State& entered = _followed->Table.States[state];
    _state = state;
    _entry = GetPlayer().Play(entered.ChooseClip(_values), !entered.IsOneShot);
}

void Animator::Choose() {
    if (!IsEnabled()) {
        if (_entry) {
            _entry->TimeScale = 0;
        }
        return;
    }
    const StateTable& table = GetTable();
    for (size_t index = 0; index < table.States.size() && !IsHeld(index); ++index) {
        const StateTable::State& state = table.States[index];
        if (state.Holds(_values)) {
            const bool isPlaying = _state == index && _entry == GetPlayer().GetCurrent();
            if (!isPlaying || state.IsOneShot || _entry->GetName() != state.ChooseClip(_values)) {
                Enter(index);
            }
            break;
        }
    }
    for (size_t index = 0; index < _values.size(); ++index) {
        if (table.Parameters[index].IsTrigger) {
            _values[index] = 0;
        }
    }
    if (_state) {
        const std::optional<size_t> speed = table.States[*_state].Speed;
        _entry->TimeScale = Speed * (speed ? _values[*speed] : 1);
    }
}

}  // namespace Engine
