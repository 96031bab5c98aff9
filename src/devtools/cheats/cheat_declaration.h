#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "devtools/cheats/cheat.h"
#include "engine/container/di_container.h"

namespace Game {

/// The cheats that topics declare in their own sources, so that no list of them has to be kept here.
class CheatDeclarations {
public:
    /// The cheat for the services that a container can reach; none when its service is not there.
    using Make = std::function<std::optional<Cheat>(Engine::DiContainer&)>;

    /// Every declaration of the program, in no particular order.
    static const std::vector<Make>& All();
    static void Add(Make make);
};

/// A developer cheat declared in its topic's own source, for the service `T`. A cheat registry registers it when it
/// starts in a scope that can reach `T`, and lets it go when it goes. The sealed floors, which may not include this,
/// have theirs declared from a source of `devtools/cheats/`.
///
///     const CheatDeclaration<LocalizationSystem> languageCheat{[](LocalizationSystem& localization) {
///         return Cheat{.Actions = {{[&localization](const CheatValue&) { localization.SelectNextAsset(); }}},
///                      .Id = "language_next"};
///     }};
template <class T>
class CheatDeclaration {
public:
    explicit CheatDeclaration(std::function<Cheat(T&)> make) {
        CheatDeclarations::Add([make = std::move(make)](Engine::DiContainer& container) -> std::optional<Cheat> {
            T* service = container.TryResolve<T>();
            if (!service) {
                return std::nullopt;
            }
            return make(*service);
        });
    }
};

}  // namespace Game
