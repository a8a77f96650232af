// Every endpoint of the maker-server client against a real server on this
// machine, plain and over TLS: what goes over the wire (method, raw target,
// headers, form fields in order) and what comes back (a record, none, or a
// failure) for good and bad replies.

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "online/HttpTransport.h"
#include "online/VelkornApiHelper.h"
#include "state/VornEngine.h"
#include "store/MainThreadQueue.h"
#include "store/WorkerPool.h"
#include "support/MakerTestServer.h"
#include "support/ThrowawayCertificate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace xb {
namespace {

using Fields = VelkornApiHelper::Fields;
// The ticket is full of characters that mean something in a URL or a form (+, /, =, ?, &), so a
// client that sends it unescaped would give the server other fields than the ones expected below.
// Its first two characters, T1, need no escaping, and the log test at the end searches for them.
constexpr const char* TICKET = "T1+ck/et=?&";

// What a task ended with, as seen on the main thread.
struct Outcome {
    // Set as soon as the callback runs, whether the task failed or not; Run waits on this flag
    // alone.
    bool done = false;
    bool failed = false;
    // False without a failure is a result of its own: the server answered with an empty body.
    bool hasRecord = false;
    std::string error;
    // The record written back as JSON, or a count of messages for LiveOpsContent; stays empty when
    // there is no record.
    std::string record;
};

// Builds the callback that an endpoint calls when its task ends, and turns the three possible
// endings (record, no record, exception) into plain fields. The outcome is held by reference, so
// it has to stay alive until the callback has run.
template <class T> VelkornApiHelper::Then<T> Into(Outcome& outcome) {
    return [&outcome](const VelkornApiHelper::Task<T>& task) {
        outcome.done = true;
        try {
            // A failed task throws its error here, which is why the call sits inside the try
            // block; nothing after it runs in that case, and hasRecord keeps its false.
            const auto record = task.get();
            outcome.hasRecord = record.has_value();
            // The branch is chosen at compile time, so JsonConverter::ToJson is not instantiated
            // for LiveOpsContent. A content without in-app messages gives "0 messages".
            if constexpr (std::is_same_v<T, LiveOpsContent>) {
                if (record) outcome.record = std::to_string(record->ListInAppMessages.size()) + " messages";
            } else {
                if (record) outcome.record = JsonConverter::ToJson(*record);
            }
        } catch (const std::exception& e) {
            outcome.failed = true;
            outcome.error = e.what();
        }
    };
}

using Call = std::function<void(Outcome&)>;

// Turns a static endpoint function and its arguments into a Call that lacks just the outcome. T
// comes from the function's return type, so the matching Into<T> is picked without naming it in
// the table. Parameters and Arguments are deduced apart, because the function takes one parameter
// more than is given here, the callback, and because the given types may convert to the declared
// ones.
template <class T, class... Parameters, class... Arguments>
Call Op(VelkornApiHelper::Task<T> (*operation)(Parameters...), Arguments... arguments) {
    // The arguments are captured by copy, so a Call can outlive the table row that made it and can
    // be started again; RunEveryEndpoint starts the same one four times.
    return [=](Outcome& outcome) { operation(arguments..., Into<T>(outcome)); };
}

// One row of the table: the call to make, the request it must cause and the reply to serve. Path
// and target are kept apart because the test server looks up decoded paths while the check
// compares the undecoded bytes of the request line.
struct EndpointCase {
    const char* name;
    Call call;
    const char* method;
    // The path under the API path as the server decodes it, to serve at.
    std::string servedPath;
    // The raw target after the API path, query included.
    std::string target;
    // The query's fields of a GET, the form's after "sessionId" of a POST.
    Fields fields;
    // Served first with a good status and then again with status 500, to show that a well-formed
    // body does not rescue an error status.
    std::string reply;
    // A piece of the record read from the reply.
    std::string inRecord;
};

// These bodies are shared by several rows. A row's expected piece comes from the reply and not
// from what was sent: EditGuild sends the name "Owls & Co" and still expects "Night Owls".
const std::string USER = R"({"gamerTag":"A1B2C3D","wins":2})";
const std::string USERS = R"([{"gamerTag":"A1B2C3D","rank":1}])";
const std::string OK = R"({"success":true,"points":7})";
const std::string SCORE = R"({"homeTeamScore":4,"visitorTeamScore":2})";
const std::string GUILD = R"({"success":true,"guildId":"g1","name":"Night Owls"})";
const std::string PARK = R"({"success":true,"gold":120})";

// Builds the table with one row for each request shape. To add an endpoint, give the fields in the
// exact order the client sends them, since they are compared as a sequence. The order may differ
// from that of the arguments: SaveTeam is called with 12 and then 340, but trainingPoints=340 goes
// out before achievementLevel=12.
std::vector<EndpointCase> Cases() {
    using H = VelkornApiHelper;
    // Most operations take the ticket first, but OpenOrCloseSubmissions,
    // GiveMoneyToGuildDepartment and BuyGuildItem take it last.
    const std::string t = TICKET;
    // Some rows pin down details that are easy to lose. "F 1+2" must travel as F%201%2B2, and the
    // slash in "n/1" as %2F so that it does not split the path. PlayFriendlyGame writes its flags
    // as "False" with a capital, while isOpen and isPinging are lower case. PlayLiveEventGame
    // leaves eventSide out for side 0 and sends it for side 2. GetTournamentInfo gets a reply
    // without lastFranchiseWinner and must come back with -1.
    return {
        {"Login", Op(&H::Login, t, std::string("A1B2C3D")), "POST", "users/login", "users/login",
         {{"gamerTag", "A1B2C3D"}}, USER, R"("gamerTag":"A1B2C3D")"},
        {"GetUserAccount", Op(&H::GetUserAccount, t), "GET", "users/me", "users/me", {}, USER, R"("wins":2)"},
        {"GetFriendProfileAccount", Op(&H::GetFriendProfileAccount, t, std::string("F 1+2")), "GET",
         "users/profile/F 1+2", "users/profile/F%201%2B2", {}, USER, R"("gamerTag":"A1B2C3D")"},
        {"SaveTeam", Op(&H::SaveTeam, t, std::string(R"({"City":"Quebec"})"), 12, 340), "POST", "game/lineup",
         "game/lineup",
         {{"team", R"({"City":"Quebec"})"},
          {"trainingPoints", "340"},
          {"achievementLevel", "12"},
          {"platform", "android"},
          {"meta", "23"}},
         OK, R"("points":7)"},
        {"PlayRankedGame", Op(&H::PlayRankedGame, t), "POST", "game/play/ranked", "game/play/ranked", {}, SCORE,
         R"("homeTeamScore":4)"},
        {"PlayFriendlyGame", Op(&H::PlayFriendlyGame, t, std::string("B2C3D4E"), true), "POST",
         "game/play/unranked/B2C3D4E", "game/play/unranked/B2C3D4E", {{"isRanked", "False"}, {"newEngine", "False"}},
         SCORE, R"("visitorTeamScore":2)"},
        {"GetLeaderboardData", Op(&H::GetLeaderboardData, t, std::string("tower&points")), "GET",
         "users/leaderboards", "users/leaderboards?leaderboard=tower%26points", {{"leaderboard", "tower&points"}}, USERS, R"("rank":1)"},
        {"GetWorldRankingLeaderboard", Op(&H::GetWorldRankingLeaderboard, t), "GET", "users/leaderboards/world",
         "users/leaderboards/world", {}, USERS, R"("rank":1)"},
        {"GetPlayersHistory", Op(&H::GetPlayersHistory, t), "GET", "history", "history", {},
         R"([{"user":{"gamerTag":"W"},"type":1}])", R"("type":1)"},
        {"OnUserNotified", Op(&H::OnUserNotified, t, std::string("n/1")), "POST", "users/notified/n/1",
         "users/notified/n%2F1", {}, OK, R"("success":true)"},
        {"JoinFranchise", Op(&H::JoinFranchise, t, 3), "POST", "tournament/joinFranchise", "tournament/joinFranchise",
         {{"franchiseId", "3"}}, OK, R"("success":true)"},
        {"LeaveFranchise", Op(&H::LeaveFranchise, t), "POST", "tournament/leaveFranchise",
         "tournament/leaveFranchise", {}, OK, R"("success":true)"},
        {"GetTournamentInfo", Op(&H::GetTournamentInfo, t), "GET", "tournament/active", "tournament/active", {},
         R"({"title":"Spring"})", R"("lastFranchiseWinner":-1)"},
        {"JoinTournament", Op(&H::JoinTournament, t), "POST", "tournament/join", "tournament/join", {},
         R"({"title":"Spring"})", R"("title":"Spring")"},
        {"PlayTournamentGame", Op(&H::PlayTournamentGame, t), "POST", "tournament/game", "tournament/game", {}, SCORE,
         R"("homeTeamScore":4)"},
        {"GetTowerData", Op(&H::GetTowerData, t), "GET", "game/tower", "game/tower", {},
         R"({"isEnabled":true,"currentLevel":{"id":3}})", R"("id":3)"},
        {"PlayTowerGame", Op(&H::PlayTowerGame, t), "POST", "game/tower/play", "game/tower/play", {}, SCORE,
         R"("homeTeamScore":4)"},
        {"PickTowerBonus", Op(&H::PickTowerBonus, t, 2), "POST", "game/tower/bonus", "game/tower/bonus",
         {{"bonus", "2"}}, R"({"success":true,"error":true})", R"("error":true)"},
        {"PlaySagaLevel", Op(&H::PlaySagaLevel, t), "POST", "game/saga/play", "game/saga/play", {}, OK,
         R"("points":7)"},
        {"GetRoadTripInfo", Op(&H::GetRoadTripInfo, t), "GET", "road/active", "road/active", {},
         R"({"city":"Omaha"})", R"("city":"Omaha")"},
        {"StartRoadTripGame", Op(&H::StartRoadTripGame, t, std::string("g 7"), true), "POST", "road/startGame",
         "road/startGame", {{"isPinging", "true"}, {"targetGuildId", "g 7"}}, OK, R"("success":true)"},
        {"PlayRoadTripGame", Op(&H::PlayRoadTripGame, t), "POST", "road/game", "road/game", {},
         R"({"goldReward":15})", R"("goldReward":15)"},
        {"UseGemsForFastTravel", Op(&H::UseGemsForFastTravel, t), "POST", "road/game/fastTravel",
         "road/game/fastTravel", {}, OK, R"("success":true)"},
        {"CreateGuild", Op(&H::CreateGuild, t, std::string("Night Owls"), std::string("owl"), true, 2), "POST",
         "road/guild/create", "road/guild/create",
         {{"name", "Night Owls"}, {"logo", "owl"}, {"isOpen", "true"}, {"division", "2"}}, GUILD,
         R"("guildId":"g1")"},
        {"EditGuild", Op(&H::EditGuild, t, std::string("Owls & Co"), std::string("owl"), false), "POST",
         "road/guild/edit", "road/guild/edit", {{"name", "Owls & Co"}, {"logo", "owl"}, {"isOpen", "false"}}, GUILD,
         R"("name":"Night Owls")"},
        {"GetGuildInfo", Op(&H::GetGuildInfo, t), "GET", "road/guild", "road/guild", {}, GUILD, R"("guildId":"g1")"},
        {"GetGuildById", Op(&H::GetGuildById, t, std::string("a+b/c?d=e")), "GET", "road/guild/a+b/c?d=e",
         "road/guild/a%2Bb%2Fc%3Fd%3De", {}, GUILD, R"("guildId":"g1")"},
        {"JoinGuild", Op(&H::JoinGuild, t, std::string("OWLS")), "POST", "road/guild/join", "road/guild/join",
         {{"tag", "OWLS"}}, GUILD, R"("guildId":"g1")"},
        {"LeaveGuild", Op(&H::LeaveGuild, t), "POST", "road/guild/leave", "road/guild/leave", {}, OK,
         R"("success":true)"},
        {"KickUser", Op(&H::KickUser, t, std::string("C3D4E5F")), "POST", "road/guild/kick", "road/guild/kick",
         {{"userTag", "C3D4E5F"}}, OK, R"("success":true)"},
        {"GiveRoleToUser", Op(&H::GiveRoleToUser, t, std::string("C3D4E5F"), 2), "POST", "road/guild/role",
         "road/guild/role", {{"userTag", "C3D4E5F"}, {"role", "2"}}, OK, R"("success":true)"},
        {"GetGuildsLeaderboards", Op(&H::GetGuildsLeaderboards, t), "GET", "road/guild/leaderboards",
         "road/guild/leaderboards", {}, "[" + GUILD + "]", R"("guildId":"g1")"},
        {"OpenOrCloseSubmissions", Op(&H::OpenOrCloseSubmissions, false, t), "POST", "road/guild/open",
         "road/guild/open", {{"isOpen", "false"}}, OK, R"("success":true)"},
        {"GiveMoneyToGuildDepartment", Op(&H::GiveMoneyToGuildDepartment, 500, 1, t), "POST",
         "road/guild/distributeMoney", "road/guild/distributeMoney", {{"moneyToSend", "500"}, {"department", "1"}}, OK,
         R"("success":true)"},
        {"BuyGuildItem", Op(&H::BuyGuildItem, 3, t), "POST", "road/guild/buyItem", "road/guild/buyItem",
         {{"itemIndex", "3"}}, OK, R"("success":true)"},
        {"UpgradeGuildPark", Op(&H::UpgradeGuildPark, t), "POST", "road/guild/upgrade", "road/guild/upgrade", {}, OK,
         R"("success":true)"},
        {"PlayLiveEventGame side 0", Op(&H::PlayLiveEventGame, t, 0), "POST", "liveEvent/game", "liveEvent/game", {},
         R"({"liveEventPoints":30})", R"("liveEventPoints":30)"},
        {"PlayLiveEventGame side 2", Op(&H::PlayLiveEventGame, t, 2), "POST", "liveEvent/game", "liveEvent/game",
         {{"eventSide", "2"}}, R"({"liveEventPoints":30})", R"("liveEventPoints":30)"},
        {"GetWeeklyLiveEvent", Op(&H::GetWeeklyLiveEvent, t), "GET", "liveEvent/weekly", "liveEvent/weekly", {},
         R"({"weeklyEvent":{"Name":"Harvest"}})", R"("Name":"Harvest")"},
        {"PlayWeeklyLiveEventGame", Op(&H::PlayWeeklyLiveEventGame, t, 1), "POST", "liveEvent/weeklyGame",
         "liveEvent/weeklyGame", {{"eventSide", "1"}}, R"({"liveEventEnergy":4})", R"("liveEventEnergy":4)"},
        {"BuyEventPlayer", Op(&H::BuyEventPlayer, t, std::string("ev-1")), "POST", "liveEvent/weeklyShop",
         "liveEvent/weeklyShop", {{"playerId", "ev-1"}}, OK, R"("success":true)"},
        {"GetBallpark", Op(&H::GetBallpark, t), "GET", "ballparks/", "ballparks/", {}, PARK, R"("gold":120)"},
        {"CreateBallpark", Op(&H::CreateBallpark, t, std::string("Harbor Yard")), "POST", "ballparks/create",
         "ballparks/create", {{"name", "Harbor Yard"}}, OK, R"("success":true)"},
        {"BuildBuilding", Op(&H::BuildBuilding, t, 1), "POST", "ballparks/build", "ballparks/build",
         {{"buildingId", "1"}}, PARK, R"("gold":120)"},
        {"GetOpponents", Op(&H::GetOpponents, t), "GET", "ballparks/opponents", "ballparks/opponents", {},
         "[" + PARK + "]", R"("gold":120)"},
        {"StartAttack", Op(&H::StartAttack, t, std::string("D4E5F60")), "POST", "ballparks/attack",
         "ballparks/attack", {{"targetTag", "D4E5F60"}}, PARK, R"("gold":120)"},
        {"GetUltimateTeam", Op(&H::GetUltimateTeam, t), "GET", "ultimate/", "ultimate/", {},
         R"({"isEnabled":true,"totalHealthPoints":9})", R"("totalHealthPoints":9)"},
        {"PlayUltimateTeamGame", Op(&H::PlayUltimateTeamGame, t), "POST", "ultimate/play", "ultimate/play", {},
         R"({"points":11})", R"("points":11)"},
        {"GetInboxMessages", Op(&H::GetInboxMessages, t), "GET", "inbox", "inbox", {},
         R"([{"Id":"m1","Title":"Welcome"}])", R"("Title":"Welcome")"},
        {"DeleteInboxMessage", Op(&H::DeleteInboxMessage, t, std::string("m1")), "POST", "inbox/delete",
         "inbox/delete", {{"messageId", "m1"}}, OK, R"("success":true)"},
        {"SetInboxReadStatus", Op(&H::SetInboxReadStatus, t, std::string("m1")), "POST", "inbox/read", "inbox/read",
         {{"messageId", "m1"}}, OK, R"("success":true)"},
        {"RegisterToNewsletter",
         Op(&H::RegisterToNewsletter, t, std::string("fan+news@example.com"), std::string("A1B2C3D"),
            std::string("Coach Vale")),
         "POST", "newsletter", "newsletter",
         {{"email", "fan+news@example.com"}, {"gamerTag", "A1B2C3D"}, {"coachName", "Coach Vale"}}, OK,
         R"("success":true)"},
    };
}

// Supplies the threads that the client's tasks need: a pool for the work and a queue that stands
// for the main thread. No thread drains the queue by itself, so a test has to go through Run to
// see a callback.
class VelkornApiHelperTest : public ::testing::Test {
protected:
    // Must come before the first call, as the endpoints take no threads of their own as arguments.
    void SetUp() override { VornEngine::SetTaskThreads(pool, mainThread); }
    // Both settings are static and would outlive the fixture, so they are put back here;
    // GoogleTest runs this even after a fatal assertion. Without it the next test could meet the
    // threads or the trusted certificate of this one.
    void TearDown() override {
        VornEngine::SetTaskThreads(nullptr, nullptr);
        HttpTransport::SetTrustFile("");
    }

