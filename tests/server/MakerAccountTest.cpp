// The maker server's identity and accounts over HTTP: tickets checked with the
// backend, one account per backend player under the tag the backend bound,
// the caller's own view and other coaches' public one, the inbox.

#include "MakerFixture.h"
#include "online/MpEventPlayersCollections.h"

namespace xb::server::test {
namespace {

using Api = VelkornApiHelper;

TEST_F(MakerTest, LoginMakesOneAccountUnderTheBackendsTag) {
    const Coach coach = NewCoach("login-twice", "A1B2C3D");
    // The lower-case letters and the trailing space must not matter: both logins reach one
    // account, stored under the tag as the backend has it.
    const auto first = Await(Api::Login(coach.ticket, "a1b2c3d "));
    const auto second = Await(Api::Login(coach.ticket, "A1B2C3D"));
    ASSERT_TRUE(first && first->Id && second && second->Id);
    EXPECT_EQ(*first->Id, *second->Id);
    EXPECT_EQ(first->gamerTag, "A1B2C3D");
    EXPECT_EQ(first->energy, 10);
    EXPECT_FALSE(first->HasTeam);

    // A tag the backend did not bind to this player makes no account.
    const auto claimed = Await(Api::Login(coach.ticket, "B07A001"));
    ASSERT_TRUE(claimed);
    EXPECT_FALSE(claimed->Id);
    // This player has a valid ticket but no tag bound at the backend, so there is nothing that the
    // asked tag could match.
    const Account unnamed = backendClient.Login("no-tag-yet");
    const auto nameless = Await(Api::Login(unnamed.ticket, "C0FFEE1"));
    ASSERT_TRUE(nameless);
    EXPECT_FALSE(nameless->Id);
}

TEST_F(MakerTest, EveryRouteButThePublicOnesWantsAValidTicket) {
    const Coach coach = Joined("ticket-check", "A1B2C3D");
    const std::vector<std::pair<std::string, std::string>> routes = {
        {"GET", "/xb21/api/users/me"},
        {"GET", "/xb21/api/users/profile/B07A001"},
        {"GET", "/xb21/api/inbox"},
        {"GET", "/xb21/api/history"},
        {"GET", "/xb21/api/users/leaderboards/world"},
        {"POST", "/xb21/api/game/play/ranked"},
        {"POST", "/xb21/api/game/play/unranked/B07A001"},
        {"POST", "/xb21/api/users/login"},
        {"POST", "/xb21/api/inbox/read"},
    };
    for (const auto& [method, path] : routes) {
        // Three ways to be refused: no ticket at all, one altered from a real one, and text that
        // was never a ticket. With nine routes that makes 27 requests, each of which must give
        // 401.
        for (const std::string& ticket : {std::string(), Forged(coach.ticket), std::string("not-a-ticket")}) {
            SCOPED_TRACE(method + " " + path + " with '" + ticket + "'");
            // A GET carries the ticket in a header, a POST in its form body. For the empty ticket
            // neither is sent, so the field is missing and not just blank.
            const auto headers = method == "GET" && !ticket.empty()
                                     ? std::vector<std::pair<std::string, std::string>>{{"sessionId", ticket}}
                                     : std::vector<std::pair<std::string, std::string>>{};
            const std::string body = method == "POST" && !ticket.empty() ? "sessionId=" + ticket : "";
            EXPECT_EQ(Raw(method, path, body, headers).status, 401);
        }
    }
    // The same route with the real ticket answers, so the refusals above come from the ticket and
    // not from the route.
    EXPECT_EQ(Raw("GET", "/xb21/api/users/me", "", {{"sessionId", coach.ticket}}).status, 200);
    // A valid ticket is not enough for the account's own view: this player never logged in on the
    // maker server and has no account there.
    const Coach newcomer = NewCoach("not-joined", "D0D0D0D");
    EXPECT_TRUE(Fails(Api::GetUserAccount(newcomer.ticket)));
}

TEST_F(MakerTest, OtherCoachesAreSeenThroughThePublicProjection) {
    const Coach me = Joined("viewer", "A1B2C3D");
    const Coach other = Joined("viewed", "E1E2E3E");
    // One ranked game gives the other coach a played game to show in the profile and makes sure
    // that the world board has someone to rank.
    ASSERT_TRUE(Await(Api::PlayRankedGame(other.ticket)));

    // The tag in the path is in lower case; the answer gives it in its stored form.
    const auto profile = Raw("GET", "/xb21/api/users/profile/e1e2e3e", "", {{"sessionId", me.ticket}});
    ASSERT_EQ(profile.status, 200) << profile.body;
    EXPECT_EQ(profile.body["gamerTag"], "E1E2E3E");
    EXPECT_EQ(profile.body["mpTotalGamesPlayed"], 1);
    const auto world = Raw("GET", "/xb21/api/users/leaderboards/world", "", {{"sessionId", me.ticket}});
    ASSERT_EQ(world.status, 200);
    ASSERT_FALSE(world.body.empty());
    EXPECT_LE(world.body.size(), 100u);
    EXPECT_EQ(world.body[0]["rank"], 1);
    for (const auto& user : world.body) {
        SCOPED_TRACE(user.dump());
        EXPECT_GE(user["rank"].get<int>(), 1);
        // The row repeats its points under a second name, and the two must agree.
        EXPECT_EQ(user["score"], user["pts"]);
    }
    // Both public views are searched for the fields meant for the account's owner. A new private
    // field in the account should be added to this list.
    for (const nlohmann::json& seen : {profile.body, world.body[0]})
        for (const char* secret : {"energy", "sagaEnergy", "towerEnergy", "teamJson", "liveCurrency",
                                   "roadHardCurrency", "dailyLiveEventSide", "tournamentHasNotified"})
            EXPECT_FALSE(seen.contains(secret)) << secret;

    // A tag of the right form that nobody has gives 404, while text that can't be a tag gives 400.
    EXPECT_EQ(Raw("GET", "/xb21/api/users/profile/FFFFFFF", "", {{"sessionId", me.ticket}}).status, 404);
    EXPECT_EQ(Raw("GET", "/xb21/api/users/profile/not-a-tag", "", {{"sessionId", me.ticket}}).status, 400);
}

TEST_F(MakerTest, APathFindsItsRouteWithOrWithoutAnOptionalLastSlashAndNoOtherPath) {
    const Coach coach = Joined("paths", "A1B2C3D");
    // Sent with every path, so a missing ticket can't hide whether the route was found.
    const std::vector<std::pair<std::string, std::string>> ticket = {{"sessionId", coach.ticket}};
    // One slash at the end is optional, two are not. A name cut short or made longer finds
    // nothing, and a profile path with no tag after its slash is 404 instead of a lookup of an
    // empty tag.
    const std::pair<const char*, int> cases[] = {
        {"/xb21/api/ultimate", 200},          {"/xb21/api/ultimate/", 200},
        {"/xb21/api/ultimat", 404},           {"/xb21/api/ultimate//", 404},
        {"/xb21/api/ultimatex", 404},         {"/xb21/api/ballparks", 200},
        {"/xb21/api/ballparks/", 200},        {"/xb21/api/users/profile/a1b2c3d", 200},
        {"/xb21/api/users/profile/", 404},    {"/health", 200},
    };
    for (const auto& [path, status] : cases) {
        const auto reply = Raw("GET", path, "", ticket);
        EXPECT_EQ(reply.status, status) << path << ": " << reply.body;
    }
}

TEST_F(MakerTest, LeaderboardsAnswerTheirNamesAndRefuseOthers) {
    const Coach coach = Joined("boards", "A1B2C3D");
    // A played game gives the boards something to rank; each board below must come back with at
    // least one row.
    ASSERT_TRUE(Await(Api::PlayRankedGame(coach.ticket)));
    // The live events' boards rank those who played the running events.
    ASSERT_TRUE(Await(Api::PlayLiveEventGame(coach.ticket, 0)));
    ASSERT_TRUE(Await(Api::PlayWeeklyLiveEventGame(coach.ticket, 0)));
    for (const char* name : {"world", "mostWins", "pitcherScore", "batterScore", "mostHomeruns",
                             "mostRunsScored", "liveEventPoints", "weeklyLiveEventPoints", "brilmontContest",
                             "towerPoints", "ultimateTeamPoints", "roadTripPoints"}) {
        SCOPED_TRACE(name);
        const auto rows = Await(Api::GetLeaderboardData(coach.ticket, name));
        ASSERT_TRUE(rows);
        ASSERT_FALSE(rows->empty());
        EXPECT_LE(rows->size(), 100u);
        // Ranks follow the position, 1 for the first row, with no gaps and no shared ranks even
        // where two scores are equal.
        for (std::size_t i = 0; i < rows->size(); ++i)
            EXPECT_EQ((*rows)[i].Rank, static_cast<int>(i) + 1);
    }
    // An unknown name is an error and not an empty board.
    EXPECT_TRUE(Fails(Api::GetLeaderboardData(coach.ticket, "mostMoney")));
    const auto world = Await(Api::GetWorldRankingLeaderboard(coach.ticket));
    ASSERT_TRUE(world && !world->empty());
    EXPECT_GE((*world)[0].pts, (*world)[1].pts);
}

TEST_F(MakerTest, TheInboxShowsAndChangesOnlyTheCallersMessages) {
    const Coach me = Joined("inbox-owner", "A1B2C3D");
    const Coach other = Joined("inbox-other", "E1E2E3E");
    const auto inbox = Await(Api::GetInboxMessages(me.ticket));
    ASSERT_TRUE(inbox);
    ASSERT_EQ(inbox->size(), 1u);
    // A copy, since its Id is still used after the message has been changed and deleted.
    const MpInboxMessage welcome = inbox->front();
    EXPECT_EQ(welcome.Title, "Welcome to the online league");
    EXPECT_FALSE(welcome.IsRead);

    // Another coach's message id answers as unknown, and the message stays.
    EXPECT_TRUE(Fails(Api::SetInboxReadStatus(other.ticket, welcome.Id)));
    EXPECT_TRUE(Fails(Api::DeleteInboxMessage(other.ticket, welcome.Id)));
    // An id that does not exist fails just as another coach's message did, so the answer gives no
    // hint that the message exists.
    EXPECT_TRUE(Fails(Api::SetInboxReadStatus(me.ticket, "no-such-message")));

    const auto read = Await(Api::SetInboxReadStatus(me.ticket, welcome.Id));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->success);
    const auto after = Await(Api::GetInboxMessages(me.ticket));
    ASSERT_TRUE(after && after->size() == 1u);
    EXPECT_TRUE(after->front().IsRead);
    ASSERT_TRUE(Await(Api::DeleteInboxMessage(me.ticket, welcome.Id)));
    const auto emptied = Await(Api::GetInboxMessages(me.ticket));
    ASSERT_TRUE(emptied);
    EXPECT_TRUE(emptied->empty());
    // Both coaches were welcomed with a message of their own; deleting one leaves the other's in
    // place.
    const auto others = Await(Api::GetInboxMessages(other.ticket));
    ASSERT_TRUE(others);
    EXPECT_EQ(others->size(), 1u);
}

TEST_F(MakerTest, NewsletterAndLiveContentTakeNoTicket) {
    // The first argument, where other calls put the ticket, is empty. Capitals, a dot and a plus
    // sign in the address are accepted.
    const auto signedUp =
        Await(Api::RegisterToNewsletter("", "Fan.Mail+news@Example.org", "A1B2C3D", "Coach Vale"));
    ASSERT_TRUE(signedUp);
    EXPECT_TRUE(signedUp->success);
    // Each address breaks a different rule: no @, two of them, a space, a domain without a dot, a
    // domain part that starts with a hyphen, a name that starts with a dot.
    for (const char* bad : {"no-at-sign", "two@@example.org", "blank space@example.org", "fan@localhost",
                            "fan@-example.org", ".fan@example.org"})
        EXPECT_TRUE(Fails(Api::RegisterToNewsletter("", bad, "", ""))) << bad;
    // Per address: a few sign-ups, then a minute's wait.
    int accepted = 0;
    // Six tries in a row for one address: the first three pass and the rest are refused, provided
    // that the loop ends within the minute.
    for (int i = 0; i < 6; ++i)
        if (!Fails(Api::RegisterToNewsletter("", "busy@example.org", "", ""))) ++accepted;
    EXPECT_EQ(accepted, 3);

    // Takes the tag alone, with no ticket.
    const auto content = Await(Api::GetLiveOpsContent("A1B2C3D"));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->ListInAppMessages.size(), 1u);
    EXPECT_EQ(content->ListPromoCodes.size(), 2u);
    // The event players come as collections, the form the app reads.
    const auto collections = MpEventPlayersCollections::ReadRemoteCollections(content->ListEventPlayers);
    ASSERT_EQ(collections.size(), 1u);
    EXPECT_EQ(collections[0].ListPlayers.size(), 2u);
}

} // namespace
} // namespace xb::server::test
