/*
 * Turns the game's online reads and actions into HTTP requests: a call names a route, packs its
 * arguments as text and states the type of its answer. Reads pass the session ticket beside the
 * path to GetGetRequest, while actions put it first among the posted fields with WithTicket.
 * RunOnWorker carries work to a worker thread and its follow-up to the main thread, with
 * SideBySideLoads deciding what may overlap. The live-ops manager is served differently:
 * InstallLiveOpsFetcher gives it a function that delivers the raw body, or nothing after a
 * failure.
 */
#include "online/VelkornApiHelper.h"

#include "model/Logger.h"
#include "online/LiveOpsManager.h"
#include "online/SideBySideLoads.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"

namespace xb {
namespace {

using Fields = VelkornApiHelper::Fields;

// Booleans travel as these words; std::to_string would turn them into 1 and 0.
std::string Flag(bool value) {
    return value ? "true" : "false";
}

// For values placed inside an address. Posted fields are handed over as they are, without this
// step.
std::string Encoded(const std::string& value) {
    return PercentEncoding::Encode(value);
}

} // namespace

// Sends on the calling thread and hands on only the body of the answer. An HttpError reaches the
// caller whether or not it is logged; any other exception passes through without a log entry here.
std::string VelkornApiHelper::Fetch(const HttpRequest& request, bool logFailures) {
    try {
        return HttpTransport::Send(request).body;
    } catch (const HttpError& e) {
        if (logFailures) Logger::LogException(e);
        // A bare throw passes on the same exception object, so the caller still sees its full type
        // and data.
        throw;
    }
}

// Runs `work` off the calling thread, then posts `onMainThread` if there is one. The post comes
// after `work` has returned, so the follow-up can rely on its results. If `work` throws, nothing
// is posted, so work that must report a failure has to catch it and store it itself.
void VelkornApiHelper::RunOnWorker(std::function<void()> work, std::function<void()> onMainThread) {
    // Looked up on the calling thread and before the callback is moved away below, since a
    // moved-from function can no longer be tested. An empty callback leaves this null, which the
    // worker checks before posting.
    auto mainThread = onMainThread ? VornEngine::TaskMainThread() : nullptr;
    // Whether the work joins the ordered line or the side-by-side pool depends on the scopes open
    // on the calling thread at this moment, so a caller has to make its request while its scope is
    // still open. Submit throws std::logic_error straight to the caller when no task pool is set.
    SideBySideLoads::Submit(
        [work = std::move(work), onMainThread = std::move(onMainThread), mainThread = std::move(mainThread)] {
            work();
            if (mainThread) mainThread->Post(onMainThread);
        });
}

// A bare plus is read as a space in form data and in many query strings, so "a+b" becomes "a%2Bb".
// Nothing else is escaped, the percent sign included, which means a second pass leaves the text
// unchanged.
std::string VelkornApiHelper::ReplacePlus(const std::string& address) {
    std::string replaced;
    for (const char c : address) replaced += c == '+' ? std::string("%2B") : std::string(1, c);
    return replaced;
}

// Puts the ticket ahead of the other fields. The list is taken by value, so the caller's own copy
// stays as it was, and a call with no arguments of its own sends the ticket alone.
Fields VelkornApiHelper::WithTicket(const std::string& sessionId, Fields fields) {
    fields.insert(fields.begin(), {"sessionId", sessionId});
    return fields;
}

// Posts the gamer tag with the ticket and answers with the same account type as GetUserAccount, so
// one handler can serve both.
auto VelkornApiHelper::Login(const std::string& sessionId, const std::string& gamerTag, Then<PellumUser> then)
    -> Task<PellumUser> {
    return GetPostRequest<PellumUser>("users/login", WithTicket(sessionId, {{"gamerTag", gamerTag}}), std::move(then));
}

auto VelkornApiHelper::GetUserAccount(const std::string& sessionId, Then<PellumUser> then) -> Task<PellumUser> {
    return GetGetRequest<PellumUser>("users/me", sessionId, std::move(then));
}

// The tag becomes a part of the path, where reserved characters in it could be taken for a piece
// of the route, hence the encoding.
auto VelkornApiHelper::GetFriendProfileAccount(const std::string& sessionId, const std::string& gamerTag,
                                               Then<PellumUser> then) -> Task<PellumUser> {
    return GetGetRequest<PellumUser>("users/profile/" + Encoded(gamerTag), sessionId, std::move(then));
}

// The team goes out as the JSON text the caller made, without being parsed here. Both numbers are
// sent as decimal text, so 250 training points become "250". The two int parameters sit side by
// side, achievementLevel first, and swapping them would still compile. The platform and meta
// fields are the same for every save.
auto VelkornApiHelper::SaveTeam(const std::string& sessionId, const std::string& teamJson, int achievementLevel,
                                int trainingPoints, Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("game/lineup",
                                         WithTicket(sessionId, {{"team", teamJson},
                                                                {"trainingPoints", std::to_string(trainingPoints)},
                                                                {"achievementLevel", std::to_string(achievementLevel)},
                                                                {"platform", "android"},
                                                                {"meta", "23"}}),
                                         std::move(then));
}

// Only the ticket is sent: the caller names no opponent here, unlike in PlayFriendlyGame.
auto VelkornApiHelper::PlayRankedGame(const std::string& sessionId, Then<MpGameScore> then) -> Task<MpGameScore> {
    return GetPostRequest<MpGameScore>("game/play/ranked", WithTicket(sessionId), std::move(then));
}

auto VelkornApiHelper::PlayFriendlyGame(const std::string& sessionId, const std::string& gamerTag, bool,
                                        Then<MpGameScore> then) -> Task<MpGameScore> {
    // The opponent is named in the path, not in a field. The two posted flags are fixed text with
    // a capital letter, unlike the lower-case words that Flag makes.
    return GetPostRequest<MpGameScore>("game/play/unranked/" + Encoded(gamerTag),
                                       WithTicket(sessionId, {{"isRanked", "False"}, {"newEngine", "False"}}),
                                       std::move(then));
}

auto VelkornApiHelper::GetLeaderboardData(const std::string& sessionId, const std::string& leaderboard,
                                          Then<std::vector<PellumUser>> then) -> Task<std::vector<PellumUser>> {
    // The leaderboard name is a query value, so it is encoded to keep an ampersand or equals sign
    // in it from starting another parameter.
    return GetGetRequest<std::vector<PellumUser>>("users/leaderboards?leaderboard=" + Encoded(leaderboard), sessionId,
                                                  std::move(then));
}

// The world ranking has a route of its own and takes no leaderboard name, but the list has the
// same element type as GetLeaderboardData.
auto VelkornApiHelper::GetWorldRankingLeaderboard(const std::string& sessionId, Then<std::vector<PellumUser>> then)
    -> Task<std::vector<PellumUser>> {
    return GetGetRequest<std::vector<PellumUser>>("users/leaderboards/world", sessionId, std::move(then));
}

auto VelkornApiHelper::GetPlayersHistory(const std::string& sessionId, Then<std::vector<MpHistoryEntry>> then)
    -> Task<std::vector<MpHistoryEntry>> {
    return GetGetRequest<std::vector<MpHistoryEntry>>("history", sessionId, std::move(then));
}

// An action, so it is posted with the ticket as a field, even though the notification's id travels
// in the path.
auto VelkornApiHelper::OnUserNotified(const std::string& sessionId, const std::string& notificationId,
                                      Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("users/notified/" + Encoded(notificationId), WithTicket(sessionId),
                                         std::move(then));
}

// The franchise is sent by number; LeaveFranchise sends none, only the ticket.
auto VelkornApiHelper::JoinFranchise(const std::string& sessionId, int franchiseId, Then<MpApiResponse> then)
    -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("tournament/joinFranchise",
                                         WithTicket(sessionId, {{"franchiseId", std::to_string(franchiseId)}}),
                                         std::move(then));
}

