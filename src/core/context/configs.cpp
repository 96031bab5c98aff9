/*
 * Holds the run's one set of build settings in a runtime subsystem, filled from the default
 * variant. Overrides are read into that same object, so code that asks for the settings afterwards
 * sees the new values.
 */
#include "core/context/configs.h"

#include "engine/assets/assets.h"
#include "engine/assets/yaml.h"
#include "engine/data/fields.h"
#include "engine/runtime/runtime.h"

namespace Game {

namespace {

constexpr std::string_view BuildVariantFolder = "settings/build/";

Asset<Json> FindBuildVariant(std::string_view name) {
    return Assets::Find<Json>(std::string(BuildVariantFolder).append(name));
}

struct CurrentConfigs final : Subsystem {
    Configs Values = FromJson<Configs>(*FindBuildVariant("default"), Strictness::Strict);
};

}  // namespace

// These names are the keys in the settings files, so renaming one here means renaming it there.
void Configs::BalancySettings::Describe(Fields& fields) {
    fields("ApiGameId", ApiGameId);
    fields("PublicKey", PublicKey);
    fields("Password", Password);
    fields("ApiUrl", ApiUrl);
    fields("ImagesUrl", ImagesUrl);
}

// Get() returns this same object as const, so an edit shows through references taken earlier.
Configs& Configs::Edit() {
    return Runtime::Get<CurrentConfigs>().Values;
}

void Configs::Override(const std::string& variantOrFile) {
    // A shipped variant wins over a file whose path has the same text.
    if (const Asset<Json> variant = FindBuildVariant(variantOrFile)) {
        // Reads into the live settings and not a fresh Configs, so several overrides build on one
        // another in call order.
        ReadJson(Edit(), *variant, Strictness::Strict);
        return;
    }
    if (!std::filesystem::is_regular_file(variantOrFile)) {
        throw std::runtime_error("There are no settings named " + variantOrFile + ", and no such file");
    }
    const YamlNode file = YamlNode::Load(variantOrFile);
    // The reader works on JSON, which has no places in the YAML text. The error's path leads back
    // to the nearest YAML node, so that the failure is reported against the file.
    try {
        ReadJson(Edit(), file.ToJson(), Strictness::Strict);
    } catch (const FieldError& error) {
        file.FindNearest(error.Path).Fail(error.what());
    }
}

void Configs::Describe(Fields& fields) {
    fields("Version", Version);
    fields("Platform", Platform);
    fields("IsProd", IsProd);
    fields("IsEditor", IsEditor);
    fields("IsWebGL", IsWebGL);
    fields("IsGoogle", IsGoogle);
    fields("IsAppStore", IsAppStore);
    fields("IsAmazon", IsAmazon);
    fields("IsUDP", IsUDP);
    fields("IsMicrosoft", IsMicrosoft);
    fields("IsSteam", IsSteam);
    fields("IsGPGS", IsGPGS);
    fields("IsVK", IsVK);
    fields("Urls", Urls);
    fields("BvBackendUrl", BvBackendUrl);
    fields("BvBotUrlReportServer", BvBotUrlReportServer);
    fields("AmplitudeApiKey", AmplitudeApiKey);
    fields("AmplitudeHttpApiUrl", AmplitudeHttpApiUrl);
    fields("CustomAnalyticsEndpoint", CustomAnalyticsEndpoint);
    fields("CustomAnalyticsAppId", CustomAnalyticsAppId);
    fields("CustomAnalyticsApiKey", CustomAnalyticsApiKey);
    fields("CrashReportsUrl", CrashReportsUrl);
    fields("BalancyConfigs", BalancyConfigs);
}

}  // namespace Game
