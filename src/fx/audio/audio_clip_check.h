#pragma once

#include <string>
#include <string_view>

namespace Game {

/// Throws when the sounds have no clip of that key: a sound that the code names by text and the content lacks would
/// otherwise just never play. `usedFor` says what wants it.
void RequireAudioClip(const std::string& key, std::string_view usedFor);

}  // namespace Game