auto VelkornApiHelper::LeaveFranchise(const std::string& sessionId, Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("tournament/leaveFranchise", WithTicket(sessionId), std::move(then));
}

auto VelkornApiHelper::GetTournamentInfo(const std::string& sessionId, Then<MpTournament> then) -> Task<MpTournament> {
    return GetGetRequest<MpTournament>("tournament/active", sessionId, std::move(then));
}

// Answers with the tournament itself, the same type GetTournamentInfo gives, so the caller can
// handle joining and reading alike.
auto VelkornApiHelper::JoinTournament(const std::string& sessionId, Then<MpTournament> then) -> Task<MpTournament> {
    return GetPostRequest<MpTournament>("tournament/join", WithTicket(sessionId), std::move(then));
}

// Neither tournament nor opponent is named; the ticket is all the server is given to find them by.
auto VelkornApiHelper::PlayTournamentGame(const std::string& sessionId, Then<MpGameScore> then) -> Task<MpGameScore> {
    return GetPostRequest<MpGameScore>("tournament/game", WithTicket(sessionId), std::move(then));
}

auto VelkornApiHelper::GetTowerData(const std::string& sessionId, Then<MpTower> then) -> Task<MpTower> {
    return GetGetRequest<MpTower>("game/tower", sessionId, std::move(then));
}