    // Starts the call and then plays the main thread: it runs queued callbacks on the test's own
    // thread until one marks the outcome done or 20 seconds have passed. As the callback runs
    // inside RunPending, the outcome needs no lock.
    Outcome Run(const Call& call) {
        Outcome outcome;
        call(outcome);
        // The steady clock keeps the limit right when the system time is changed during a run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!outcome.done && std::chrono::steady_clock::now() < deadline) {
            // The short wait bounds each round, so the deadline is looked at again about ten times
            // a second even when nothing is queued.
            mainThread->WaitForPending(std::chrono::milliseconds(100));
            mainThread->RunPending();
        }
        // GoogleTest's ASSERT macros need a function that returns void, so this one can only
        // record the failure and go on to return the outcome.
        EXPECT_TRUE(outcome.done) << "the task never came back";
        return outcome;
    }

    // Every case answered well, then with an error status, a body that is no
    // JSON and an empty body.
    void RunEveryEndpoint(test::MakerTestServer& server) {
        for (const auto& c : Cases()) {
            // Adds the row's name to each failure below; without it a failed check would not tell
            // which endpoint it belongs to.
            SCOPED_TRACE(c.name);
            // One server handles the whole table, and the row before has left four requests
            // behind. They have to go before the count of exactly one is checked.
            server.ClearRequests();
            server.Serve(c.servedPath, c.reply);
            const Outcome good = Run(c.call);
            EXPECT_FALSE(good.failed) << good.error;
            EXPECT_TRUE(good.hasRecord);
            // Finding the piece shows that the reply's fields reached the record, which a mere
            // "has a record" would not.
            EXPECT_NE(good.record.find(c.inRecord), std::string::npos) << good.record;

            const auto requests = server.Requests();
            // Fatal, because the next line reads the first request. It ends the whole function, so
            // the remaining rows are not run after it.
            ASSERT_EQ(requests.size(), 1u);
            const auto& request = requests[0];
            EXPECT_EQ(request.method, c.method);
            EXPECT_EQ(request.rawTarget, std::string(MakerServer::API_PATH) + c.target);
            if (std::string(c.method) == "GET") {
                // A GET carries the ticket apart from its query, and the params must match the
                // row's fields alone.
                EXPECT_EQ(request.sessionId, TICKET);
                EXPECT_EQ(request.params, c.fields) << "the query holds no ticket";
            } else {
                // A POST form starts with the ticket, followed by the row's fields in order.
                // JoinFranchise with 3 must give sessionId and then franchiseId=3.
                Fields expected = {{"sessionId", TICKET}};
                expected.insert(expected.end(), c.fields.begin(), c.fields.end());
                EXPECT_EQ(request.params, expected) << request.body;
                EXPECT_TRUE(request.sessionId.empty()) << "a POST carries the ticket in its form only";
            }

            // Two replies with one fault each: a good body under status 500, and a body that is no
            // JSON under status 200. Either one has to make the task fail.
            for (const auto& [body, status] : {std::pair<std::string, int>{c.reply, 500}, {"<html>busy</html>", 200}}) {
                server.Serve(c.servedPath, body, status);
                const Outcome bad = Run(c.call);
                EXPECT_TRUE(bad.failed) << status << " " << body;
            }
            // An empty body is neither a failure nor a record. Callers get an empty optional, so
            // this result has to stay distinct from the two failures above.
            server.Serve(c.servedPath, "");
            const Outcome empty = Run(c.call);
            EXPECT_FALSE(empty.failed) << empty.error;
            EXPECT_FALSE(empty.hasRecord);
        }
    }

