#pragma once

#include <string>

#include "engine/data/json.h"

namespace Server {

struct HouseAd;

/// The company that every house creative belongs to.
inline constexpr const char* HouseCompanyId = "brassvale-studio";

/// The creative ids of a house ad's video and picture.
std::string VideoCreativeId(const HouseAd& ad);
std::string PictureCreativeId(const HouseAd& ad);

/// An inline VAST 3.0 document with one linear creative that plays the house ad's video.
std::string HouseVastDocument(const HouseAd& ad, const std::string& bidId);

/// The bid response to a bid request, or nothing for no bid. Throws a `Refusal` for a request that is not one.
std::optional<Engine::Json> AnswerBidRequest(const Engine::Json& bidRequest);

}  // namespace Server
