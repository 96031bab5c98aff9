/*
 * Asks the audio loaders for clips and notes their answers, both for the loader the game uses and
 * for two loaders created directly. Answers come through a callback, mostly some frames later, so
 * the tests step the loop and compare the notes. The loaders differ on a key without a clip: the
 * game's one stays silent, while the resource loader answers with an empty clip.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "fx/sound/audio_loader_bundle.h"
#include "fx/sound/audio_loader_resource.h"
#include "level/vocabulary/resource_type.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

class AudioLoaderTest : public Testing::GameTest {
protected:
    void SetUp() override { LoadProject(); }

    /// What the loader answers for each request, in the order of the answers.
    std::vector<std::string> Answers;

    // An empty clip is noted as "none", which tells an answer without a clip from no answer at
    // all. The callback holds this, so the fixture must outlive any request still open.
    IAudioLoader::Callback Note() {
        return [this](Asset<AudioClip> clip) { Answers.push_back(clip ? clip->GetName() : "none"); };
    }
};

TEST_F(AudioLoaderTest, TheContentAnswersEveryRequestOfAClipTheSecondAtOnceAndResourceKindsShareAUniversalClip) {
    IAudioLoader& loader = Get<IAudioLoader>();
    loader.LoadAudioClipAsync("music/menu", Note());
    loader.LoadAudioClipAsync("no/such_clip", Note());
    ASSERT_TRUE(StepUntil([&] { return !Answers.empty(); }, 5));
    // No frame is stepped between this request and the check, so its answer must come within the
    // call.
    loader.LoadAudioClipAsync("music/menu", Note());
    EXPECT_THAT(Answers, ElementsAre("music/menu", "music/menu")) << "a missing clip is never answered";

    Answers.clear();
    for (const EResourceType kind :
         {EResourceType::Food, EResourceType::Wood, EResourceType::Bone, EResourceType::Time}) {
        loader.LoadResourcesAudioClipAsync(kind, Note());
    }
    ASSERT_TRUE(StepUntil([&] { return Answers.size() == 4; }, 5));
    // The order is left open, as the four clips may arrive in any order.
    EXPECT_THAT(Answers, UnorderedElementsAre("ResourcesItem/Food", "ResourcesItem/Wood", "ResourcesItem/Universal",
                                              "ResourcesItem/Universal"));
}

TEST_F(AudioLoaderTest, ALoaderDisposedBeforeTheAnswerNeverCallsBack) {
    const auto bundle = GetContainer().Create<AudioLoaderBundle>();
    const auto resource = GetContainer().Create<AudioLoaderResource>();
    bundle->LoadAudioClipAsync("music/gearworks", Note());
    resource->LoadAudioClipAsync("music/gearworks", Note());
    // Both requests are still open here, since no frame has passed; the two seconds that follow
    // give a late answer every chance to appear.
    bundle->Dispose();
    resource->Dispose();
    StepSeconds(2);
    EXPECT_THAT(Answers, IsEmpty());
}

TEST_F(AudioLoaderTest, TheBuiltInLoaderAnswersOnTheNextFrameWithNoneForWhatIsNotASound) {
    const auto resource = GetContainer().Create<AudioLoaderResource>();
    resource->LoadAudioClipAsync("sound_tests/short", Note());
    resource->LoadAudioClipAsync("kit/button", Note());
    // Even a clip that exists is not answered within the call, so a caller can finish its own work
    // before the callback runs.
    EXPECT_THAT(Answers, IsEmpty());
    Step(2);
    EXPECT_THAT(Answers, ElementsAre("sound_tests/short", "none"));
}

}  // namespace
}  // namespace Game