auto VelkornApiHelper::PlayTowerGame(const std::string& sessionId, Then<MpGameScore> then) -> Task<MpGameScore> {
    return GetPostRequest<MpGameScore>("game/tower/play", WithTicket(sessionId), std::move(then));
}

// The chosen number is passed on without a range check, and the answer has its own type rather
// than the MpTower that GetTowerData returns.
auto VelkornApiHelper::PickTowerBonus(const std::string& sessionId, int bonus, Then<MpTowerBonusResponse> then)
    -> Task<MpTowerBonusResponse> {
    return GetPostRequest<MpTowerBonusResponse>("game/tower/bonus",
                                                WithTicket(sessionId, {{"bonus", std::to_string(bonus)}}),
                                                std::move(then));
}

// Sends no level number and answers with the general MpApiResponse, not with a game score as the
// other modes' play calls do.
auto VelkornApiHelper::PlaySagaLevel(const std::string& sessionId, Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("game/saga/play", WithTicket(sessionId), std::move(then));
}

auto VelkornApiHelper::GetRoadTripInfo(const std::string& sessionId, Then<MpRoadTrip> then) -> Task<MpRoadTrip> {
    return GetGetRequest<MpRoadTrip>("road/active", sessionId, std::move(then));
}

// The target guild is named here and nowhere else among the road calls: PlayRoadTripGame sends
// only the ticket.
auto VelkornApiHelper::StartRoadTripGame(const std::string& sessionId, const std::string& targetGuildId,
                                         bool isPinging, Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>(
        "road/startGame", WithTicket(sessionId, {{"isPinging", Flag(isPinging)}, {"targetGuildId", targetGuildId}}),
        std::move(then));
}

auto VelkornApiHelper::PlayRoadTripGame(const std::string& sessionId, Then<MpRoadGameScore> then)
    -> Task<MpRoadGameScore> {
    return GetPostRequest<MpRoadGameScore>("road/game", WithTicket(sessionId), std::move(then));
}

// No amount or distance goes with the request, so the caller cannot set the price through this
// call.
auto VelkornApiHelper::UseGemsForFastTravel(const std::string& sessionId, Then<MpApiResponse> then)
    -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("road/game/fastTravel", WithTicket(sessionId), std::move(then));
}

// The division is sent only at creation; EditGuild has no such field. The open state goes out as
// the word true or false.
auto VelkornApiHelper::CreateGuild(const std::string& sessionId, const std::string& name, const std::string& logo,
                                   bool isOpen, int division, Then<MpGuild> then) -> Task<MpGuild> {
    return GetPostRequest<MpGuild>("road/guild/create",
                                   WithTicket(sessionId, {{"name", name},
                                                          {"logo", logo},
                                                          {"isOpen", Flag(isOpen)},
                                                          {"division", std::to_string(division)}}),
                                   std::move(then));
}

