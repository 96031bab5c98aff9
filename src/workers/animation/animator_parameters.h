#pragma once

#include <string_view>

namespace Game::AnimatorParameter {

/// The parameters of the workers' figures by their names in the figures' state machines, which every kind of worker
/// sets alike.
constexpr std::string_view Speed = "speed";
constexpr std::string_view Action = "action";
constexpr std::string_view ActionIndex = "action_idx";
constexpr std::string_view MoveType = "move_type";
constexpr std::string_view MoveSpeed = "move_speed";
constexpr std::string_view ActionSpeed = "action_speed";
constexpr std::string_view Dancing = "dancing";
constexpr std::string_view DanceIndex = "dance_idx";
constexpr std::string_view Sad = "sad";
constexpr std::string_view Hello = "hello";
constexpr std::string_view HelloIndex = "hello_idx";

}  // namespace Game::AnimatorParameter
