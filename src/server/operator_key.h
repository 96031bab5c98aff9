#pragma once

#include <string_view>

namespace Server {

/// Whether `given` is the operators' key. An empty key admits nobody. The time taken tells nothing of the key.
bool IsOperatorKey(std::string_view operatorKey, std::string_view given);

}  // namespace Server
