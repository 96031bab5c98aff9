/*
 * Opens the support pages in the browser and posts issue forms through the backend client.
 * CreateIssue gathers the player's facts through the virtual GetIssueFields, and MakeIssueForm
 * lays them out as JSON. _runningPost holds the promise of the post on its way and _postNumber
 * tells which post that is. The reply, a failure, a newer issue and Dispose all settle that
 * promise through SettlePost. The desktop class adds one more fact and a log line.
 */
#include "social/support/base_helpshift_system.h"

#include "analytics/analytics_user_properties.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "config/experiments/ab_test_manager.h"
#include "config/remote/remote_settings_manager.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/device/device.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/backend/backend_client.h"

namespace Game {

namespace {

constexpr std::string_view AppName = "Brassvale";
/// The service marks what testers file, so that it never reaches the studio's queue of players.
constexpr std::string_view TestPrefix = "Qa ";

// Any language other than RU gets "en". The result fills "{0}" in HelpCentreUrl, so
// "help_{0}.html" becomes "help_ru.html" for RU.
std::string HelpPageLanguage(ELanguage language) {
    return language == ELanguage::RU ? "ru" : "en";
}

}  // namespace

void HelpshiftSettings::Describe(Fields& fields) {
    fields("ApiKey", ApiKey);
    fields("DomainName", DomainName);
    fields("AppId", AppId);
    fields("ApiUrl", ApiUrl);
    fields("TokenRead", TokenRead);
    fields("TokenWrite", TokenWrite);
    fields("HelpCentreUrl", HelpCentreUrl);
}

void BaseHelpshiftSystem::ShowFAQs() {
    Device::OpenLink(Format(_settings->HelpCentreUrl, HelpPageLanguage(_localizationSystem->CurrentLocalization())));
}

Promise<bool> BaseHelpshiftSystem::CreateIssue(const std::string& title, const std::string& message,
                                               const std::vector<std::string>& tags) {
    const Json form = MakeIssueForm(title, message, tags, _settings->AppId, _userProperties->GetUserID(),
                                    GetIssueFields(), Configs::Get().IsProd);
    // The older promise must settle before _runningPost takes the new one, or the new one would be
    // settled false instead. An attempt that finds no client below has therefore still ended the
    // earlier post.
    AbandonPost();
    // Both handlers capture this number by value. With post 1 under way, a second issue settles it
    // false and becomes 2; a late reply to 1 then finds 1 != 2 in SettlePost and is dropped.
    const int post = ++_postNumber;
    Services::IBackendClient* client = BrainCloudInitializer::Wrapper;
    if (!client) {
        Log::TraceError(GameLogTag::Helpshift, "Post WebRequest error: [0] no connection to the backend");
        return Promise<bool>::Resolved(false);
    }
    Promise<bool> promise;
    _runningPost = promise;
    client->Call(_settings->ApiUrl + "/issues", form,
                 {this,
                  [this, post](const std::string& reply) {
                      Log::Trace(GameLogTag::Helpshift, "Received: $" + reply);
                      SettlePost(post, true);
                  },
                  [this, post](const Services::BackendFailure& failure) {
                      Log::TraceError(GameLogTag::Helpshift,
                                      Format("Post WebRequest error: [{0}] {1}", failure.Status, failure.Error));
                      SettlePost(post, false);
                  }});
    return promise;
}

// A caller still waiting gets false. The number stays the same, but _runningPost is now empty,
// which makes SettlePost drop a later reply.
void BaseHelpshiftSystem::Dispose() {
    AbandonPost();
}

void BaseHelpshiftSystem::SettlePost(int post, bool isFiled) {
    // The answer to an abandoned post comes too late: its promise has already settled.
    if (post != _postNumber || !_runningPost) {
        return;
    }
    // The promise is copied out and the member emptied before Resolve, so that a handler which
    // files another issue from inside Resolve does not lose its new promise to the reset.
    const Promise<bool> promise = *_runningPost;
    _runningPost.reset();
    promise.Resolve(isFiled);
}

void BaseHelpshiftSystem::AbandonPost() {
    SettlePost(_postNumber, false);
}

// Values travel as text whatever their declared type: for a paying player "paid" is the text
// "true" with the type "boolean".
std::vector<BaseHelpshiftSystem::IssueField> BaseHelpshiftSystem::GetIssueFields() const {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    return {
        {"id", "singleline", _userProperties->GetUserID()},
        {"system_total_ram", "number", std::to_string(_userProperties->GetSystemTotalRAM())},
        {"apps_list", "singleline", std::string(AppName)},
        {"os_list", "dropdown", GetPlatformName()},
        {"store_name", "dropdown", GetStoreName()},
        {"a_b_tests", "multiline", GetRunningTests()},
        {"build_version", "singleline", _userProperties->GetGameVersion()},
        {"config_version", "singleline", _remoteSettingsManager->GetVersion()},
        {"paid", "boolean", save.GetIsPayUser() ? "true" : "false"},
        {"total_spent", "number", Format("{0}", save.GetTotalRevenue())},
        {"nick_name", "singleline", _userProperties->GetTeamUserName()},
    };
}

// Gives one text such as "id: ab_test_7 value: b, id: ab_test_9 value: a". The lambda is generic,
// so the three lists may differ in type.
std::string BaseHelpshiftSystem::GetRunningTests() const {
    std::vector<std::string> tests;
    const auto describe = [&tests](const auto& running) {
        for (const auto& test : running) {
            tests.push_back("id: ab_test_" + test->GetId() + " value: " + test->GetOptionValue());
        }
    };
    describe(_abTestManager->GetRunningTests());
    describe(_abTestManager->GetRunningABCTests());
    describe(_abTestManager->GetRunningMultipleTests());
    return Join(tests, ", ");
}

std::string BaseHelpshiftSystem::GetPlatformName() {
    switch (Configs::Get().Platform) {
        case RuntimePlatform::MacOS:
            return "MacOS";
        case RuntimePlatform::Windows:
        case RuntimePlatform::WindowsStoreX86:
        case RuntimePlatform::WindowsStoreX64:
        case RuntimePlatform::WindowsStoreArm:
            return "PC";
        case RuntimePlatform::IPhone:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::Web:
            return "Web";
        default:
            return "Unknown";
    }
}

std::string BaseHelpshiftSystem::GetStoreName() {
    const Configs& configs = Configs::Get();
    const std::pair<bool, const char*> stores[] = {
        {configs.IsAppStore, "App Store"}, {configs.IsGoogle, "Google Play"}, {configs.IsMicrosoft, "Microsoft Store"},
        {configs.IsAmazon, "Amazon"},      {configs.IsSteam, "Steam"},        {configs.IsVK, "VK"},
    };
    // The first flag set wins, in the table's order: with both IsGoogle and IsAmazon set, the
    // answer is "Google Play".
    for (const auto& [isStore, name] : stores) {
        if (isStore) {
            return name;
        }
    }
    return "Unknown";
}

Json BaseHelpshiftSystem::MakeIssueForm(const std::string& title, const std::string& message,
                                        const std::vector<std::string>& tags, const std::string& appId,
                                        const std::string& userId, const std::vector<IssueField>& fields,
                                        bool isProduction) {
    // Outside production both texts get the prefix: the title "Review: 2" goes out as "Qa Review:
    // 2".
    const std::string prefix = isProduction ? "" : std::string(TestPrefix);
    Json form = Json::Object({{"title", prefix + title},
                              {"message-body", prefix + message},
                              {"platform-id", appId},
                              {"identifier", userId}});
    // Without tags the key is left out altogether. Otherwise the array is written into a string,
    // so the service gets the text ["feedback"] and not a nested array; custom_fields is packed
    // the same way.
    if (!tags.empty()) {
        Json tagList = Json::Array();
        for (const std::string& tag : tags) {
            tagList.Add(tag);
        }
        form.Set("tags", tagList.ToString());
    }
    Json customFields = Json::Object();
    for (const IssueField& field : fields) {
        customFields.Set(field.Name, Json::Object({{"type", field.Type}, {"value", field.Value}}));
    }
    form.Set("custom_fields", customFields.ToString());
    return form;
}

void DesktopHelpshiftSystem::Initialize() {
    Log::Trace(GameLogTag::Helpshift, "Helpshift installed");
}

// CreateIssue reaches this override through the virtual call. The field named "country" carries
// the device's language by its enum name, which may differ from the language chosen in the game.
std::vector<BaseHelpshiftSystem::IssueField> DesktopHelpshiftSystem::GetIssueFields() const {
    std::vector<IssueField> fields = BaseHelpshiftSystem::GetIssueFields();
    fields.push_back({"country", "singleline", EnumName(Device::Facts().Language)});
    return fields;
}

}  // namespace Game