// Name, logo and open state are all sent together, so a caller changing one of them must also pass
// the current values of the other two.
auto VelkornApiHelper::EditGuild(const std::string& sessionId, const std::string& name, const std::string& logo,
                                 bool isOpen, Then<MpGuild> then) -> Task<MpGuild> {
    return GetPostRequest<MpGuild>(
        "road/guild/edit", WithTicket(sessionId, {{"name", name}, {"logo", logo}, {"isOpen", Flag(isOpen)}}),
        std::move(then));
}

auto VelkornApiHelper::GetGuildInfo(const std::string& sessionId, Then<MpGuild> then) -> Task<MpGuild> {
    return GetGetRequest<MpGuild>("road/guild", sessionId, std::move(then));
}

// Reads any guild by its id, which goes encoded into the path, while GetGuildInfo names no guild
// at all.
auto VelkornApiHelper::GetGuildById(const std::string& sessionId, const std::string& guildId, Then<MpGuild> then)
    -> Task<MpGuild> {
    return GetGetRequest<MpGuild>("road/guild/" + Encoded(guildId), sessionId, std::move(then));
}

// The guild's tag is posted as "tag". The calls about a member, KickUser and GiveRoleToUser, use
// "userTag" instead, so the two names must not be mixed up.
auto VelkornApiHelper::JoinGuild(const std::string& sessionId, const std::string& guildTag, Then<MpGuild> then)
    -> Task<MpGuild> {
    return GetPostRequest<MpGuild>("road/guild/join", WithTicket(sessionId, {{"tag", guildTag}}), std::move(then));
}

auto VelkornApiHelper::LeaveGuild(const std::string& sessionId, Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("road/guild/leave", WithTicket(sessionId), std::move(then));
}

auto VelkornApiHelper::KickUser(const std::string& sessionId, const std::string& gamerTag, Then<MpApiResponse> then)
    -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("road/guild/kick", WithTicket(sessionId, {{"userTag", gamerTag}}),
                                         std::move(then));
}

// The role is sent as a plain number with no check of its range here.
auto VelkornApiHelper::GiveRoleToUser(const std::string& sessionId, const std::string& gamerTag, int role,
                                      Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>(
        "road/guild/role", WithTicket(sessionId, {{"userTag", gamerTag}, {"role", std::to_string(role)}}),
        std::move(then));
}

auto VelkornApiHelper::GetGuildsLeaderboards(const std::string& sessionId, Then<std::vector<MpGuild>> then)
    -> Task<std::vector<MpGuild>> {
    return GetGetRequest<std::vector<MpGuild>>("road/guild/leaderboards", sessionId, std::move(then));
}

// The flag is the wanted state, not a switch: sending true twice asks for open both times. The
// ticket comes second in this signature, unlike in most calls here.
auto VelkornApiHelper::OpenOrCloseSubmissions(bool isOpen, const std::string& sessionId, Then<MpApiResponse> then)
    -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("road/guild/open", WithTicket(sessionId, {{"isOpen", Flag(isOpen)}}),
                                         std::move(then));
}

// Two ints stand next to each other, the money first and the department second, so swapped
// arguments would compile and send the wrong amount. The ticket follows them instead of leading.
auto VelkornApiHelper::GiveMoneyToGuildDepartment(int moneyToSend, int department, const std::string& sessionId,
                                                  Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>(
        "road/guild/distributeMoney",
        WithTicket(sessionId, {{"moneyToSend", std::to_string(moneyToSend)}, {"department", std::to_string(department)}}),
        std::move(then));
}

// The item is picked by its index, so the caller's numbering has to match the server's. No price
// is sent.
auto VelkornApiHelper::BuyGuildItem(int itemIndex, const std::string& sessionId, Then<MpApiResponse> then)
    -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("road/guild/buyItem",
                                         WithTicket(sessionId, {{"itemIndex", std::to_string(itemIndex)}}),
                                         std::move(then));
}

