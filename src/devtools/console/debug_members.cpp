/*
 * Turns each listed member into an option, kept in the order of listing. Button and Edit leave the
 * names blank for Add to fill in, so the fallbacks for label and tab stand in one place.
 */
#include "devtools/console/debug_members.h"

namespace Game {

void DebugMembers::Button(std::string_view member, std::function<void()> action, const DebugMember& where) {
    Add(DebugOption::MakeButton({}, {}, std::move(action), {}, 0), member, where);
}

void DebugMembers::Edit(std::string_view member, std::function<int()> getter, std::function<void(int)> setter,
                        const DebugMember& where) {
    Add(DebugOption::MakeValue<int>({}, {}, std::move(getter), std::move(setter), {}, 0), member, where);
}

void DebugMembers::Add(std::shared_ptr<DebugOption> option, std::string_view member, const DebugMember& where) {
    // Assigning copies the characters, so the member's view is needed only during this call.
    option->Member = member;
    option->Name = where.Label.empty() ? member : where.Label;
    option->Category = where.Category;
    option->Tab = where.Tab.empty() ? _defaultTab : where.Tab;
    _options.push_back(std::move(option));
}

}  // namespace Game
