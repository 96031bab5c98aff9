#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// What an `Animator` plays for which values of its parameters.
struct StateTable {
    struct Parameter {
        std::string Name;
        /// A truth value is 0 or 1.
        float Initial = 0;
        bool IsTrigger = false;
    };

    struct Condition {
        enum class Test { Above, Below, Equal };

        bool Holds(std::span<const float> values) const;

        size_t Parameter = 0;
        Test Comparison = Test::Above;
        float Value = 0;
    };

    struct State {
        bool Holds(std::span<const float> values) const;
        const std::string& ChooseClip(std::span<const float> values) const;

        std::string Name;
        std::vector<Condition> Conditions;
        /// Entered only by `Animator::Play`.
        bool IsManual = false;
        /// A manual or triggered state plays one pass and holds for that long; the others loop.
        bool IsOneShot = false;
        /// The parameter that chooses among `Variants`.
        std::optional<size_t> Selector;
        std::map<int, std::string> Variants;
        std::string DefaultClip;
        /// The parameter that scales its time.
        std::optional<size_t> Speed;
    };

    std::vector<Parameter> Parameters;
    /// The first state that holds is the one that plays.
    std::vector<State> States;
};

}  // namespace Engine
