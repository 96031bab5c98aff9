/*
 * Makes an option without Read or Write and leaves its Kind at the struct's default, Button;
 * nothing here sets it, so another default there would change what this makes.
 */
#include "devtools/console/debug_option.h"

namespace Game {

std::shared_ptr<DebugOption> DebugOption::MakeButton(std::string name, std::string tab, std::function<void()> action,
                                                     std::string category, int sortPriority) {
    return std::make_shared<DebugOption>(DebugOption{.Name = std::move(name),
                                                     .Category = std::move(category),
                                                     .Tab = std::move(tab),
                                                     .SortPriority = sortPriority,
                                                     .Action = std::move(action)});
}

}  // namespace Game
