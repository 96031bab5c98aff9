#pragma once

#include <string_view>

#include "engine/data/enum.h"

namespace Torvane {

/// How one show of the full-screen ad window ended. The names are part of the contract: owners count every reason whose
/// name begins with "Error_" as a failed show.
enum class CloseReason {
    Unknown = 0,
    NotSupported = 1,
    NotAvailable = 2,
    Completed = 3,
    Cancelled = 4,
    Error_InvalidTemplate = 5,
    Error_VideoError = 6,
    Error_VideoTimeout = 7,
    Error_UnexpectedException = 8,
    Error_ErrorResponse = 9,
    Error_InvalidResponse = 10,
    Error_InvalidCreativeFormat = 11,
    Error_MetadataRequestError = 12,
    Error_InvalidMetadata = 13,
    Error_NoMetadataCreativeFound = 14,
    Error_NoMetadataAppFound = 15,
    Error_AppIconRequestError = 16,
    Error_BackgroundAppIconError = 17,
    Error_BackgroundStaticSpriteError = 18,
    Error_BackgroundVideoError = 19,
    DisabledByConfig = 20,
};

/// True for the reasons that end a show as failed.
inline bool IsErrorReason(CloseReason reason) {
    return Engine::EnumName(reason).starts_with("Error_");
}

}  // namespace Torvane
