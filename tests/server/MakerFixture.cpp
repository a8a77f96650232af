/*
 * Starts a maker service beside the backend for each test and points the game's client at it, then
 * undoes the process-wide settings when the test ends. Coaches are made in two steps, first as a
 * player with a tag at the backend, then with an account and a lineup on the maker, and the second
 * needs the ticket of the first. The clock helpers go through the maker's admin route, so a test
 * moves the service's time and not its own.
 */
#include "MakerFixture.h"

#include "model/Resources.h"
#include "online/MakerServer.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/BaseballTeamJson.h"
#include "sports/baseball/PlayerNames.h"
#include "state/VornEngine.h"

#include <chrono>
#include <csignal>
#include <httplib.h>
#include <thread>

namespace xb::server::test {

namespace {

// The test's rules in a file beside the settings, and the store, as asked.
nlohmann::json MakerSettings(const std::filesystem::path& folder, const nlohmann::json& rules,
                             const std::string& postgres) {
    nlohmann::json settings = nlohmann::json::object();
    // Null rules write no file and leave the setting out, so the service keeps its built-in ones.
    if (!rules.is_null()) {
        const auto rulesFile = folder / "rules.json";
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the service is told of it.
        std::ofstream(rulesFile) << rules.dump();
        settings["rulesFile"] = rulesFile.string();
    }
    if (!postgres.empty()) settings["postgres"] = postgres;
    return settings;
}

} // namespace

// The folder is declared before the service: it exists when the service starts and is removed
// after the service has been let go.
MakerProcess::MakerProcess(int backendPort, const std::vector<std::string>& extra,
                           const nlohmann::json& rules, const std::string& postgres)
    : service_(testing::StartTestMaker(folder_.Path(), backendPort, extra,
                                       MakerSettings(folder_.Path(), rules, postgres))) {}

// The maker checks tickets with the backend and needs its port, so the backend must stay declared
// before it.
MakerTest::MakerTest(const nlohmann::json& rules, const std::string& postgres,
                     const std::vector<std::string>& extra)
    : maker(backend.Port(), extra, rules, postgres) {
    // A refused large body closes the connection under the sender.
    std::signal(SIGPIPE, SIG_IGN);
    Resources::SetRoot(xb::test::AssetsDir());
    VornEngine::SetTaskThreads(pool, nullptr);
    MakerServer::SetBaseUrl("http://127.0.0.1:" + std::to_string(maker.Port()));
}

MakerTest::~MakerTest() {
    MakerServer::SetBaseUrl("");
    VornEngine::SetTaskThreads(nullptr, nullptr);
}

Coach MakerTest::NewCoach(const std::string& customId, const std::string& tag) {
    return {backendClient.Player(customId, tag).ticket, tag};
}

Coach MakerTest::Joined(const std::string& customId, const std::string& tag) {
    const Coach coach = NewCoach(customId, tag);
    // Failures are recorded with EXPECT, as ASSERT can't be used in a function that returns a
    // value; the coach is returned even then.
    const auto account = Await(VelkornApiHelper::Login(coach.ticket, tag));
    EXPECT_TRUE(account && account->Id) << "login of " << tag;
    const auto saved = Await(VelkornApiHelper::SaveTeam(coach.ticket, TeamJson(), 12, 40));
    EXPECT_TRUE(saved && saved->success) << "lineup of " << tag;
    return coach;
}

std::string MakerTest::TeamJson(const std::string& city) {
    // The team is generated once per process. Each call parses its own copy and changes the city
    // there, so teams differ in nothing else.
    static const std::string json = [] {
        BaseballTeam team("Port Alder", "Comets", "#1E6FD9");
        BaseballTeamBuilder::GenerateTeam(team, PlayerNames::LoadPackaged(), nullptr, nullptr, true, nullptr);
        return nlohmann::json(team).dump();
    }();
    auto team = nlohmann::json::parse(json);
    team["City"] = city;
    return team.dump();
}

Reply MakerTest::Raw(const std::string& method, const std::string& path, const std::string& body,
                     const std::vector<std::pair<std::string, std::string>>& headers,
                     const std::string& contentType) const {
    BackendClient client(maker.Port());
    return client.Send(method, path, body, contentType, headers);
}

namespace {

std::int64_t MoveClock(int port, const nlohmann::json& move) {
    BackendClient client(port);
    const auto reply = client.Admin("/admin/clock", move);
    EXPECT_EQ(reply.status, 200) << reply.body;
    // A refused move fails the test and gives 0, without reading a time that the reply may not
    // have.
    return reply.status == 200 ? reply.body.at("nowMs").get<std::int64_t>() : 0;
}

} // namespace

std::int64_t MakerTest::AdvanceClock(std::int64_t byMs) const {
    // Moving by 0 leaves the clock alone and just reads it.
    return MoveClock(maker.Port(), {{"advanceMs", byMs}});
}

std::int64_t MakerTest::SetClock(std::int64_t nowMs) const {
    return MoveClock(maker.Port(), {{"nowMs", nowMs}});
}

std::int64_t MakerTest::WeekEndAhead(const Coach& coach) {
    // A failed request gives 0, which is never ahead of the clock, so the loop asks again.
    const auto weekEnd = [&] {
        const auto trip = Await(VelkornApiHelper::GetRoadTripInfo(coach.ticket));
        return trip ? trip->endDate : 0;
    };
    // At most 100 rounds with 50 ms between them, about five seconds of waiting. The end is then
    // asked for once more and returned as it is, even if it still lies behind.
    for (int i = 0; i < 100 && weekEnd() <= AdvanceClock(0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return weekEnd();
}

} // namespace xb::server::test
