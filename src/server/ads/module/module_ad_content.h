#pragma once

namespace Server {

class AdServer;

/// The ad module's content server: "adconfig.json", whose creatives are the studio's house ads, and the creatives'
/// files by their flat names ("<id>-picture.png", "<id>-icon.png", "<id>-video.webm"), each with an ETag and an
/// "unchanged" answer to a request that names it.
///
///     GET /ads/module/adconfig.json
///     GET /ads/module/<file name>
void RegisterModuleAdContent(AdServer& server);

}  // namespace Server
