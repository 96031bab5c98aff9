#pragma once

#include <optional>

#include "core/prelude.h"
#include "social/support/helpshift_settings.h"
#include "social/support/helpshift_system.h"

namespace Game {

class ABTestManager;
class AnalyticsUserProperties;
class ISaveManager;
class LocalizationSystem;
class RemoteSettingsManager;

/// Support through the service's web pages and its issue form: the help pages open in the player's browser, and an
/// issue goes to the service with the player's session and a block of facts about the player. At most one issue is
/// on its way: a newer one abandons it, and the abandoned promise settles false.
///
///     _helpshiftSystem->CreateIssue("Review: 2", text, {"feedback"}).Then(this, [](bool isFiled) { ... });
class BaseHelpshiftSystem : public Service, public IHelpshiftSystem, public IDisposable {
public:
    /// One custom field of an issue: its name, its type for the service and its value as text.
    struct IssueField {
        std::string Name;
        std::string Type;
        std::string Value;
    };

    void ShowFAQs() override;
    int GetNotificationCount() const override { return 0; }
    Promise<bool> CreateIssue(const std::string& title, const std::string& message,
                              const std::vector<std::string>& tags) override;
    void Dispose() override;

    /// The facts that go with every issue, in the service's order.
    virtual std::vector<IssueField> GetIssueFields() const;

    /// The service's names: "MacOS", "PC", "iOS", "Android", "Web" or "Unknown".
    static std::string GetPlatformName();
    /// "App Store", "Google Play", "Microsoft Store", "Amazon", "Steam", "VK" or "Unknown".
    static std::string GetStoreName();
    /// The body of an issue, its fields in the service's order.
    static Json MakeIssueForm(const std::string& title, const std::string& message,
                              const std::vector<std::string>& tags, const std::string& appId, const std::string& userId,
                              const std::vector<IssueField>& fields, bool isProduction);

protected:
    Inject<AnalyticsUserProperties> _userProperties;
    Inject<LocalizationSystem> _localizationSystem;

private:
    std::string GetRunningTests() const;
    void SettlePost(int post, bool isFiled);
    void AbandonPost();

    std::optional<Promise<bool>> _runningPost;
    int _postNumber = 0;

    Inject<HelpshiftSettings> _settings;
    Inject<ISaveManager> _saveManager;
    Inject<ABTestManager> _abTestManager;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
};

/// The desktop's support, which also names the player's system language.
class DesktopHelpshiftSystem final : public BaseHelpshiftSystem, public IInitializable {
public:
    void Initialize() override;
    std::vector<IssueField> GetIssueFields() const override;
};

}  // namespace Game
