/*
 * Checks the requests for the advertising id and the install referrer against a scripted Java
 * side. The fixture registers its device as the global Android bridge, so a request enters at
 * CallStatic and gets scripted objects back. The referrer's path is longer: the builder gives a
 * client, NewProxy keeps the listener, and AskReferrer plays the service's answer through that
 * listener. Tests change the scripted objects between requests, so the order of steps within a
 * test matters.
 */
#include <map>
#include <stdexcept>

#include "analytics/providers/googleplay/google_play_advertising_id.h"
#include "analytics/providers/googleplay/google_play_install_referrer.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;
using Services::IJavaObject;
using JavaArguments = std::vector<std::shared_ptr<IJavaObject>>;

/// An object of the Java side that answers its methods by name, or throws for a method it is told to fail.
class JavaObject final : public IJavaObject {
public:
    std::map<std::string, std::shared_ptr<IJavaObject>> Objects;
    std::map<std::string, std::string> Strings;
    std::map<std::string, std::int64_t> Longs;
    std::vector<std::string> Calls;
    // One method name at a time; while it is empty, no call of a named method throws.
    std::string Failing;

    // A method without an entry answers null. The lookup does not insert, so erasing an entry is
    // enough to make later calls answer null.
    std::shared_ptr<IJavaObject> Call(const std::string& method, const JavaArguments& /*arguments*/) override {
        Note(method);
        return Objects.contains(method) ? Objects.at(method) : nullptr;
    }
    // The comma makes Note run first, so a failing method throws before its value is read. A name
    // that was not set answers an empty string here and 0 in CallLong.
    std::string CallString(const std::string& method) override { return Note(method), Strings[method]; }
    std::int64_t CallLong(const std::string& method) override { return Note(method), Longs[method]; }
    bool CallBool(const std::string& method) override { return Note(method), false; }

private:
    // The call is logged before the throw, so a failed call still appears in Calls.
    void Note(const std::string& method) {
        Calls.push_back(method);
        if (method == Failing) {
            throw std::runtime_error(method + " failed");
        }
    }
};

