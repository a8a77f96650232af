#pragma once
// The client of the maker's REST server: one stateless operation per endpoint.
// Each sends its request on the worker pool through HttpTransport and gives a
// task whose result is the reply's record; `then`, when given, runs on the main
// thread once the task is done. A failed request, an error status and a reply
// that does not fit its record fail the task; an empty or "null" body
// completes it with no record. A task of std::string gives the body itself,
// once it is known to be JSON, for a caller that reads it with its own
// document reader.
//
// The session ticket travels only in the "sessionId" header of a GET and as
// the first form field of a POST, never in an address; values placed into a
// path or a query are percent-encoded; form fields follow "sessionId" in the
// order listed. Request failures are logged without the address's query.

#include "model/Logger.h"
#include "online/HttpTransport.h"
#include "online/LiveOpsContent.h"
#include "online/MakerServer.h"
#include "online/MpApiResponse.h"
#include "online/MpBallpark.h"
#include "online/MpGameScore.h"
#include "online/MpGuild.h"
#include "online/MpHistoryEntry.h"
#include "online/MpInboxMessage.h"
#include "online/MpReply.h"
#include "online/MpRoadTrip.h"
#include "online/MpTournament.h"
#include "online/MpTower.h"
#include "online/MpUltimateTeam.h"
#include "online/MpWeeklyLiveEvent.h"
#include "online/PellumUser.h"
#include "online/PercentEncoding.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace xb {

class VelkornApiHelper {
public:
    using Fields = PercentEncoding::Fields;
    template <class T> using Task = std::shared_future<std::optional<T>>;
    template <class T> using Then = std::function<void(const Task<T>&)>;

