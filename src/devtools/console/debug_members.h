#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "devtools/console/debug_option.h"

namespace Game {

/// Where a member of a container shows: its category, the label in place of its name, and its tab.
struct DebugMember {
    std::string_view Category;
    std::string_view Label;
    std::string_view Tab;
};

/// What a container of the debug console lists of itself: each member with its kind, where it shows and how it is
/// read, written or run. The console has no other way to see a container's members.
///
///     members.Value("Date", [this] { return Date(); }, {.Category = "Time", .Label = "Date: "});
///     members.Edit("CoinsAmount", [this] { return CoinsAmount(); }, [this](int value) { SetCoinsAmount(value); },
///                  {.Category = "Coins", .Label = "Coins Amount"});
///     members.Button("ForceCrash", [] { ForceCrash(); }, {.Category = "Other"});
class DebugMembers {
public:
    explicit DebugMembers(std::string_view defaultTab) : _defaultTab(defaultTab) {}

    void Button(std::string_view member, std::function<void()> action, const DebugMember& where);
    void Edit(std::string_view member, std::function<int()> getter, std::function<void(int)> setter,
              const DebugMember& where);

    /// A read-only value of any type that the engine writes as text.
    template <class Getter>
    void Value(std::string_view member, Getter getter, const DebugMember& where) {
        using T = std::decay_t<std::invoke_result_t<Getter>>;
        Add(DebugOption::MakeValue<T>({}, {}, std::function<T()>(std::move(getter)), {}, {}, 0), member, where);
    }

    const std::vector<std::shared_ptr<DebugOption>>& Options() const { return _options; }

private:
    void Add(std::shared_ptr<DebugOption> option, std::string_view member, const DebugMember& where);

    std::string_view _defaultTab;
    std::vector<std::shared_ptr<DebugOption>> _options;
};

}  // namespace Game
