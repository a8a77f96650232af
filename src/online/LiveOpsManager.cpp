/*
 * Runs the life of the live-ops document in one shared instance. Init starts the load, the
 * fetcher's reply goes to OnContentReceived, and the parsed document is then held as a shared
 * constant that the getters and GetIamToDisplay read. The fetcher has to be installed before Init,
 * which goes through only once per instance; later attempts to load go through LoadLiveOpsContent
 * directly.
 */
#include "online/LiveOpsManager.h"

#include "model/GlobalPlayerProfile.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "model/SeasonConfig.h"
#include "model/SportsTeam.h"
#include "model/TimeUtils.h"
#include "online/GameBackendService.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"

#include <array>

namespace xb {
namespace {

std::unique_ptr<LiveOpsManager>& Slot() {
    static std::unique_ptr<LiveOpsManager> instance;
    return instance;
}

// The screens a message may lead to: places of the career, the help and the
// online part; never a tool, a developer screen or one that needs a record.
constexpr std::array<std::string_view, 13> ALLOWED_ROUTES = {
    "SeasonScreen",       "InboxScreen",
    "InboxNewsScreen",    "ChallengesScreen",      "Lineup/LineupScreen",
    "Clubhouse/ClubhouseScreen", "Clubhouse/TrainingScreen", "Stadium/StadiumMainScreen",
    "More/MoreScreen",    "More/HelpScreen",       "More/AboutScreen",
    "MP/MpDashboardScreen", "MP/MpLoginScreen",
};

} // namespace

// Built on first use. The constructor is private, so std::make_unique could not call it.
LiveOpsManager& LiveOpsManager::GetInstance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new LiveOpsManager());
    return *slot;
}

// Destroys the old instance, so references and pointers taken from it end here and callers must
// ask GetInstance again.
void LiveOpsManager::ResetInstance() {
    Slot().reset(new LiveOpsManager());
}

// SessionStartDate is initialised by calling localNow, so localNow must stay declared before it in
// the class. The steady clock keeps the session length free of changes to the system time.
LiveOpsManager::LiveOpsManager()
    : nowSeconds([] { return TimeUtils::GetCurrentTimestamp() / 1000.0; }),
      localNow([] { return std::chrono::steady_clock::now(); }), SessionStartDate(localNow()) {}

void LiveOpsManager::Init(const std::string& gamerTag) {
    if (isInit) return;
    if (const auto analytics = DataContainer::Instance().AnalyticsSender)
        analytics->SetUserProperty("user_id", gamerTag);
    isInit = true;
    LoadLiveOpsContent();
}

void LiveOpsManager::LoadLiveOpsContent() {
    // Does nothing once a document is held or while a request runs. After a failed request neither
    // is true, so a later call may try again.
    if (liveOpsContent || isLoading || !fetcher) return;
    // Set before the fetcher is called, as a fetcher may answer at once and the callback clears
    // the flag.
    isLoading = true;
    const std::string tag = GameBackendService::IsLoggedIn() ? GameBackendService::GetGamerTag() : std::string();
    fetcher(tag, [this](std::optional<std::string> body) {
        isLoading = false;
        if (body)
            OnContentReceived(*body);
        else
            Logger::LogWarning("The live-ops content could not be loaded");
    });
}

void LiveOpsManager::OnContentReceived(std::string_view body) {
    try {
        // The assignment happens only after parsing succeeds, so a bad reply leaves an earlier
        // document in place.
        liveOpsContent = std::make_shared<const LiveOpsContent>(LiveOpsContent::FromJson(body));
    } catch (const LiveOpsContentError& e) {
        Logger::LogException(e);
    }
}

// The pointer belongs to the current document and must not be kept beyond its replacement.
const nlohmann::json* LiveOpsManager::GetRemotePromoCodes() const {
    return liveOpsContent ? &liveOpsContent->ListPromoCodes : nullptr;
}

const nlohmann::json* LiveOpsManager::GetRemoteEventPlayers() const {
    return liveOpsContent ? &liveOpsContent->ListEventPlayers : nullptr;
}