    // GoogleTest makes a new fixture for each test, so no test sees callbacks left in another
    // one's queue.
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(2);
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
};

// Works without a trust file, since plain HTTP is allowed towards this machine; the HttpTransport
// test below covers the addresses where it is not.
TEST_F(VelkornApiHelperTest, EveryEndpointOverPlainHttpToThisMachine) {
    test::MakerTestServer server;
    RunEveryEndpoint(server);
}

// The same table must pass unchanged over TLS. The certificate is declared before the server and
// so is destroyed after it.
TEST_F(VelkornApiHelperTest, EveryEndpointOverTlsWithTheTrustedCertificate) {
    const test::ThrowawayCertificate certificate;
    test::MakerTestServer server(certificate.CertificateFile(), certificate.KeyFile());
    // Without this line the handshake fails, as the first half of the next test shows.
    HttpTransport::SetTrustFile(certificate.CertificateFile());
    RunEveryEndpoint(server);
}

// Covers the two separate checks of a certificate: whether its issuer is trusted, and whether it
// was issued for the host that was asked. The untrusted case has to run first, while no trust file
// is set.
TEST_F(VelkornApiHelperTest, ACertificateThatDoesNotValidateIsRefused) {
    const test::ThrowawayCertificate certificate;
    test::MakerTestServer server(certificate.CertificateFile(), certificate.KeyFile());
    // The path is served on both servers, so a client that skipped a check would get a record and
    // the expectation would fail.
    server.Serve("users/me", USER);
    EXPECT_TRUE(Run(Op(&VelkornApiHelper::GetUserAccount, std::string(TICKET))).failed)
        << "not in the system's trust store";

    // This certificate is trusted a few lines below, which leaves the wrong host name as the one
    // reason to refuse it.
    const test::ThrowawayCertificate elsewhere("example.org", "DNS:example.org");
    test::MakerTestServer impostor(elsewhere.CertificateFile(), elsewhere.KeyFile());
    impostor.Serve("users/me", USER);
    HttpTransport::SetTrustFile(elsewhere.CertificateFile());
    const Outcome wrongName = Run(Op(&VelkornApiHelper::GetUserAccount, std::string(TICKET)));
    EXPECT_TRUE(wrongName.failed) << "trusted, but issued for another host";
    // The refusal must come during the handshake. A request recorded here would mean that the
    // ticket had already been sent to the wrong server.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(impostor.Requests().empty());
}

