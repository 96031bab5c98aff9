// Feeds arbitrary bytes to the readers of what the bid exchange and the ad CDN send: the VAST reader, the app-metadata
// reader and the bid-response reader. Run it for longer with: build/debug/exchange_documents_fuzzer CORPUS_FOLDER

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "ads/common/ad_common_settings.h"
#include "ads/network/exchange/app_metadata.h"
#include "ads/network/exchange/aroscop_response_serializer.h"
#include "ads/network/exchange/vast_parser.h"

namespace Torvane {
namespace {

const AdCommonSettings& Silent() {
    static const AdCommonSettings settings(
        {}, [](LogType, const std::string&) {},
        [](LogType, const std::string&, std::span<const Engine::FormatArgument>) {}, [](const std::exception&) {});
    return settings;
}

/// A taken video is a web link without blanks, whatever the document held.
void ReadAsVast(const std::string& document) {
    const std::optional<VastVideoData> video = VastParser(Silent()).TryParse(document);
    if (video &&
        (!VastParser::IsWellFormedWebUri(video->Url) || video->Url.find_first_of(" \t\r\n") != std::string::npos)) {
        std::abort();
    }
}

void ReadAsAppMetadata(const std::string& json) {
    try {
        const AppMetadataConfigHolder file = AppMetadataConfigHolder::Parse(json);
        if (file.Apps && file.Creatives) {
            for (const AdCreativeConfig& creative : *file.Creatives) {
                file.FindApp(creative.AppId);
            }
        }
    } catch (const std::exception&) {
        // Refused, as it should be.
    }
}

void Fuzz(const std::string& bytes) {
    ReadAsVast(bytes);
    // Inside a sound document, the bytes reach the media file's text at once.
    ReadAsVast("<VAST><Ad><InLine><Creatives><Creative><Linear><MediaFiles><MediaFile>" + bytes +
               "</MediaFile></MediaFiles></Linear></Creative></Creatives></InLine></Ad></VAST>");
    ReadAsAppMetadata(bytes);
    ReadAsAppMetadata(R"({"Apps": {"a": )" + bytes + R"(}, "Creatives": [)" + bytes + "]}");
    AroscopResponseSerializer(Silent()).TryDeserialize(bytes);
    AroscopResponseSerializer(Silent()).TryDeserialize(R"({"seatbid": [{"bid": [)" + bytes + "]}]}");
}

}  // namespace
}  // namespace Torvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Torvane::Fuzz(std::string(data, data + size));
    return 0;
}
