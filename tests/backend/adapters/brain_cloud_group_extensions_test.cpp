/*
 * Checks the team calls of the group adapter: searching by name, listing, creating a team and
 * approving a request to join. Teams of other players are made by posting straight to the local
 * backend under sessions of their own, while the player under test goes through Client after an
 * anonymous log-in. The two sides meet only in the backend, so the tests see other teams as a real
 * client would.
 */
#include "backend/adapters/brain_cloud_group_extensions.h"

#include "backend/adapters/brain_cloud_authentication_extensions.h"
#include "backend/adapters/brain_cloud_failure_exception.h"
#include "tests/backend/local_backend.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;
using Groups = BrainCloudGroupExtensions;

class BrainCloudGroupExtensionsTest : public Testing::EngineTest {
protected:
    template <class T>
    T Await(const Promise<T>& promise) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        return promise.GetResult();
    }

    /// A team of another player: its id.
    std::string CreateElsewhere(const std::string& name, char player) const {
        // The letter serves as the Facebook id, so each team needs a different one to get an owner
        // of its own.
        const std::string session = Backend.MakeProfileWithIdentity("Facebook", std::string(1, player), "token");
        const Json summary =
            Json::Object({{"language", "en"}, {"country", ""}, {"city", ""}, {"minLevel", 0}, {"description", ""}});
        const Json data = Json::Object({{"name", name},
                                        {"isOpenGroup", true},
                                        {"summaryData", summary},
                                        {"ownerAttributes", Groups::MemberAttributes(Player(name + " owner"))}});
        // The script's result is nested in the reply, so the id is dug out through response, data
        // and groupId.
        return Backend
            .Post(
                "script/run", session,
                Json::Object({{"scriptName", "team/team_create"}, {"scriptData", data}}))["response"]["data"]["groupId"]
            .AsString();
    }

    static UserDescription Player(const std::string& name) {
        UserDescription user;
        user.name = name;
        // A fixed time keeps the member attributes the same in every run.
        user.last_active_at = DateTime::FromUnixMilliseconds(1'800'000'000'000);
        return user;
    }

    static std::vector<std::string> Names(const std::vector<TeamDescription>& teams) {
        std::vector<std::string> names;
        for (const TeamDescription& team : teams) {
            names.push_back(team.name);
        }
        return names;
    }

    Testing::LocalBackend Backend{DataFolder.Path()};
    Services::HttpBackendClient Client{Testing::LocalBackend::Settings()};
};

TEST_F(BrainCloudGroupExtensionsTest, ANameIsSearchedLiterallyInAnyLetterCase) {
    CreateElsewhere("Gear.Works", 'g');
    CreateElsewhere("Gearxworks", 'h');
    Await(BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(Client));
    // Read as a pattern, the dot in "gear." would match the "x" of "Gearxworks" too; taken
    // literally it leaves only "Gear.Works".
    EXPECT_THAT(Names(Await(Groups::GroupGetByNamePromise(Client, "gear.", "GB", "en"))), ElementsAre("Gear.Works"));
    EXPECT_THAT(Names(Await(Groups::GroupGetByNamePromise(Client, "GEAR", "GB", "en"))),
                UnorderedElementsAre("Gear.Works", "Gearxworks"));
    // As a pattern this would match both teams, but no name contains these characters.
    EXPECT_THAT(Await(Groups::GroupGetByNamePromise(Client, "(gear)*", "GB", "en")), IsEmpty());
    EXPECT_THAT(Await(Groups::GroupGetListPromise(Client, "GB", "en", 50)), SizeIs(2));
}

TEST_F(BrainCloudGroupExtensionsTest, APlayerWithoutATeamOrARequestGetsNoneAndFalse) {
    const std::string elsewhere = CreateElsewhere("Rivets", 'r');
    const UserDescription self =
        Await(BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(Client)).userDescription;
    EXPECT_EQ(Await(Groups::GroupGetMinePromise(Client, elsewhere)), std::nullopt);
    // A player without a role sends nothing, so it is done at once.
    EXPECT_TRUE(Groups::GroupUpdateMemberPromise(Client, elsewhere, Player("Nobody")).IsResolved());

    UserDescription owner = Player("Ada");
    // The owner has to carry the id of the logged-in profile, which the created team then reports
    // as its owner.
    owner.id = self.id;
    const TeamDescription team =
        Await(Groups::GroupCreatePromise(Client, "Cogs", "en", "GB", "York", false, 4, "Springs", owner));
    EXPECT_EQ(team.owner, self.id);
    EXPECT_EQ(team.min_level, 4);
    EXPECT_EQ(team.city, "York");
    // Two outcomes to keep apart: in the player's own team an unknown request gives false, while
    // approving in a team of someone else is an error and rejects the promise.
    EXPECT_FALSE(Await(Groups::GroupApproveJoinRequestPromise(Client, team.id, "nobody")));
    const Promise<bool> notMine = Groups::GroupApproveJoinRequestPromise(Client, elsewhere, "nobody");
    EXPECT_TRUE(StepUntil([&] { return notMine.IsDone(); }, 10));
    EXPECT_THROW(notMine.GetResult(), BrainCloudFailureException);
}

}  // namespace
}  // namespace Game
