/*
 * Makes all three menu goals refuse removal by throwing; RefuseRemoval is [[noreturn]], so the
 * bool overrides need no return statement after the call.
 */
#include "level/goals/menu_goals.h"

#include <stdexcept>

namespace Game {

namespace {

[[noreturn]] void RefuseRemoval() {
    throw std::logic_error("The menu's goals finish no targets");
}

}  // namespace

bool GoalCountMenu::RemoveTarget(const Engine::SceneObject& /*object*/) {
    RefuseRemoval();
}

bool GoalEventMenu::RemoveTarget(const Engine::SceneObject& /*object*/) {
    RefuseRemoval();
}

bool GoalTaskMenu::RemoveTarget(const Engine::SceneObject& /*object*/) {
    RefuseRemoval();
}

}  // namespace Game
