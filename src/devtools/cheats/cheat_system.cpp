/*
 * Keeps the cheats in a map by id and runs their actions on request. Initialize turns the
 * program's declarations into cheats through the same RegisterCheat that managers call, so both
 * kinds are announced by the same signal. After Dispose the map is empty and stays so, because
 * registration is then ignored.
 */
#include "devtools/cheats/cheat_system.h"

#include "core/logging/log.h"
#include "devtools/cheats/cheat_declaration.h"
#include "engine/container/signal_bus.h"

namespace Game {

void CheatSystem::RegisterCheat(Cheat cheat) {
    if (!_isInitialized) {
        return;
    }
    // The id is copied first, because the cheat is moved into the map before the signal needs it.
    const std::string id = cheat.Id;
    _cheats.insert_or_assign(id, std::move(cheat));
    _signalBus->Fire(CheatUpdatedSignal{id, true});
}

void CheatSystem::UnregisterCheat(const std::string& cheatId) {
    if (!_isInitialized) {
        return;
    }
    _cheats.erase(cheatId);
    _signalBus->Fire(CheatUpdatedSignal{cheatId, false});
}

bool CheatSystem::TryCheatAction(const std::string& cheatId, int actionIndex, const CheatValue& actionParam) {
    const auto found = _cheats.find(cheatId);
    if (found == _cheats.end()) {
        Log::TraceError(GameLogTag::Cheats, "Sorry... Cheat " + cheatId + " no found!");
        return false;
    }
    // The action may register or remove cheats, so it runs on a copy.
    const Cheat cheat = found->second;
    try {
        return RunAction(cheat, actionIndex, actionParam);
    } catch (const std::exception& exception) {
        Log::TraceErrorFormat(GameLogTag::Cheats, "Sorry... No apply {0}, Exception: {1}", cheatId, exception.what());
        return false;
    }
}

bool CheatSystem::RunAction(const Cheat& cheat, int actionIndex, const CheatValue& actionParam) {
    // Missing actions, an index out of range or a value of the wrong type throw here or in the
    // action; TryCheatAction catches that and answers false.
    const Cheat::Action& action = cheat.Actions.value().at(actionIndex);
    // An empty action is skipped and still counts as success.
    if (action) {
        action(actionParam);
    }
    return true;
}

std::vector<Cheat> CheatSystem::GetCheats() const {
    std::vector<Cheat> cheats;
    for (const auto& [id, cheat] : _cheats) {
        cheats.push_back(cheat);
    }
    return cheats;
}

void CheatSystem::Initialize() {
    for (const CheatDeclarations::Make& make : CheatDeclarations::All()) {
        if (std::optional<Cheat> cheat = make(*_container)) {
            RegisterCheat(std::move(*cheat));
        }
    }
}

void CheatSystem::Dispose() {
    _isInitialized = false;
    _cheats.clear();
}

}  // namespace Game
