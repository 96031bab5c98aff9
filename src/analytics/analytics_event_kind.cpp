#include "analytics/analytics_event_kind.h"

namespace Game {
namespace {

// Made on first use: kinds are declared while the program starts, in any order.
std::vector<std::string_view>& DeclaredNames() {
    static std::vector<std::string_view> names;
    return names;
}

}  // namespace

AnalyticsEventKind::AnalyticsEventKind(std::string_view name) : _name(name) {
    DeclaredNames().push_back(name);
}

const std::vector<std::string_view>& AnalyticsEventKind::Declared() {
    return DeclaredNames();
}

}  // namespace Game
