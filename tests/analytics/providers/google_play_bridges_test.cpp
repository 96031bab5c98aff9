#include <stdexcept>

#include "analytics/providers/googleplay/google_play_advertising_id.h"
#include "analytics/providers/googleplay/google_play_install_referrer.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

/// A referrer without text, as the service gives one for an install that came straight from the store.
class StoreInstall final : public Services::IReferrerDetails {
public:
    std::string getInstallReferrer() override { return ""; }
    std::int64_t getInstallBeginTimestampSeconds() override { return 1'790'000'100; }
    std::int64_t getReferrerClickTimestampSeconds() override { return 1'790'000'000; }
    bool getGooglePlayInstantParam() override { return false; }
};

/// Google Play services as a device would offer them, each part able to fail as the Java side does.
class PlayServicesOfADevice final : public Services::IPlayServices,
                                    public Services::IAdvertisingIdInfo,
                                    public Services::IInstallReferrerClient {
public:
    bool HasAdvertisingClient = true;
    bool CanReadId = true;
    bool HasDetails = true;
    int AnswerCode = 0;
    Services::IInstallReferrerStateListener* Listener = nullptr;
    int Ended = 0;

    std::shared_ptr<Services::IAdvertisingIdInfo> getAdvertisingIdInfo() override {
        if (!HasAdvertisingClient) {
            throw std::runtime_error("no Play services");
        }
        return {std::shared_ptr<void>(), this};
    }
    std::string getId() override {
        if (!CanReadId) {
            throw std::runtime_error("not connected");
        }
        return "5f3c1a2b-0000-4000-8000-00000000abcd";
    }
    // The constants of the service, which are not their order.
    int getInstallReferrerResponse(const std::string& name) override {
        static const std::map<std::string, int> codes = {{"OK", 0},
                                                         {"SERVICE_UNAVAILABLE", 1},
                                                         {"FEATURE_NOT_SUPPORTED", 2},
                                                         {"DEVELOPER_ERROR", 3},
                                                         {"SERVICE_DISCONNECTED", -1}};
        return codes.at(name);
    }
    std::shared_ptr<Services::IInstallReferrerClient> newInstallReferrerClient() override {
        return {std::shared_ptr<void>(), this};
    }
    void startConnection(Services::IInstallReferrerStateListener* listener) override { Listener = listener; }
    std::shared_ptr<Services::IReferrerDetails> getInstallReferrer() override {
        return HasDetails ? std::make_shared<StoreInstall>() : nullptr;
    }
    void endConnection() override { ++Ended; }
};

class GooglePlayBridgesTest : public Testing::EngineTest {
protected:
    GooglePlayBridgesTest() { Services::SetPlayServices(&Device); }
    ~GooglePlayBridgesTest() override { Services::SetPlayServices(nullptr); }

    std::vector<std::string> AskAdvertisingId() {
        std::vector<std::string> answers;
        GooglePlayAdvertisingId::GetAdvertisingId([&](const std::string& id) { answers.push_back(id); });
        return answers;
    }

    /// What the request answered: "success ..." or "failure", once the service has answered `code`.
    std::vector<std::string> AskReferrer(std::optional<int> code) {
        std::vector<std::string> answers;
        Device.Listener = nullptr;
        GooglePlayInstallReferrer::GetInstallInfo(
            [&](const GooglePlayInstallReferrerDetails& details) {
                answers.push_back("success '" + details.InstallReferrer + "' " +
                                  std::to_string(details.ReferrerClickTimestampSeconds) + " " +
                                  std::to_string(details.InstallBeginTimestampSeconds));
            },
            [&] { answers.push_back("failure"); });
        if (code && Device.Listener) {
            Device.Listener->onInstallReferrerSetupFinished(*code);
        }
        return answers;
    }

    PlayServicesOfADevice Device;
};

TEST_F(GooglePlayBridgesTest, TheAdvertisingIdIsAllZerosWhenUnreadableAndNeverComesWithoutTheServices) {
    Device.CanReadId = false;
    EXPECT_THAT(AskAdvertisingId(), ElementsAre(GooglePlayAdvertisingId::ZeroId));
    Device.CanReadId = true;
    EXPECT_THAT(AskAdvertisingId(), ElementsAre("5f3c1a2b-0000-4000-8000-00000000abcd"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("GooglePlayAdvertisingId: Can't connect. Exception: not connected")));

    Services::SetPlayServices(nullptr);
    EXPECT_THAT(AskAdvertisingId(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't create AdvertisingIdClient")));
}

TEST_F(GooglePlayBridgesTest, TheReferrerAnswersByTheServicesCodeAndClosesOnlyAfterASuccess) {
    EXPECT_THAT(AskReferrer(0), ElementsAre("success '' 1790000000 1790000100"));
    EXPECT_EQ(Device.Ended, 1);
    EXPECT_THAT(AskReferrer(2), ElementsAre("failure"));
    EXPECT_THAT(AskReferrer(-1), ElementsAre("failure"));
    // A code that the service does not name calls neither.
    EXPECT_THAT(AskReferrer(4), IsEmpty());
    Device.HasDetails = false;
    EXPECT_THAT(AskReferrer(0), IsEmpty());
    EXPECT_EQ(Device.Ended, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FEATURE_NOT_SUPPORTED"), HasSubstr("SERVICE_DISCONNECTED")));

    Services::SetPlayServices(nullptr);
    EXPECT_THAT(AskReferrer(std::nullopt), IsEmpty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Can't create ResponseDict"), HasSubstr("Can't create InstallRefererClient")));
}

}  // namespace
}  // namespace Game
