/*
 * Runs each test against a local backend and a local maker server, points the process-wide online
 * clients at them, and drives the screens through a scene. The backend starts first because the
 * maker is given its port, and destruction resets the clients so that the next test inherits
 * nothing. A test logs in, opens a route, lets it settle, then reads or clicks widgets of the top
 * screen by name. The maker and admin helpers talk to the servers directly, past the screens, and
 * those that carry the user's ticket need the login first.
 */
#include "ui/online/OnlineScreensFixture.h"

#include "online/GameBackendHttp.h"
#include "online/HttpTransport.h"
#include "online/LiveOpsManager.h"
#include "online/MakerServer.h"
#include "online/OnlineReachability.h"
#include "online/PellumService.h"
#include "online/PercentEncoding.h"
#include "online/PlayfabService.h"
#include "online/SideBySideLoads.h"
#include "sports/baseball/BaseballTeamJson.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"

#include <QCoreApplication>
#include <QVariant>
#include <atomic>
#include <fstream>

namespace xb::test {
namespace {

// Blocks until the reply is there. A status other than 200 is recorded as a test failure but does
// not stop the caller. A body that is not JSON comes back as a discarded value instead of throwing
// here, so a caller's `.at(...)` on it throws.
nlohmann::json Send(const std::string& method, const std::string& url, const std::string& body,
                    const std::string& contentType,
                    std::vector<std::pair<std::string, std::string>> headers) {
    HttpRequest request;
    request.method = method;
    request.url = url;
    request.body = body;
    request.contentType = contentType;
    request.headers = std::move(headers);
    const HttpReply reply = HttpTransport::Send(request);
    EXPECT_EQ(reply.status, 200) << method << " " << url << ": " << reply.body;
    return nlohmann::json::parse(reply.body, nullptr, false);
}

// The maker's settings naming a rules file written into `folder`, when there are rules.
nlohmann::json RulesSettings(const std::filesystem::path& folder, const nlohmann::json& rules) {
    // Only null means no rules: an empty object still gets a file and is passed on.
    if (rules.is_null()) return nlohmann::json::object();
    const auto file = folder / "rules.json";
    // The stream is a temporary, so the file is flushed and closed before its path is handed out.
    std::ofstream(file) << rules.dump();
    return {{"rulesFile", file.string()}};
}

} // namespace

// The settings and both ports are kept as members because a restart needs them after the server
// objects are gone.
OnlineScreensFixture::OnlineScreensFixture(const nlohmann::json& makerRules)
    : backend(server::testing::StartTestBackend(backendFolder.Path())),
      maker(server::testing::StartTestMaker(makerFolder.Path(), backend->Port(), {},
                                            RulesSettings(makerFolder.Path(), makerRules))),
      scene(career),
      makerSettings_(RulesSettings(makerFolder.Path(), makerRules)),
      backendPort_(backend->Port()),
      makerPort_(maker->Port()) {
    scene.Settle();
    GameBackendHttp::SetBaseUrl(BackendUrl());
    GameBackendHttp::SetTitleId("XB21");
    MakerServer::SetBaseUrl(MakerUrl());
    PlayfabService::ResetInstance();
    // Comes after the reset, so the instance installed is the one the test goes on to use.
    GameBackendHttp::Install(PlayfabService::GetInstance());
}

void ForgetTheOnlineClients() {
    OnlineReachability::Reset();
    PellumService::ClearOnlineState();
    PlayfabService::ResetInstance();
    LiveOpsManager::ResetInstance();
    GameBackendHttp::SetBaseUrl("");
    GameBackendHttp::SetTitleId("");
    MakerServer::SetBaseUrl("");
    HttpTransport::SetTrustFile("");
}

// The body runs before the members are destroyed, so the clients let go of the addresses before
// the fixture's servers are torn down.
OnlineScreensFixture::~OnlineScreensFixture() {
    ForgetTheOnlineClients();
}

// Needs a running backend: the pointer is null between StopServices and StartServicesAgain. The
// same holds for the maker's address below.
std::string OnlineScreensFixture::BackendUrl() const {
    return "http://127.0.0.1:" + std::to_string(backend->Port());
}
std::string OnlineScreensFixture::MakerUrl() const {
    return "http://127.0.0.1:" + std::to_string(maker->Port());
}

// Waits for the session and the maker account together, then for the title data. The title data
// callback ignores its result, so a failed load ends that wait as well.
void OnlineScreensFixture::LogIn() {
    auto& service = PlayfabService::GetInstance();
    service.Login();
    scene.WaitInRealTime([&] { return service.IsLoggedIn() && PellumService::HasAccount(); });
    bool titleData = false;
    service.LoadTitleData([&](bool) { titleData = true; });
    scene.WaitInRealTime([&] { return titleData; });
}

// Empty while there is no session.
std::string OnlineScreensFixture::Ticket() const {
    return PlayfabService::GetInstance().GetSessionId().value_or("");
}

std::string OnlineScreensFixture::GamerTag() const {
    return PlayfabService::GetInstance().GetGamerTag();
}

// Gives the screen time to appear but does not wait for its loads; Settle or LetRequestsLand does
// that.
AbstractScreen* OnlineScreensFixture::Open(const std::string& route, std::shared_ptr<INavigationArgs> args) {
    AbstractScreen* screen = scene.stack.screens->LoadScreen(route, std::move(args), true);
    scene.Advance(300);
    return screen;
}

void OnlineScreensFixture::LetRequestsLand() {
    // A request outside a side-by-side scope runs after every load before it.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    // The flag is shared with the request, so it outlives this call even if the request runs late.
    SideBySideLoads::Submit([ran] { *ran = true; });
    scene.WaitInRealTime([&] { return ran->load(); });
    QCoreApplication::processEvents();
    scene.Advance(100);
}

// The loading layout is looked up afresh on each check because the top screen can change
// meanwhile. A screen without one counts as settled.
void OnlineScreensFixture::Settle() {
    scene.RunUntil([&] {
        auto* loading = Find("LoadingLayout");
        return !loading || !loading->property("visible").toBool();
    });
    scene.Advance(300);
}

// Searches the top screen only, so a widget on a covered screen is not found.
QObject* OnlineScreensFixture::Find(const char* name) const {
    AbstractScreen* top = scene.Top();
    return top ? ObjectTreeUtils::FindDeepChild(top->Root(), QString::fromLatin1(name)) : nullptr;
}

// A missing widget fails the test but returns only from this helper; the test's next line still
// runs.
void OnlineScreensFixture::Click(const char* name) {
    QObject* widget = Find(name);
    ASSERT_TRUE(widget) << name;
    Scene::Click(widget);
    scene.Advance(50);
}

// Sets the property directly, so no key events reach the field.
void OnlineScreensFixture::Type(const char* field, const QString& text) {
    QObject* widget = Find(field);
    ASSERT_TRUE(widget) << field;
    widget->setProperty("text", text);
}

// A missing widget reads the same as an empty one, so an empty result does not prove that the
// label exists.
QString OnlineScreensFixture::Text(const char* name) const {
    QObject* widget = Find(name);
    return widget ? widget->property("text").toString() : QString();
}

nlohmann::json OnlineScreensFixture::MakerGet(const std::string& path) const {
    return Send("GET", MakerUrl() + "/xb21/api/" + path, "", "", {{"sessionId", Ticket()}});
}

nlohmann::json OnlineScreensFixture::MakerPost(const std::string& path,
                                              std::vector<std::pair<std::string, std::string>> fields) {
    return MakerPostAs(Ticket(), path, std::move(fields));
}

nlohmann::json OnlineScreensFixture::MakerPostAs(const std::string& ticket, const std::string& path,
                                                 std::vector<std::pair<std::string, std::string>> fields) {
    // A POST carries the session as its first form field, whereas MakerGet sends it as a header.
    fields.insert(fields.begin(), {"sessionId", ticket});
    return Send("POST", MakerUrl() + "/xb21/api/" + path, PercentEncoding::FormBody(fields),
                "application/x-www-form-urlencoded", {});
}

// Logs in by a plain request, leaving the user's own session in PlayfabService untouched.
std::string OnlineScreensFixture::CoachTicket(const std::string& customId) {
    return Send("POST", BackendUrl() + "/login/custom",
                nlohmann::json{{"titleId", "XB21"}, {"customId", customId}, {"create", true}}.dump(),
                "application/json", {})
        .at("ticket");
}

// Moves the maker's clock, not the scene's, and returns the server's new time. Eight days, for
// example, are 691200000 ms.
long long OnlineScreensFixture::AdvanceMakerClock(long long ms) {
    return Send("POST", MakerUrl() + "/admin/clock", nlohmann::json{{"advanceMs", ms}}.dump(),
                "application/json", {{"X-Admin-Key", server::testing::TEST_ADMIN_KEY}})
        .at("nowMs");
}

// The grant is addressed by player id, which this second login under the client's own custom id
// supplies. The client must already have a custom id.
void OnlineScreensFixture::GrantReward(const std::string& itemId) {
    const auto login = Send(
        "POST", BackendUrl() + "/login/custom",
        nlohmann::json{{"titleId", "XB21"}, {"customId", *PlayfabService::GetInstance().GetCustomId()}, {"create", true}}
            .dump(),
        "application/json", {});
    Send("POST", BackendUrl() + "/admin/grant",
         nlohmann::json{{"playerId", login.at("playerId")}, {"catalog", PlayfabService::REWARD_CATALOG}, {"itemId", itemId}}
             .dump(),
         "application/json", {{"X-Admin-Key", server::testing::TEST_ADMIN_KEY}});
}

std::string OnlineScreensFixture::AnotherCoach(const std::string& customId) {
    const std::string ticket = CoachTicket(customId);
    // A tag of the id's own: seven hexadecimal characters.
    std::string tag = "C0FFEE0";
    // Only the id's last character counts: "coach-7" gives "C0FFEE7", and another id ending in 7
    // would get the same tag. The id must not be empty, and it should end in a hexadecimal digit.
    tag.back() = customId.back();
    const std::vector<std::pair<std::string, std::string>> auth = {{GameBackendHttp::TICKET_HEADER, ticket}};
    Send("PUT", BackendUrl() + "/player/display-name", nlohmann::json{{"displayName", tag}}.dump(),
         "application/json", auth);
    Send("PUT", BackendUrl() + "/player/data", nlohmann::json{{"data", {{"gamerTag", tag}}}}.dump(),
         "application/json", auth);
    // Signs the form with the new coach's ticket, where MakerPost would act as the user.
    const auto form = [&](PercentEncoding::Fields fields) {
        fields.insert(fields.begin(), {"sessionId", ticket});
        return PercentEncoding::FormBody(fields);
    };
    Send("POST", MakerUrl() + "/xb21/api/users/login", form({{"gamerTag", tag}}),
         "application/x-www-form-urlencoded", {});
    nlohmann::json team = career.UserTeam();
    // The lineup is a copy of the user's team under another city, which tells the two apart.
    team["City"] = "Port Alder";
    Send("POST", MakerUrl() + "/xb21/api/game/lineup",
         form({{"team", team.dump()},
               {"trainingPoints", "0"},
               {"achievementLevel", "1"},
               {"platform", "android"},
               {"meta", "23"}}),
         "application/x-www-form-urlencoded", {});
    return tag;
}

// The client loads the title data again after the upload, since it would otherwise still hold what
// it read at login.
void OnlineScreensFixture::SetTitleData(const std::string& key, const std::string& value) {
    Send("POST", BackendUrl() + "/admin/title-data", nlohmann::json{{"data", {{key, value}}}}.dump(),
         "application/json", {{"X-Admin-Key", server::testing::TEST_ADMIN_KEY}});
    bool loaded = false;
    PlayfabService::GetInstance().LoadTitleData([&](bool) { loaded = true; });
    scene.WaitInRealTime([&] { return loaded; });
}

// The maker stops first, as it was started against the backend's port. The folders stay, so a
// restart uses the same ones.
void OnlineScreensFixture::StopServices() {
    maker.reset();
    backend.reset();
}

// Both servers take their earlier ports again because the clients' base addresses were set once,
// in the constructor.
void OnlineScreensFixture::StartServicesAgain() {
    backend = server::testing::StartTestBackend(backendFolder.Path(),
                                                {"--listen", "127.0.0.1:" + std::to_string(backendPort_)});
    maker = server::testing::StartTestMaker(makerFolder.Path(), backendPort_,
                                            {"--listen", "127.0.0.1:" + std::to_string(makerPort_)}, makerSettings_);
}

} // namespace xb::test
