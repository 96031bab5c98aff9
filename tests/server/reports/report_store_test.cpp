/*
 * Feeds a ReportStore with the forms that a client would post and compares its answers with the
 * files under the "reports" folder. A session has one file of JSON lines, named after its id, and
 * a folder of the same name for its pictures, which the lines refer to by their ids. The tests
 * call the store directly, without a server.
 */
#include "server/reports/report_store.h"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

using namespace testing;

constexpr char Session[] = "0f8fad5b-d9cb-469f-a165-70867728950e";

class ReportStoreTest : public Test {
protected:
    // Binary, so that the line breaks inside a picture's bytes stay as they are. A missing file
    // reads as empty text.
    std::string Read(const std::filesystem::path& file) const {
        std::ifstream stream(Folder.Path() / "reports" / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    Testing::TemporaryFolder Folder;
    // Built from the path of Folder, so it has to come after it.
    ReportStore Store{Folder.Path()};
};

TEST_F(ReportStoreTest, KeepsEachRecordAsALineOfItsSessionAndEachPictureBesideIt) {
    // The form is decoded before it is stored: "+" becomes a space and "%26" an ampersand, so
    // "a+b%26c" is kept as "a b&c" and not cut at the ampersand.
    Store.Answer("log_record", std::string("session_guid=") + Session + "&message=a+b%26c&type=error");
    const Reply shot = Store.Answer("log_screenshot", std::string("session_guid=") + Session +
                                                          "&screenshot=data%3Aimage%2Fpng%3Bbase64%2CiVBORw0KGgo%3D");
    const Engine::Json answer = Engine::Json::Parse(shot.Body);
    EXPECT_FALSE(answer["error"].AsBool());
    const std::string id = answer["data"]["id"].AsString();

    const std::string lines = Read(std::string(Session) + ".jsonl");
    EXPECT_THAT(lines, HasSubstr(R"("message":"a b&c")"));
    // The line holds only the id, and the same id with ".png" names the file that is read next.
    EXPECT_THAT(lines, HasSubstr(R"("screenshot":")" + id + "\""));
    EXPECT_EQ(Read(std::filesystem::path(Session) / (id + ".png")), "\x89PNG\r\n\x1a\n");
}

TEST_F(ReportStoreTest, ASessionsPicturesKeepTheirNamesWhenTheServerStartsAgain) {
    const auto shoot = [](ReportStore& store, std::string_view base64) {
        const std::string form =
            std::string("session_guid=") + Session + "&screenshot=data%3Aimage%2Fpng%3Bbase64%2C" + std::string(base64);
        return Engine::Json::Parse(store.Answer("log_screenshot", form).Body)["data"]["id"].AsString();
    };
    const std::string before = shoot(Store, "iVBORw0KGgo%3D");
    // A second store on the same folder stands for the restart. It has no memory of the first, so
    // it must learn from the disk which names are taken.
    ReportStore restarted{Folder.Path()};
    // This picture is one byte longer than the first, so the two files can be told apart and an
    // overwritten one would be noticed.
    const std::string after = shoot(restarted, "iVBORw0KGgoK");
    EXPECT_NE(after, before);
    EXPECT_EQ(Read(std::filesystem::path(Session) / (before + ".png")), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(Read(std::filesystem::path(Session) / (after + ".png")), "\x89PNG\r\n\x1a\n\n");
}

TEST_F(ReportStoreTest, ARecordThatTheDiskDoesNotTakeIsAnErrorNotAnAnswer) {
    // The session's file cannot be opened for writing.
    std::filesystem::create_directories(Folder.Path() / "reports" / (std::string(Session) + ".jsonl"));
    EXPECT_THROW(Store.Answer("finish", std::string("session_guid=") + Session), std::runtime_error);
}

TEST_F(ReportStoreTest, TurnsDownWhatIsNoReportOfASession) {
    EXPECT_THROW(Store.Answer("drop_tables", std::string("session_guid=") + Session), Refusal);
    // Decoded, this id reads "../../passwd". An id becomes part of a path, so anything that is not
    // a proper session id must be refused before a file is touched.
    EXPECT_THROW(Store.Answer("finish", "session_guid=..%2F..%2Fpasswd"), Refusal);
    EXPECT_THROW(Store.Answer("finish", ""), Refusal);
    // Operation and session are valid here and only the picture is not, so the store does not
    // throw but answers with the error flag set.
    const Reply broken = Store.Answer("log_screenshot", std::string("session_guid=") + Session + "&screenshot=x");
    EXPECT_TRUE(Engine::Json::Parse(broken.Body)["error"].AsBool());
}

}  // namespace
}  // namespace Server
