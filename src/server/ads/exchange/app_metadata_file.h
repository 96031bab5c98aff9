#pragma once

#include <string>

#include "engine/data/json.h"

namespace Server {

/// The ad CDN's app-metadata file: the house ads as apps, each with its icon below the CDN folder and its title and
/// description in Russian beside the English ones, and their video and picture creatives.
Engine::Json HouseAppMetadata();

/// The icon's path below the CDN folder.
std::string HouseIconPath(const std::string& houseAdId);

}  // namespace Server
