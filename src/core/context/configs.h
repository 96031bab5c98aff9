#pragma once

#include "core/context/game_version.h"
#include "core/context/url_settings.h"

namespace Game {

/// The platform that the game reports and behaves for, whatever machine it really runs on.
enum class RuntimePlatform {
    Android,
    IPhone,
    MacOS,
    Windows,
    WindowsStoreX86,
    WindowsStoreX64,
    WindowsStoreArm,
    Web,
    Editor
};

/// What kind of build this is, with all of its addresses and keys: `Configs::Get().IsProd`.
///
/// `assets/settings/build/default.yaml` has the values; `--settings` lays a variant beside it, or any file, over them.
struct Configs {
    /// The live-ops service. The password is never logged.
    struct BalancySettings {
        std::string ApiGameId;
        std::string PublicKey;
        std::string Password;
        /// Its calls go to "<ApiUrl>/<operation>", its pictures are "<ImagesUrl><id>.png".
        std::string ApiUrl;
        std::string ImagesUrl;

        void Describe(Fields& fields);
    };

    static const Configs& Get() { return Edit(); }
    /// For start-up and tests; nothing expects a change once the services are built.
    static Configs& Edit();
    /// Applies the shipped variant of that name, or else that file. Throws when there is neither, or it is faulty.
    static void Override(const std::string& variantOrFile);

    void Describe(Fields& fields);

    GameVersion Version;
    RuntimePlatform Platform = RuntimePlatform::Android;

    bool IsProd = false;
    bool IsEditor = false;
    bool IsWebGL = false;

    // The store that the build is for
    bool IsGoogle = false;
    bool IsAppStore = false;
    bool IsAmazon = false;
    bool IsUDP = false;
    bool IsMicrosoft = false;
    bool IsSteam = false;
    bool IsGPGS = false;
    bool IsVK = false;

    UrlSettings Urls;
    std::string BvBackendUrl;
    std::string BvBotUrlReportServer;
    std::string AmplitudeApiKey;
    /// The product-analytics service's "/2/httpapi" address.
    std::string AmplitudeHttpApiUrl;
    std::string CustomAnalyticsEndpoint;
    std::string CustomAnalyticsAppId;
    std::string CustomAnalyticsApiKey;
    /// Where the crash reports go.
    std::string CrashReportsUrl;
    BalancySettings BalancyConfigs;
};

}  // namespace Game
