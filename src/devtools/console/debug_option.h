#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/data/format.h"

namespace Game {

enum class DebugOptionKind { Button, Value, Edit };

/// One row of the debug console: a button, a value that it shows, or a whole number that the tester may change.
/// Rows are told apart by their category and name, which is also how a pin is remembered.
struct DebugOption {
    std::string Name;
    std::string Category;
    std::string Tab;
    /// Lower first within a category; rows of equal priority keep the order in which they came.
    int SortPriority = 0;
    DebugOptionKind Kind = DebugOptionKind::Button;
    /// Empty for a line that only shows its name.
    std::function<void()> Action;
    std::function<std::string()> Read;
    std::function<void(int)> Write;
    /// The member of a container that it shows; empty for a dynamic option.
    std::string Member;

    static std::shared_ptr<DebugOption> MakeButton(std::string name, std::string tab, std::function<void()> action,
                                                   std::string category, int sortPriority);

    /// A whole number with a setter becomes an edit; any other value, or one without a setter, is only shown.
    template <class T>
    static std::shared_ptr<DebugOption> MakeValue(std::string name, std::string tab, std::function<T()> getter,
                                                  std::function<void(T)> setter, std::string category,
                                                  int sortPriority) {
        auto option = std::make_shared<DebugOption>(DebugOption{.Name = std::move(name),
                                                                .Category = std::move(category),
                                                                .Tab = std::move(tab),
                                                                .SortPriority = sortPriority,
                                                                .Kind = DebugOptionKind::Value});
        option->Read = [getter = std::move(getter)] { return Engine::ToString(getter()); };
        if constexpr (std::is_same_v<T, int>) {
            if (setter) {
                option->Kind = DebugOptionKind::Edit;
                option->Write = std::move(setter);
            }
        }
        return option;
    }

    /// What the value shows now; empty for a button.
    std::string ReadText() const { return Read ? Read() : std::string(); }
};

}  // namespace Game
