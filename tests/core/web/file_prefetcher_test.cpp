/*
 * Checks a table of files fetched ahead of use and looked up by name. The fixture offers a slow
 * and a fast route, so that the order of arrival differs from the order of the list. A prefetch is
 * stepped until its promise is done, and only then is the table read.
 */
#include "core/web/file_prefetcher.h"

#include "tests/support/engine_test.h"
#include "tests/support/test_web_server.h"

namespace Game {
namespace {

// The table lasts for the whole run, so every test uses names of its own.
class FilePrefetcherTest : public Testing::EngineTest {
protected:
    FilePrefetcherTest() {
        _server.Routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            response.body = "slow";
        });
        _server.Routes.Get("/fast",
                           [](const httplib::Request&, httplib::Response& response) { response.body = "fast"; });
        Url = _server.Start();
    }

    void PreFetch(const std::vector<FilePrefetcher::FileInfo>& files) {
        const Engine::Promise<> promise = FilePrefetcher::PreFetch(*this, files);
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 20));
        // Holds for lists with failing files as well: a failure costs that file, not the whole
        // prefetch.
        EXPECT_FALSE(promise.IsRejected());
    }

    std::string Url;

private:
    // Destroyed before Url, as it is declared after it.
    Testing::TestWebServer _server;
};

TEST_F(FilePrefetcherTest, KeepsTheFirstFileToArriveUnderEachName) {
    // Both routes share a name. The fast one is listed second but arrives first, and the slow
    // answer 300 milliseconds later must not replace it.
    PreFetch({{Url + "/slow", "ab.json"}, {Url + "/fast", "ab.json"}, {Url + "/slow", "other.json"}});
    EXPECT_EQ(FilePrefetcher::GetPreFetched("ab.json"), "fast");
    EXPECT_EQ(FilePrefetcher::GetPreFetched("other.json"), "slow");

    // An earlier prefetch also wins over a later one, even when the later one is alone in its
    // list.
    PreFetch({{Url + "/slow", "ab.json"}});
    EXPECT_EQ(FilePrefetcher::GetPreFetched("ab.json"), "fast");
}

TEST_F(FilePrefetcherTest, AFailedFileIsLeftOutAndTheRestArrives) {
    PreFetch({{"http://127.0.0.1:1/ab.json", "offline.json"},
              {Url + "/missing", "missing.json"},
              {Url + "/fast", "present.json"}});
    EXPECT_FALSE(FilePrefetcher::IsPreFetched("offline.json"));
    EXPECT_FALSE(FilePrefetcher::IsPreFetched("missing.json"));
    EXPECT_TRUE(FilePrefetcher::IsPreFetched("present.json"));
    // Asking for a name that never arrived throws, so callers check with IsPreFetched first.
    EXPECT_THROW(FilePrefetcher::GetPreFetched("offline.json"), std::out_of_range);
}

}  // namespace
}  // namespace Game
