#include "MakerFixture.h"

#include "baseball/BaseballTeamBuilder.h"
#include "baseball/BaseballTeamJson.h"
#include "baseball/PlayerNames.h"
#include "model/Resources.h"
#include "online/MakerServer.h"
#include "state/VornEngine.h"

#include <csignal>
#include <fstream>
#include <httplib.h>

namespace xb::server::test {

MakerProcess::MakerProcess(int backendPort, const std::vector<std::string>& extra, const nlohmann::json& rules,
                           const std::string& postgres) {
    const auto config = folder_.Path() / "maker.json";
    const auto rulesFile = folder_.Path() / "rules.json";
    if (!rules.is_null()) std::ofstream(rulesFile) << rules.dump();
    nlohmann::json settings{
        {"serverKey", kServerKey},
        {"adminKey", kAdminKey},
        {"backendUrl", "http://127.0.0.1:" + std::to_string(backendPort)},
        {"maxBodyBytes", 1024 * 1024},
        {"loginsPerMinute", 10000},
        {"loginBurst", 10000},
        {"workers", 8},
        {"rulesFile", rules.is_null() ? "" : rulesFile.string()}};
    if (!postgres.empty()) settings["postgres"] = postgres;
    std::ofstream(config) << settings.dump();
    std::vector<std::string> arguments = {"--config",
                                          config.string(),
                                          "--listen",
                                          "127.0.0.1:0",
                                          "--plain-http",
                                          "--data",
                                          (folder_.Path() / "data").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    service_ = std::make_unique<testing::ChildService>(XB_MAKER_EXE, arguments, std::vector<int>{},
                                                       LogFile().string());
}

MakerTest::MakerTest(const nlohmann::json& rules, const std::string& postgres)
    : maker(backend.Port(), {}, rules, postgres) {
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
    const auto account = Await(VelkornApiHelper::Login(coach.ticket, tag));
    EXPECT_TRUE(account && account->Id) << "login of " << tag;
    const auto saved = Await(VelkornApiHelper::SaveTeam(coach.ticket, TeamJson(), 12, 40));
    EXPECT_TRUE(saved && saved->success) << "lineup of " << tag;
    return coach;
}

std::string MakerTest::TeamJson(const std::string& city) {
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
    return reply.status == 200 ? reply.body.at("nowMs").get<std::int64_t>() : 0;
}

} // namespace

std::int64_t MakerTest::AdvanceClock(std::int64_t byMs) const {
    return MoveClock(maker.Port(), {{"advanceMs", byMs}});
}

std::int64_t MakerTest::SetClock(std::int64_t nowMs) const {
    return MoveClock(maker.Port(), {{"nowMs", nowMs}});
}

} // namespace xb::server::test