auto VelkornApiHelper::UpgradeGuildPark(const std::string& sessionId, Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("road/guild/upgrade", WithTicket(sessionId), std::move(then));
}

// A side above 0 is added as a field, so side 2 sends eventSide=2. Zero or a negative side leaves
// the field out altogether, and only the ticket is posted.
auto VelkornApiHelper::PlayLiveEventGame(const std::string& sessionId, int side, Then<MpLiveEventGameScore> then)
    -> Task<MpLiveEventGameScore> {
    // Both branches spell out Fields because a bare braced list cannot be an operand of the
    // conditional operator.
    return GetPostRequest<MpLiveEventGameScore>(
        "liveEvent/game", WithTicket(sessionId, side > 0 ? Fields{{"eventSide", std::to_string(side)}} : Fields{}),
        std::move(then));
}

auto VelkornApiHelper::GetWeeklyLiveEvent(const std::string& sessionId, Then<MpWeeklyLiveEventResponse> then)
    -> Task<MpWeeklyLiveEventResponse> {
    return GetGetRequest<MpWeeklyLiveEventResponse>("liveEvent/weekly", sessionId, std::move(then));
}

// Follows the same rule for the side as PlayLiveEventGame, on the weekly route, and a change to
// that rule belongs in both.
auto VelkornApiHelper::PlayWeeklyLiveEventGame(const std::string& sessionId, int side,
                                               Then<MpLiveEventGameScore> then) -> Task<MpLiveEventGameScore> {
    return GetPostRequest<MpLiveEventGameScore>(
        "liveEvent/weeklyGame",
        WithTicket(sessionId, side > 0 ? Fields{{"eventSide", std::to_string(side)}} : Fields{}), std::move(then));
}

auto VelkornApiHelper::BuyEventPlayer(const std::string& sessionId, const std::string& playerId,
                                      Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("liveEvent/weeklyShop", WithTicket(sessionId, {{"playerId", playerId}}),
                                         std::move(then));
}

auto VelkornApiHelper::GetBallpark(const std::string& sessionId, Then<MpBallpark> then) -> Task<MpBallpark> {
    // The closing slash is part of the address; a server may treat the path without it as a
    // different one.
    return GetGetRequest<MpBallpark>("ballparks/", sessionId, std::move(then));
}

// Answers with a general MpApiResponse, whereas BuildBuilding returns an MpBallpark.
auto VelkornApiHelper::CreateBallpark(const std::string& sessionId, const std::string& name, Then<MpApiResponse> then)
    -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("ballparks/create", WithTicket(sessionId, {{"name", name}}), std::move(then));
}

auto VelkornApiHelper::BuildBuilding(const std::string& sessionId, int buildingId, Then<MpBallpark> then)
    -> Task<MpBallpark> {
    return GetPostRequest<MpBallpark>("ballparks/build",
                                      WithTicket(sessionId, {{"buildingId", std::to_string(buildingId)}}),
                                      std::move(then));
}

auto VelkornApiHelper::GetOpponents(const std::string& sessionId, Then<std::vector<MpBallpark>> then)
    -> Task<std::vector<MpBallpark>> {
    return GetGetRequest<std::vector<MpBallpark>>("ballparks/opponents", sessionId, std::move(then));
}

// Names the player to attack by tag. PlayBallparkGame sends no target, so this is the only
// ballpark call that tells the server who it is.
auto VelkornApiHelper::StartAttack(const std::string& sessionId, const std::string& targetTag, Then<MpBallpark> then)
    -> Task<MpBallpark> {
    return GetPostRequest<MpBallpark>("ballparks/attack", WithTicket(sessionId, {{"targetTag", targetTag}}),
                                      std::move(then));
}

auto VelkornApiHelper::PlayBallparkGame(const std::string& sessionId, Then<MpGameScore> then)
    -> Task<MpGameScore> {
    return GetPostRequest<MpGameScore>("ballparks/play", WithTicket(sessionId), std::move(then));
}