    // The end of a request whose answer nobody reads: a failure is only logged.
    template <class T> static void LogFailure(const Task<T>& task) {
        try {
            task.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }

    // The largest document the names import reads.
    static constexpr std::size_t MAX_HTTP_GET_BYTES = 1024 * 1024;

    // GET of the server's API path + `path` (its query already encoded), the
    // ticket as the header "sessionId".
    template <class T> static Task<T> GetGetRequest(const std::string& path, const std::string& sessionId, Then<T> then = {}) {
        HttpRequest request;
        request.url = MakerServer::ApiUrl(path);
        request.headers = {{"sessionId", sessionId}};
        request.maxReplyBytes = MpReply::MAX_BYTES;
        return Start<T>(std::move(request), true, std::move(then));
    }

    // POST of `fields` as a form body; the ticket is the caller's first field.
    template <class T> static Task<T> GetPostRequest(const std::string& path, const Fields& fields, Then<T> then = {}) {
        HttpRequest request;
        request.method = "POST";
        request.url = MakerServer::ApiUrl(path);
        request.contentType = "application/x-www-form-urlencoded";
        request.body = PercentEncoding::FormBody(fields);
        request.maxReplyBytes = MpReply::MAX_BYTES;
        return Start<T>(std::move(request), true, std::move(then));
    }

    // GET of an https address the user typed, every "+" sent as "%2B", read as
    // a JSON record of at most MAX_HTTP_GET_BYTES. Its failures are the
    // caller's to report and are not logged here.
    template <class T> static Task<T> DoHttpGetCall(const std::string& address, Then<T> then = {}) {
        HttpRequest request;
        request.url = ReplacePlus(address);
        request.httpsOnly = true;
        request.maxReplyBytes = MAX_HTTP_GET_BYTES;
        return Start<T>(std::move(request), false, std::move(then));
    }

    static Task<PellumUser> Login(const std::string& sessionId, const std::string& gamerTag, Then<PellumUser> then = {});
    static Task<PellumUser> GetUserAccount(const std::string& sessionId, Then<PellumUser> then = {});
    static Task<PellumUser> GetFriendProfileAccount(const std::string& sessionId, const std::string& gamerTag,
                                                    Then<PellumUser> then = {});
    static Task<MpApiResponse> SaveTeam(const std::string& sessionId, const std::string& teamJson,
                                        int achievementLevel, int trainingPoints, Then<MpApiResponse> then = {});
    static Task<MpGameScore> PlayRankedGame(const std::string& sessionId, Then<MpGameScore> then = {});
    // The flag is not sent: the server plays every friendly game one way.
    static Task<MpGameScore> PlayFriendlyGame(const std::string& sessionId, const std::string& gamerTag,
                                              bool newEngine, Then<MpGameScore> then = {});
    static Task<std::vector<PellumUser>> GetLeaderboardData(const std::string& sessionId, const std::string& leaderboard,
                                                            Then<std::vector<PellumUser>> then = {});
    static Task<std::vector<PellumUser>> GetWorldRankingLeaderboard(const std::string& sessionId,
                                                                    Then<std::vector<PellumUser>> then = {});
    static Task<std::vector<MpHistoryEntry>> GetPlayersHistory(const std::string& sessionId,
                                                               Then<std::vector<MpHistoryEntry>> then = {});
    static Task<MpApiResponse> OnUserNotified(const std::string& sessionId, const std::string& notificationId,
                                              Then<MpApiResponse> then = {});
    static Task<MpApiResponse> JoinFranchise(const std::string& sessionId, int franchiseId, Then<MpApiResponse> then = {});
    static Task<MpApiResponse> LeaveFranchise(const std::string& sessionId, Then<MpApiResponse> then = {});
    static Task<MpTournament> GetTournamentInfo(const std::string& sessionId, Then<MpTournament> then = {});
    static Task<MpTournament> JoinTournament(const std::string& sessionId, Then<MpTournament> then = {});
    static Task<MpGameScore> PlayTournamentGame(const std::string& sessionId, Then<MpGameScore> then = {});
    static Task<MpTower> GetTowerData(const std::string& sessionId, Then<MpTower> then = {});
    static Task<MpGameScore> PlayTowerGame(const std::string& sessionId, Then<MpGameScore> then = {});
    static Task<MpTowerBonusResponse> PickTowerBonus(const std::string& sessionId, int bonus,
                                                     Then<MpTowerBonusResponse> then = {});
    static Task<MpApiResponse> PlaySagaLevel(const std::string& sessionId, Then<MpApiResponse> then = {});
    static Task<MpRoadTrip> GetRoadTripInfo(const std::string& sessionId, Then<MpRoadTrip> then = {});
    static Task<MpApiResponse> StartRoadTripGame(const std::string& sessionId, const std::string& targetGuildId,
                                                 bool isPinging, Then<MpApiResponse> then = {});
    static Task<MpRoadGameScore> PlayRoadTripGame(const std::string& sessionId, Then<MpRoadGameScore> then = {});
    static Task<MpApiResponse> UseGemsForFastTravel(const std::string& sessionId, Then<MpApiResponse> then = {});
    static Task<MpGuild> CreateGuild(const std::string& sessionId, const std::string& name, const std::string& logo,
                                     bool isOpen, int division, Then<MpGuild> then = {});
    static Task<MpGuild> EditGuild(const std::string& sessionId, const std::string& name, const std::string& logo,
                                   bool isOpen, Then<MpGuild> then = {});
    static Task<MpGuild> GetGuildInfo(const std::string& sessionId, Then<MpGuild> then = {});
    static Task<MpGuild> GetGuildById(const std::string& sessionId, const std::string& guildId, Then<MpGuild> then = {});
    static Task<MpGuild> JoinGuild(const std::string& sessionId, const std::string& guildTag, Then<MpGuild> then = {});
    static Task<MpApiResponse> LeaveGuild(const std::string& sessionId, Then<MpApiResponse> then = {});
    static Task<MpApiResponse> KickUser(const std::string& sessionId, const std::string& gamerTag,
                                        Then<MpApiResponse> then = {});
    static Task<MpApiResponse> GiveRoleToUser(const std::string& sessionId, const std::string& gamerTag, int role,
                                              Then<MpApiResponse> then = {});
    static Task<std::vector<MpGuild>> GetGuildsLeaderboards(const std::string& sessionId,
                                                            Then<std::vector<MpGuild>> then = {});
    static Task<MpApiResponse> OpenOrCloseSubmissions(bool isOpen, const std::string& sessionId,
                                                      Then<MpApiResponse> then = {});
    static Task<MpApiResponse> GiveMoneyToGuildDepartment(int moneyToSend, int department, const std::string& sessionId,
                                                          Then<MpApiResponse> then = {});
    static Task<MpApiResponse> BuyGuildItem(int itemIndex, const std::string& sessionId, Then<MpApiResponse> then = {});
    static Task<MpApiResponse> UpgradeGuildPark(const std::string& sessionId, Then<MpApiResponse> then = {});
    // "eventSide" is sent only for a side above 0.
    static Task<MpLiveEventGameScore> PlayLiveEventGame(const std::string& sessionId, int side,
                                                        Then<MpLiveEventGameScore> then = {});
    static Task<MpWeeklyLiveEventResponse> GetWeeklyLiveEvent(const std::string& sessionId,
                                                              Then<MpWeeklyLiveEventResponse> then = {});
    static Task<MpLiveEventGameScore> PlayWeeklyLiveEventGame(const std::string& sessionId, int side,
                                                              Then<MpLiveEventGameScore> then = {});
    static Task<MpApiResponse> BuyEventPlayer(const std::string& sessionId, const std::string& playerId,
                                              Then<MpApiResponse> then = {});
    static Task<MpBallpark> GetBallpark(const std::string& sessionId, Then<MpBallpark> then = {});
    static Task<MpApiResponse> CreateBallpark(const std::string& sessionId, const std::string& name,
                                              Then<MpApiResponse> then = {});
    static Task<MpBallpark> BuildBuilding(const std::string& sessionId, int buildingId, Then<MpBallpark> then = {});
    static Task<std::vector<MpBallpark>> GetOpponents(const std::string& sessionId,
                                                      Then<std::vector<MpBallpark>> then = {});
    static Task<MpBallpark> StartAttack(const std::string& sessionId, const std::string& targetTag,
                                        Then<MpBallpark> then = {});
    // The game of the ballpark's ready attack.
    static Task<MpGameScore> PlayBallparkGame(const std::string& sessionId, Then<MpGameScore> then = {});
    static Task<MpUltimateTeam> GetUltimateTeam(const std::string& sessionId, Then<MpUltimateTeam> then = {});
    static Task<MpUltimateGameScore> PlayUltimateTeamGame(const std::string& sessionId,
                                                          Then<MpUltimateGameScore> then = {});
    static Task<std::vector<MpInboxMessage>> GetInboxMessages(const std::string& sessionId,
                                                              Then<std::vector<MpInboxMessage>> then = {});
    static Task<MpApiResponse> DeleteInboxMessage(const std::string& sessionId, const std::string& messageId,
                                                  Then<MpApiResponse> then = {});
    static Task<MpApiResponse> SetInboxReadStatus(const std::string& sessionId, const std::string& messageId,
                                                  Then<MpApiResponse> then = {});
    // A form body, so that the address carries no e-mail.
    static Task<MpApiResponse> RegisterToNewsletter(const std::string& sessionId, const std::string& email,
                                                    const std::string& gamerTag, const std::string& coachName,
                                                    Then<MpApiResponse> then = {});
    static Task<LiveOpsContent> GetLiveOpsContent(const std::string& gamerTag, Then<LiveOpsContent> then = {});
    // The live-ops content is fetched through this client from now on.
    static void InstallLiveOpsFetcher();

private:
    template <class T> static std::optional<T> ReadRecord(const std::string& body) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (MpReply::Parse(body).is_null()) return std::nullopt;
            return body;
        } else if constexpr (std::is_same_v<T, LiveOpsContent>) {
            if (MpReply::Parse(body).is_null()) return std::nullopt;
            return LiveOpsContent::FromJson(body);
        } else {
            auto record = MpReply::Read<T>(body);
            if constexpr (requires(T& score) { score.Validate(); })
                if (record) record->Validate();
            return record;
        }
    }

    template <class T> static Task<T> Start(HttpRequest request, bool logFailures, Then<T> then) {
        auto task = std::make_shared<std::packaged_task<std::optional<T>()>>(
            [request = std::move(request), logFailures] { return ReadRecord<T>(Fetch(request, logFailures)); });
        Task<T> result = task->get_future().share();
        std::function<void()> onMainThread;
        if (then) onMainThread = [result, then = std::move(then)] { then(result); };
        RunOnWorker([task] { (*task)(); }, std::move(onMainThread));
        return result;
    }

    // The reply body; a failure is logged when asked, then thrown.
    static std::string Fetch(const HttpRequest& request, bool logFailures);
    static void RunOnWorker(std::function<void()> work, std::function<void()> onMainThread);
    static std::string ReplacePlus(const std::string& address);
    static std::string LiveContentPath(const std::string& gamerTag);
    // "sessionId" first, then `fields`.
    static Fields WithTicket(const std::string& sessionId, Fields fields = {});
};

} // namespace xb
