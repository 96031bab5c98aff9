/*
 * Compares the dials on the map with a code and completes the lock when each of them matches.
 * `Enter` parses the code, pairs its digits with the display items and subscribes to the dials'
 * signals; `OnDialChanged` then does the rest. One index links a dial, its digit and its item, and
 * `_initialized` tells whether the subscription is in place.
 */
#include "interactables/kinds/taps/cryptex_state.h"

#include <charconv>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/taps/cryptex_item_state.h"
#include "interactables/kinds/taps/tapable_switchable_state.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

namespace {

/// "3:1:2" as its numbers; a piece that is no number reads as -1, a face no dial shows.
std::vector<int> ParseCode(std::string_view code) {
    std::vector<int> digits;
    size_t start = 0;
    // The `<=` lets an empty last piece count: "3:" gives 3 and -1, and an empty code gives a
    // single -1.
    while (start <= code.size()) {
        const size_t end = std::min(code.find(':', start), code.size());
        const std::string_view piece = code.substr(start, end - start);
        int digit = -1;
        const auto [rest, error] = std::from_chars(piece.data(), piece.data() + piece.size(), digit);
        // The whole piece must be a number: "4x" reads as -1, not 4.
        digits.push_back(error == std::errc{} && rest == piece.data() + piece.size() ? digit : -1);
        start = end + 1;
    }
    return digits;
}

}  // namespace

void CryptexState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("_code", _code);
    fields("_cryptexItemStates", _cryptexItemStates);
    fields("_tapableSwitchables", _tapableSwitchables);
}

void CryptexState::Enter() {
    BaseState::Enter();
    _codeArray = ParseCode(_code);
    _items = OrderedItems();
    // With a different number of items and digits the lock stays idle: it shows no code and does
    // not listen to the dials.
    _initialized = _items.size() == _codeArray.size();
    if (!_initialized) {
        return;
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        _items[i]->Enter();
        _items[i]->SetState(_codeArray[i]);
    }
    _signalBus->Subscribe(this, &CryptexState::OnDialChanged);
}

void CryptexState::Exit() {
    // Also false once the lock is solved, as `OnDialChanged` has unsubscribed by then.
    if (_initialized) {
        _signalBus->Unsubscribe(this, &CryptexState::OnDialChanged);
    }
    BaseState::Exit();
}

std::vector<CryptexItemState*> CryptexState::OrderedItems() const {
    std::vector<CryptexItemState*> items = _cryptexItemStates;
    const SceneObject* parent = Object().GetParent();
    // A negative X scale on the parent mirrors the row, so items A, B, C are taken as C, B, A and
    // the code still reads from left to right. The dials keep their order.
    if (parent != nullptr && parent->GetLocalScale().X < 0) {
        std::ranges::reverse(items);
    }
    return items;
}

bool CryptexState::IsContainsSwitchable(const TapableSwitchableState& dial) const {
    return IndexOf(dial) >= 0;
}

// False before the first `Enter`, while `_items` is still empty.
bool CryptexState::IsNeedToInteractThisSwitchable(const TapableSwitchableState& dial) const {
    const int index = IndexOf(dial);
    return index >= 0 && static_cast<size_t>(index) < _items.size() && !_items[index]->IsCorrect();
}

int CryptexState::IndexOf(const TapableSwitchableState& dial) const {
    const auto found = std::ranges::find(_tapableSwitchables, &dial);
    return found == _tapableSwitchables.end() ? -1 : static_cast<int>(found - _tapableSwitchables.begin());
}

bool CryptexState::IsSolved() const {
    return std::ranges::all_of(_items, [](const CryptexItemState* item) { return item->IsCorrect(); });
}

void CryptexState::OnDialChanged(const TapableSwitchableChangedSignal& signal) {
    if (signal.Tapable == nullptr) {
        return;
    }
    const int index = IndexOf(*signal.Tapable);
    // A dial beyond the code has no window to answer to.
    if (index < 0 || static_cast<size_t>(index) >= _items.size()) {
        return;
    }
    CryptexItemState& item = *_items[index];
    // A repaired dial has its face shown again in the window and is not compared with the code on
    // this signal.
    if (signal.Repaired) {
        item.SetState(_codeArray[index]);
        return;
    }
    if (signal.Tapable->GetState() != _codeArray[index]) {
        return;
    }
    // The dial is locked and its item marked before `IsSolved` is asked, so the last matching dial
    // counts towards the solution.
    signal.Tapable->Complete();
    item.Correct();
    if (!IsSolved()) {
        return;
    }
    for (CryptexItemState* shown : _items) {
        shown->Complete();
    }
    // The subscription ends before the goal event goes out, so dial changes that follow from the
    // event no longer reach this lock. Clearing the flag keeps `Exit` from unsubscribing a second
    // time.
    _signalBus->Unsubscribe(this, &CryptexState::OnDialChanged);
    _initialized = false;
    _signalBus->Fire(GoalEventSignal{.String = _goalTarget->GetGoalTag(), .GoalTarget = _goalTarget.Get()});
}

const ComponentType<CryptexState> cryptexStateType;

}  // namespace Game