// Keeps the closing slash in its route, as GetBallpark does.
auto VelkornApiHelper::GetUltimateTeam(const std::string& sessionId, Then<MpUltimateTeam> then)
    -> Task<MpUltimateTeam> {
    return GetGetRequest<MpUltimateTeam>("ultimate/", sessionId, std::move(then));
}

auto VelkornApiHelper::PlayUltimateTeamGame(const std::string& sessionId, Then<MpUltimateGameScore> then)
    -> Task<MpUltimateGameScore> {
    return GetPostRequest<MpUltimateGameScore>("ultimate/play", WithTicket(sessionId), std::move(then));
}

auto VelkornApiHelper::GetInboxMessages(const std::string& sessionId, Then<std::vector<MpInboxMessage>> then)
    -> Task<std::vector<MpInboxMessage>> {
    return GetGetRequest<std::vector<MpInboxMessage>>("inbox", sessionId, std::move(then));
}

// The message id is posted as a field, so it needs no encoding for the path, unlike the id in
// OnUserNotified. One message is deleted per call.
auto VelkornApiHelper::DeleteInboxMessage(const std::string& sessionId, const std::string& messageId,
                                          Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("inbox/delete", WithTicket(sessionId, {{"messageId", messageId}}),
                                         std::move(then));
}

// Takes no flag for the wanted status: the route itself says read, and this class has no call here
// for marking a message unread.
auto VelkornApiHelper::SetInboxReadStatus(const std::string& sessionId, const std::string& messageId,
                                          Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>("inbox/read", WithTicket(sessionId, {{"messageId", messageId}}),
                                         std::move(then));
}

// Three strings follow the ticket, in the order email, gamer tag and coach name; the compiler
// cannot catch a swap, and each ends up under the field name of its position.
auto VelkornApiHelper::RegisterToNewsletter(const std::string& sessionId, const std::string& email,
                                            const std::string& gamerTag, const std::string& coachName,
                                            Then<MpApiResponse> then) -> Task<MpApiResponse> {
    return GetPostRequest<MpApiResponse>(
        "newsletter", WithTicket(sessionId, {{"email", email}, {"gamerTag", gamerTag}, {"coachName", coachName}}),
        std::move(then));
}

// Shared by GetLiveOpsContent and the installed fetcher, so both ask for the same document. The
// tag is encoded as a query value.
std::string VelkornApiHelper::LiveContentPath(const std::string& gamerTag) {
    return "live/content?gamerTag=" + Encoded(gamerTag);
}

auto VelkornApiHelper::GetLiveOpsContent(const std::string& gamerTag, Then<LiveOpsContent> then)
    -> Task<LiveOpsContent> {
    return GetGetRequest<LiveOpsContent>(LiveContentPath(gamerTag), "", std::move(then));
}

// Sets the function the manager loads its content with, so it has to run before the first load
// that should go through this class. Running it again simply assigns an equivalent function.
void VelkornApiHelper::InstallLiveOpsFetcher() {
    // The manager reads the document itself, so it gets the body.
    LiveOpsManager::GetInstance().fetcher = [](const std::string& gamerTag, auto done) {
        // Captures `done` by value because the answer arrives after the fetcher has returned.
        const auto answer = [done](const Task<std::string>& task) {
            try {
                // get() either gives the body or throws the failure stored in the task, which the
                // handler below turns into an empty result.
                done(task.get());
            } catch (const std::exception&) {
                // The manager is told of a failure by an empty optional, not by an exception.
                done(std::nullopt);
            }
        };
        // Guards the start of the request, not its answer. When no task pool is set the request
        // throws here at once and `answer` would not be called, so `done` has to be told from this
        // handler.
        try {
            GetGetRequest<std::string>(LiveContentPath(gamerTag), "", answer);
        } catch (const std::logic_error& e) {
            // No worker threads yet: nothing loaded, as after a failure.
            Logger::LogException(e);
            done(std::nullopt);
        }
    };
}

} // namespace xb
