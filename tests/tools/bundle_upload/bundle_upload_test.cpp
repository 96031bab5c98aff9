#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/base/console.h"
#include "engine/base/owner.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"
#include "tools/bundle_upload/bundle_s3_uploader.h"
#include "tools/bundle_upload/reporter.h"
#include "tools/bundle_upload/s3_signature.h"

namespace Game {
namespace {

using namespace testing;

// The store's own test keys, which it knows from the start.
constexpr const char* AccessKey = "S3RVER";
constexpr const char* SecretKey = "S3RVER";
constexpr const char* Bucket = "bundles";

/// An S3-compatible store on a loopback port, with an empty bucket.
class BundleUploadTest : public Test, public Engine::Owner {
protected:
    BundleUploadTest()
        : _port(Testing::FreeLoopbackPort()),
          _store({BRASSVALE_BUNDLE_STORE, "--directory", (_storage.Path()).string(), "--address", "127.0.0.1", "--port",
                  std::to_string(_port), "--configure-bucket", Bucket, "--no-vhost-buckets", "--silent"}),
          _client("127.0.0.1", _port) {
        Engine::Console::OnMessage().Add(
            this, [this](const Engine::ConsoleMessage& message) { Traces.push_back(message.Text); });
        for (int attempt = 0; attempt < 200 && !_client.Get("/" + std::string(Bucket)); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(_client.Get("/" + std::string(Bucket))) << _store.GetOutput();
    }

    ~BundleUploadTest() override { Engine::Console::OnMessage().Remove(this); }

    std::string ServiceUrl() const { return Engine::Format("http://127.0.0.1:{0}", _port); }

    BundleS3Uploader Uploader(const std::string& accessKey = AccessKey) const {
        return {accessKey, SecretKey, Bucket, "us-east-1"};
    }

    /// The keys in the bucket, in the store's order.
    std::vector<std::string> Keys() {
        const httplib::Result answer = _client.Get("/" + std::string(Bucket) + "?list-type=2");
        std::vector<std::string> keys;
        if (!answer) {
            return keys;
        }
        const std::string& body = answer->body;
        for (size_t at = body.find("<Key>"); at != std::string::npos; at = body.find("<Key>", at + 1)) {
            keys.push_back(body.substr(at + 5, body.find("</Key>", at) - at - 5));
        }
        return keys;
    }

    std::string Object(const std::string& key) {
        const httplib::Result answer = _client.Get("/" + std::string(Bucket) + "/" + key);
        return answer && answer->status == 200 ? answer->body : "(absent)";
    }

    /// A folder of baked content: bundles at two depths, and a file that is not a bundle.
    void MakeContent() {
        Engine::WriteFile(Content.Path() / "Common-1.bundle", "common bytes");
        std::filesystem::create_directories(Content.Path() / "packs");
        Engine::WriteFile(Content.Path() / "packs" / "levelpack2-2.bundle", "pack bytes");
        Engine::WriteFile(Content.Path() / "catalog.tsv", "not a bundle");
    }

    Testing::TemporaryFolder Content;
    std::vector<std::string> Traces;

private:
    Testing::TemporaryFolder _storage;
    int _port;
    Testing::ChildProcess _store;
    httplib::Client _client;
};

TEST_F(BundleUploadTest, EveryBundleBelowTheFolderArrivesUnderTheVersionAndPlatform) {
    MakeContent();

    Uploader().UploadDirectory(Content.Path(), "1.4.0", "Android", ServiceUrl());

    EXPECT_THAT(Keys(),
                UnorderedElementsAre("1.4.0/Android/Common-1.bundle", "1.4.0/Android/packs/levelpack2-2.bundle"));
    EXPECT_EQ(Object("1.4.0/Android/packs/levelpack2-2.bundle"), "pack bytes");
    EXPECT_THAT(Traces, ElementsAre(Engine::Format("Upload {0} into 1.4.0/Android/ using us-east-1 #1",
                                                   Content.Path().string())));
}

TEST_F(BundleUploadTest, AFolderWithoutBundlesUploadsNothingAndSucceeds) {
    Engine::WriteFile(Content.Path() / "catalog.tsv", "not a bundle");

    Uploader().UploadDirectory(Content.Path(), "1.4.0", "", ServiceUrl());

    EXPECT_THAT(Keys(), IsEmpty());
}

TEST_F(BundleUploadTest, OneFileGoesUnderItsTargetAndPlatformAndCanBeDeleted) {
    MakeContent();
    const BundleS3Uploader uploader = Uploader();

    uploader.UploadFile("Common-1.bundle", Content.Path(), "extra", "Windows", ServiceUrl());
    uploader.UploadFile("Common-1.bundle", Content.Path(), "extra", "", ServiceUrl());
    EXPECT_THAT(Keys(), UnorderedElementsAre("extra/Windows/Common-1.bundle", "extra/Common-1.bundle"));
    EXPECT_EQ(Traces.front(), Engine::Format("Upload Common-1.bundle from {0} into extra/Windows/ using us-east-1 with "
                                             "key extra/Windows/Common-1.bundle",
                                             Content.Path().string()));

    uploader.DeleteObject("extra/Common-1.bundle", ServiceUrl());
    EXPECT_THAT(Keys(), ElementsAre("extra/Windows/Common-1.bundle"));
}

// Without a target folder the key starts with a slash, which this store has no place for: the failure is the caller's.
TEST_F(BundleUploadTest, AFileWithoutATargetFolderIsKeyedFromASlashAndItsFailureGoesToTheCaller) {
    MakeContent();

    EXPECT_THROW(Uploader().UploadFile("Common-1.bundle", Content.Path(), "", "Windows", ServiceUrl()), S3Error);

    EXPECT_THAT(Traces, ElementsAre(Engine::Format("Upload Common-1.bundle from {0} into /Windows/ using us-east-1 "
                                                   "with key /Windows/Common-1.bundle",
                                                   Content.Path().string())));
}

TEST_F(BundleUploadTest, AStoreThatRefusesIsTriedFiveTimesThenTheUploadFails) {
    MakeContent();

    EXPECT_THAT([&] { Uploader("NOBODY").UploadDirectory(Content.Path(), "1.4.0", "", ServiceUrl()); },
                ThrowsMessage<std::runtime_error>("Can't upload bundles."));

    ASSERT_THAT(Traces, SizeIs(10));
    EXPECT_EQ(Traces[8], Engine::Format("Upload {0} into 1.4.0/ using us-east-1 #5", Content.Path().string()));
    EXPECT_THAT(Traces[9], StartsWith("Try 5 failed with error: DELETE 1.4.0/: HTTP 403 InvalidAccessKeyId: "));
    EXPECT_THAT(Keys(), IsEmpty());
}

TEST_F(BundleUploadTest, AFailedDeleteIsLoggedAndTheToolCarriesOn) {
    Uploader("NOBODY").DeleteObject("1.4.0/Common-1.bundle", ServiceUrl());

    ASSERT_THAT(Traces, SizeIs(1));
    EXPECT_THAT(Traces[0], StartsWith("Fail delete object 1.4.0/Common-1.bundle on S3 with error: \"DELETE "
                                      "1.4.0/Common-1.bundle: HTTP 403 InvalidAccessKeyId: "));
    EXPECT_THAT(Traces[0], EndsWith("\""));
}

TEST_F(BundleUploadTest, TheCommandUploadsTheBakedBundlesWithTheOperatorsSettings) {
    const std::filesystem::path baked =
        std::filesystem::path(Testing::BuiltProgram("baked")) / "engine_tests" / "assets";
    Engine::WriteFile(Content.Path() / "operator.json",
                      R"({"UploadToS3": true, "S3BucketName": "bundles", "ConfigVersion": "2.0.1",
                          "TargetPlatform": "Windows"})");
    const auto run = [&](const std::string& command) {
        Testing::ChildProcess tool({"env", "BRASSVALE_S3_ACCESS_KEY=S3RVER", "BRASSVALE_S3_SECRET_KEY=S3RVER",
                                    "BRASSVALE_S3_SERVICE_URL=" + ServiceUrl(), "sh", "-c",
                                    Testing::BuiltProgram("bundle_upload") + " --settings " +
                                        (Content.Path() / "operator.json").string() + " " + command});
        EXPECT_EQ(tool.Finish(), 0) << tool.GetOutput();
        return tool.GetOutput();
    };