// Document order is the priority, and a call is not a mere query: it uses up the message it
// returns. Messages sharing an id count as one, so showing the first hides the others.
std::shared_ptr<const LiveOpsIam> LiveOpsManager::GetIamToDisplay(Season* season, const SportsTeam* coachTeam,
                                                                  GlobalPlayerProfile& globalPlayerProfile,
                                                                  const PlayerProfile* playerProfile) {
    if (!liveOpsContent || liveOpsContent->ListInAppMessages.empty()) return nullptr;
    const double now = nowSeconds();
    const long long sessionLength =
        std::chrono::duration_cast<std::chrono::seconds>(localNow() - SessionStartDate).count();
    for (const LiveOpsIam& message : liveOpsContent->ListInAppMessages) {
        if (globalPlayerProfile.HasSeenLiveOpsIam(message.Id) || !message.IsEnabled) continue;
        if (!(message.StartDate < now && now < message.EndDate)) continue;
        // A message without triggers qualifies on its dates alone.
        bool holds = true;
        for (const InAppMessageTrigger& trigger : message.ListTriggers)
            holds = holds && IsConditionRespected(trigger, season, playerProfile, coachTeam, sessionLength);
        if (!holds) continue;
        globalPlayerProfile.OnIamSeen(message.Id);
        DataContainer::Instance().SaveGlobalPlayerProfile();
        // The document lives as long as any message taken from it.
        return std::shared_ptr<const LiveOpsIam>(liveOpsContent, &message);
    }
    return nullptr;
}

void LiveOpsManager::UpdateMpTeamMetadata(const SportsTeam& coachTeam) const {
    if (const auto analytics = DataContainer::Instance().AnalyticsSender)
        analytics->SetUserProperty("tp", std::to_string(coachTeam.TrainingPoints()));
}

bool LiveOpsManager::IsConditionRespected(const InAppMessageTrigger& trigger, const Season* season,
                                          const PlayerProfile* playerProfile, const SportsTeam* coachTeam,
                                          long long sessionLength) {
    using Type = InAppMessageTrigger::TriggerType;
    // Without a team the count is 0, which meets a maximum of 0 or more. With 6 wins and 4 losses,
    // a limit of 10 satisfies both the minimum and the maximum trigger.
    const int overallGames = coachTeam ? coachTeam->OverallWins + coachTeam->OverallLosses : 0;
    switch (trigger.Type) {
    case Type::MinOverallGames:
        return overallGames >= trigger.TriggerGames;
    case Type::MaxOverallGames:
        return overallGames <= trigger.TriggerGames;
    case Type::GameMode: {
        const bool isMyPlayer = season && season->SeasonConfig && season->SeasonConfig->IsMyFranchisePlayerMode;
        if (trigger.TriggerGameMode == 0) return !isMyPlayer;
        if (trigger.TriggerGameMode == 1) return isMyPlayer;
        return false;
    }
    // A missing profile fails the trigger even when TriggerGames is 0.
    case Type::MinPlayedGamesInSession:
        return playerProfile && playerProfile->GamesInSession >= trigger.TriggerGames;
    case Type::SessionLength:
        return sessionLength >= trigger.TriggerSessionLength;
    case Type::GamerTag:
        return GameBackendService::GetGamerTag() == trigger.TriggerGamerTag;
    case Type::Platform:
        return trigger.TriggerPlatform == 0;
    // Types without a case above, unknown numbers included, set no condition here.
    default:
        return true;
    }
}

// Accepts the short form too: "Clubhouse/Training" becomes "Clubhouse/TrainingScreen" and matches.
// The comparison is exact, including case and folder.
bool LiveOpsManager::IsAllowedRoute(std::string_view route) {
    std::string rewritten(route);
    if (rewritten.find("Screen") == std::string::npos) rewritten += "Screen";
    for (std::string_view allowed : ALLOWED_ROUTES)
        if (allowed == rewritten) return true;
    return false;
}

} // namespace xb