// The tag "Ace+1 & co" must become Ace%2B1%20%26%20co. A bare + could be read back as a space, and
// a bare & would end the field early and leave "Ace 1 ".
TEST_F(VelkornApiHelperTest, TheLiveContentAsksWithAnEmptyTicketAndAnEncodedTag) {
    test::MakerTestServer server;
    server.Serve("live/content", R"({"ListPromoCodes":[]})");
    const Outcome outcome = Run(Op(&VelkornApiHelper::GetLiveOpsContent, std::string("Ace+1 & co")));
    EXPECT_TRUE(outcome.hasRecord) << outcome.error;
    // at() throws when no request arrived, which fails the test instead of reading past the end.
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.rawTarget, std::string(MakerServer::API_PATH) + "live/content?gamerTag=Ace%2B1%20%26%20co");
    EXPECT_EQ(request.params, (Fields{{"gamerTag", "Ace+1 & co"}}));
    EXPECT_TRUE(request.sessionId.empty()) << "no ticket goes with the live content";
}

// Unlike the endpoints, DoHttpGetCall takes a whole address, so these calls are written as lambdas
// instead of going through Op.
TEST_F(VelkornApiHelperTest, TheNamesImportReadsOnlyHttpsAndAtMostOneMebibyte) {
    const test::ThrowawayCertificate certificate;
    test::MakerTestServer server(certificate.CertificateFile(), certificate.KeyFile());
    HttpTransport::SetTrustFile(certificate.CertificateFile());
    server.Serve("names+list.json", OK);
    const std::string address = server.BaseUrl() + MakerServer::API_PATH + "names+list.json";
    const Outcome read = Run([&](Outcome& outcome) { VelkornApiHelper::DoHttpGetCall<MpApiResponse>(address, Into<MpApiResponse>(outcome)); });
    EXPECT_TRUE(read.hasRecord) << read.error;
    // The address was given with a bare + in its path, and the client encodes it before sending.
    EXPECT_EQ(server.Requests().at(0).rawTarget, std::string(MakerServer::API_PATH) + "names%2Blist.json");

    // The body is two bytes over the limit: the brackets plus MAX_HTTP_GET_BYTES spaces between
    // them. It is valid JSON for an empty list, so its size is the only thing that can make the
    // read fail.
    server.Serve("names+list.json", "[" + std::string(VelkornApiHelper::MAX_HTTP_GET_BYTES, ' ') + "]");
    EXPECT_TRUE(Run([&](Outcome& outcome) { VelkornApiHelper::DoHttpGetCall<std::vector<int>>(address, Into<std::vector<int>>(outcome)); }).failed);

    // This server is on the same machine, where the endpoints may use plain HTTP; the import
    // refuses it even there.
    test::MakerTestServer plain;
    plain.Serve("names.json", OK);
    const std::string plainAddress = plain.BaseUrl() + MakerServer::API_PATH + "names.json";
    EXPECT_TRUE(Run([&](Outcome& outcome) { VelkornApiHelper::DoHttpGetCall<MpApiResponse>(plainAddress, Into<MpApiResponse>(outcome)); }).failed);
    EXPECT_TRUE(plain.Requests().empty()) << "plain http is refused before anything is sent";
}