    EXPECT_THAT(run("upload " + baked.string()), HasSubstr("Upload bundles: [Time: "));
    std::vector<std::string> expected;
    for (const auto& entry : std::filesystem::directory_iterator(baked)) {
        if (entry.path().extension() == ".bundle") {
            expected.push_back("2.0.1/Windows/" + entry.path().filename().string());
            EXPECT_EQ(Object(expected.back()), Engine::ReadFile(entry.path()));
        }
    }
    ASSERT_THAT(expected, Not(IsEmpty()));
    EXPECT_THAT(Keys(), UnorderedElementsAreArray(expected));

    for (const std::string& key : expected) {
        run("delete " + key);
    }
    EXPECT_THAT(Keys(), IsEmpty());
}

TEST(ReporterTest, EachEntryTellsTheTimeSinceTheOneBefore) {
    Reporter reporter;
    reporter.AddEntry("Bake");

    const std::string report = reporter.GetFullReport();

    EXPECT_THAT(report, StartsWith("Create report: [Time: 00:00:00]\nBake: [Time: 00:00:"));
    EXPECT_THAT(report, EndsWith("]\n"));
    EXPECT_EQ(reporter.Entries()[1].Interval, reporter.Entries()[1].Date - reporter.Entries()[0].Date);
}

// The worked example of the store's documentation: a ranged GET, signed on 24 May 2013.
TEST(S3SignatureTest, ARequestIsSignedAsTheStoreExpects) {
    const S3Request request{
        "GET", "examplebucket.s3.amazonaws.com", "/test.txt", {{"range", "bytes=0-9"}}, std::string(EmptyPayloadHash)};
    const HttpHeaders headers =
        SignS3Request(request, {"AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"}, "us-east-1",
                      Engine::DateTime(2013, 5, 24));

    EXPECT_THAT(headers, Contains(Pair("x-amz-date", "20130524T000000Z")));
    EXPECT_THAT(headers, Contains(Pair("authorization",
                                       "AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/"
                                       "aws4_request, SignedHeaders=host;range;x-amz-content-sha256;x-amz-date, "
                                       "Signature=f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41")));
    EXPECT_EQ(EncodeS3Path("/test$file.text"), "/test%24file.text");
}

}  // namespace
}  // namespace Game
