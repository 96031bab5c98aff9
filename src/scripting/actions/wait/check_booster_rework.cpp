/*
 * Sends one of two events on entry, depending on what the booster manager reports about the
 * rework.
 */
#include "scripting/actions/wait/check_booster_rework.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "meta/boosters/booster_manager.h"

namespace Game {

namespace {

const GraphActionType<CheckBoosterRework> checkBoosterReworkType;

}  // namespace

void CheckBoosterRework::Describe(Fields& fields) {
    fields("SendTrueEvent", SendTrueEvent);
    fields("SendFalseEvent", SendFalseEvent);
}

void CheckBoosterRework::SetOption(DiContainer& container) {
    _boosterManager = container.TryResolve<BoosterManager>();
}

void CheckBoosterRework::OnEnter() {
    // Without a booster manager the false event goes out, so the script still gets an answer.
    SendEvent(_boosterManager && _boosterManager->IsBoostersRework() ? SendTrueEvent : SendFalseEvent);
}

}  // namespace Game