TEST(HttpTransport, PlainHttpGoesOnlyToThisMachine) {
    // A foreign host, a host name that merely begins with the loopback address, a loopback address
    // behind a user name, and another scheme. The second would pass a check that compares just the
    // start of the address.
    for (const char* address : {"http://example.org/xb21/api/users/me", "http://127.0.0.1.example.org/",
                                "http://user@127.0.0.1/", "ftp://127.0.0.1/"}) {
        HttpRequest request;
        request.url = address;
        EXPECT_THROW(HttpTransport::Send(request), HttpError) << address;
    }
}

// Makes one GET and one POST fail and searches what was logged for the ticket and for the value in
// the query.
TEST_F(VelkornApiHelperTest, NoLogLineHoldsATicketOrAQuery) {
    std::vector<std::string> lines;
    // The logger is shared by the whole process, so its state is remembered here and put back
    // after the calls.
    const bool wasLogging = Logger::CanLog();
    Logger::SetEnabled(true);
    Logger::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    test::MakerTestServer server;
    // An error status is used because a failure gives the client something to log.
    server.Serve("users/leaderboards", "{}", 503);
    server.Serve("game/play/ranked", "{}", 503);
    EXPECT_TRUE(Run(Op(&VelkornApiHelper::GetLeaderboardData, std::string(TICKET), std::string("secret"))).failed);
    EXPECT_TRUE(Run(Op(&VelkornApiHelper::PlayRankedGame, std::string(TICKET))).failed);
    // The sink refers to the local list of lines and has to be removed before that list goes away.
    // The checks above are EXPECTs, so a failed one still lets control reach this point.
    Logger::SetSink(nullptr);
    Logger::SetEnabled(wasLogging);
    // With no lines at all the loop below would pass without having checked anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        // Looking for the first two characters finds the ticket in its plain form, in its
        // percent-encoded form and when it is cut short.
        EXPECT_EQ(line.find("T1"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

} // namespace
} // namespace xb