/// A device's Java side with Google Play services: the classes, their constants, and the proxy of the listener.
class AndroidOfADevice final : public Services::IAndroidBridge {
public:
    // The members below are already created when this body runs. Referrer gets no strings, which
    // is why a successful answer shows an empty referrer, and the two times differ by 100 seconds,
    // so swapping them would show.
    AndroidOfADevice() {
        Referrer->Longs = {{"getInstallBeginTimestampSeconds", 1'790'000'100},
                           {"getReferrerClickTimestampSeconds", 1'790'000'000}};
        Client->Objects["getInstallReferrer"] = Referrer;
        Builder->Objects["build"] = Client;
    }

    std::shared_ptr<JavaObject> Info = std::make_shared<JavaObject>();
    std::shared_ptr<JavaObject> Referrer = std::make_shared<JavaObject>();
    std::shared_ptr<JavaObject> Client = std::make_shared<JavaObject>();
    std::shared_ptr<JavaObject> Builder = std::make_shared<JavaObject>();
    std::shared_ptr<Services::IJavaProxyHandler> Listener;
    bool HasPlayServices = true;

    std::shared_ptr<IJavaObject> GetCurrentActivity() override { return std::make_shared<JavaObject>(); }
    std::shared_ptr<IJavaObject> CallStatic(const std::string& className, const std::string& method,
                                            const JavaArguments& arguments) override {
        // A wrong number of arguments fails like missing services, so both entry calls must pass
        // exactly one argument.
        if (!HasPlayServices || arguments.size() != 1) {
            throw std::runtime_error("java.lang.ClassNotFoundException: " + className);
        }
        if (className == GooglePlayAdvertisingId::AdvertisingIdClientClass && method == "getAdvertisingIdInfo") {
            return Info;
        }
        if (className == GooglePlayInstallReferrer::InstallReferrerClientClass && method == "newBuilder") {
            return Builder;
        }
        throw std::runtime_error("java.lang.NoSuchMethodError: " + method);
    }
    // The service's constants, which are not their order.
    int GetStaticInt(const std::string& className, const std::string& field) override {
        EXPECT_EQ(className, GooglePlayInstallReferrer::InstallReferrerResponseClass);
        static const std::map<std::string, int> codes = {{"OK", 0},
                                                         {"SERVICE_UNAVAILABLE", 1},
                                                         {"FEATURE_NOT_SUPPORTED", 2},
                                                         {"DEVELOPER_ERROR", 3},
                                                         {"SERVICE_DISCONNECTED", -1}};
        return codes.at(field);
    }
    std::shared_ptr<IJavaObject> NewProxy(const std::string& interfaceName,
                                          std::shared_ptr<Services::IJavaProxyHandler> handler) override {
        EXPECT_EQ(interfaceName, GooglePlayInstallReferrer::InstallReferrerStateListenerInterface);
        Listener = std::move(handler);
        return std::make_shared<JavaObject>();
    }
};

class GooglePlayBridgesTest : public Testing::EngineTest {
protected:
    GooglePlayBridgesTest() { Services::SetAndroidBridge(&Device); }
    // Runs before Device is destroyed, so the global bridge does not keep a pointer to it.
    ~GooglePlayBridgesTest() override { Services::SetAndroidBridge(nullptr); }

    std::vector<std::string> AskAdvertisingId() {
        // An empty list means that the callback never ran, which is a different result from one
        // ZeroId.
        std::vector<std::string> answers;
        GooglePlayAdvertisingId::GetAdvertisingId([&](const std::string& id) { answers.push_back(id); });
        return answers;
    }

    /// What the request answered, "success ..." or "failure", once the service has answered `code`.
    std::vector<std::string> AskReferrer(std::optional<int> code) {
        std::vector<std::string> answers;
        // Drops the listener of the request before, so that a request which fails early cannot
        // have its code delivered to an old one.
        Device.Listener.reset();
        GooglePlayInstallReferrer::GetInstallInfo(
            [&](const GooglePlayInstallReferrerDetails& details) {
                answers.push_back("success '" + details.InstallReferrer + "' " +
                                  std::to_string(details.ReferrerClickTimestampSeconds) + " " +
                                  std::to_string(details.InstallBeginTimestampSeconds));
            },
            [&] { answers.push_back("failure"); });
        // Without a code the service stays silent. With one, the answer comes after GetInstallInfo
        // has returned, as from a later callback.
        if (code && Device.Listener) {
            Device.Listener->Invoke("onInstallReferrerSetupFinished", {*code});
        }
        return answers;
    }

    AndroidOfADevice Device;
};

TEST_F(GooglePlayBridgesTest, TheAdvertisingIdIsAllZerosWhenUnreadableAndNeverComesWithoutTheServices) {
    Device.Info->Strings["getId"] = "5f3c1a2b-0000-4000-8000-00000000abcd";
    Device.Info->Failing = "getId";
    EXPECT_THAT(AskAdvertisingId(), ElementsAre(GooglePlayAdvertisingId::ZeroId));
    Device.Info->Failing.clear();
    EXPECT_THAT(AskAdvertisingId(), ElementsAre("5f3c1a2b-0000-4000-8000-00000000abcd"));
    // Only the first of the two requests logged an error; taking it empties the list for the
    // checks below.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("GooglePlayAdvertisingId: Can't connect. Exception: getId failed")));

    // The desktop has no bridge, and is not asked.
    Services::SetAndroidBridge(nullptr);
    EXPECT_THAT(AskAdvertisingId(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    AndroidOfADevice withoutPlay;
    withoutPlay.HasPlayServices = false;
    Services::SetAndroidBridge(&withoutPlay);
    EXPECT_THAT(AskAdvertisingId(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't create AdvertisingIdClient. Exception: java.lang")));
}

TEST_F(GooglePlayBridgesTest, TheReferrerAnswersByTheServicesCodeAndClosesOnlyAfterASuccess) {
    EXPECT_THAT(AskReferrer(0), ElementsAre("success '' 1790000000 1790000100"));
    EXPECT_THAT(Device.Client->Calls, ElementsAre("startConnection", "getInstallReferrer", "endConnection"));
    EXPECT_THAT(AskReferrer(2), ElementsAre("failure"));
    EXPECT_THAT(AskReferrer(-1), ElementsAre("failure"));
    // A code that the service does not name calls neither.
    EXPECT_THAT(AskReferrer(4), IsEmpty());
    // With no details object to read, even code 0 calls neither callback and does not close the
    // connection.
    Device.Client->Objects.erase("getInstallReferrer");
    EXPECT_THAT(AskReferrer(0), IsEmpty());
    // Starting the connection throws, so the failure is reported without the listener being
    // called.
    Device.Client->Failing = "startConnection";
    EXPECT_THAT(AskReferrer(std::nullopt), ElementsAre("failure"));
    // Six requests have used this client by now, and only the first, the one full success, closed
    // it.
    EXPECT_EQ(std::ranges::count(Device.Client->Calls, "endConnection"), 1);
    // One error each for code 2, code -1 and the failed connection; code 4 and the missing details
    // log nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FEATURE_NOT_SUPPORTED"), HasSubstr("SERVICE_DISCONNECTED"),
                                          HasSubstr("Can't connect")));

    // The desktop has no bridge, and is not asked.
    Services::SetAndroidBridge(nullptr);
    EXPECT_THAT(AskReferrer(std::nullopt), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    AndroidOfADevice withoutPlay;
    withoutPlay.HasPlayServices = false;
    Services::SetAndroidBridge(&withoutPlay);
    // Neither callback runs here, unlike a failed startConnection, which reports failure.
    EXPECT_THAT(AskReferrer(std::nullopt), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't create InstallRefererClient. Exception: java.lang")));
}

}  // namespace
}  // namespace Game
