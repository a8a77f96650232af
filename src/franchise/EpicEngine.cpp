/*
 * Pays skill points for wins and at the season's end, draws the season goals and grants the
 * champion's reward. Tuning comes from the metadata bound by Init, and the progress is loaded
 * through the host on first use, so a host must be set before that. Goals are kept in the progress
 * as ids and looked up in the catalogue when needed. The season's end judges the old goals before
 * it draws new ones.
 */
#include "franchise/EpicEngine.h"

#include "franchise/MinorCoachSkillMetadatas.h"
#include "model/ListExtensions.h"
#include "model/Season.h"
#include "model/SportsContract.h"
#include "model/SportsTeam.h"
#include "model/SportsTeamStats.h"
#include "store/IDataSaver.h"

#include <algorithm>
#include <utility>

namespace xb {
namespace {

constexpr int FIFTY_WINS = 50;
constexpr int SIXTY_WINS = 60;
constexpr int ALL_STARS_NEEDED = 5;
constexpr int REWARD_CONTRACT_YEARS = 2;

bool HasPlayer(const std::vector<std::string>& ids, const std::string& id) {
    // An empty id stands for an award without a holder, so it never matches.
    return !id.empty() && std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsGoalMet(const EpicSeasonGoal& goal, Season& season, const SportsTeam& team,
               const std::vector<std::shared_ptr<SportsPlayer>>& players, const std::vector<std::string>& ids,
               int wins) {
    using Type = EpicSeasonGoal::GoalType;
    switch (goal.Type) {
    case Type::Mvp:
        return HasPlayer(ids, season.GetSeasonMvpId());
    case Type::Roy:
        return HasPlayer(ids, season.GetSeasonRoyId());
    case Type::Coty:
        return season.CoachYearTeamId == team.Id;
    case Type::FiveAllStars:
        // Each player is dereferenced unchecked, so the list must hold no nulls.
        return std::count_if(players.begin(), players.end(), [](const auto& player) {
                   return player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
               }) >= ALL_STARS_NEEDED;
    case Type::FiftyWins:
        return wins >= FIFTY_WINS;
    case Type::SixtyWins:
        return wins >= SIXTY_WINS;
    }
    // A type outside the listed ones counts as a goal not met.
    return false;
}

} // namespace

EpicEngine::EpicEngine() = default;

EpicEngine::EpicEngine(IFranchiseHost& handed) : host(handed) {}

EpicEngine& EpicEngine::GetInstance() {
    static EpicEngine instance;
    return instance;
}

void EpicEngine::Init(std::shared_ptr<const EpicTiersMetadata> epicTiersMetadata,
                      std::shared_ptr<const MinorCoachSkillMetadatas> minorCoachSkillMetadatas) {
    metadata = std::move(epicTiersMetadata);
    coachSkills = std::move(minorCoachSkillMetadatas);
}

// The empty tuning is static because a reference to it is returned and must outlive the call.
const EpicTiersMetadata& EpicEngine::Metadata() const {
    static const EpicTiersMetadata empty;
    return metadata ? *metadata : empty;
}

// Works in a const method because the cache is mutable. A slot with nothing stored gets a fresh
// progress, which stays in memory until SaveProgression. The reference must not be kept across
// RestartGame, which drops the cache.
EpicTiersProgression& EpicEngine::GetProgression() const {
    if (!progression) {
        progression = host->Saver().Load<EpicTiersProgression>(EpicTiersProgression::PREFS_EPIC_TIERS);
        if (!progression) progression = std::make_shared<EpicTiersProgression>();
    }
    return *progression;
}

void EpicEngine::SaveProgression() const {
    // Makes sure the progress is loaded, so a null pointer is never handed to the saver.
    GetProgression();
    host->Saver().Save(EpicTiersProgression::PREFS_EPIC_TIERS, progression);
}

void EpicEngine::OnGameEnd(bool isWinner, int winnerScore, int loserScore, SportsTeam& coachTeam,
                           bool isPlayoffs, float multiplier) {
    if (!isWinner) return;
    int margin = winnerScore - loserScore;
    if (isPlayoffs) margin *= 2;
    const float points = Metadata().SkillPointsPerPointsDiff * static_cast<float>(margin) * multiplier;
    // The fraction is cut once, after all factors: at 0.5 points per difference, a playoff win by
    // 3 with multiplier 1.5 gives 0.5 * 6 * 1.5 = 4.5, so 4 points.
    coachTeam.AddSkillPoints(static_cast<int>(points));
}

void EpicEngine::OnSeasonEnd(Season& season, SportsTeam& coachTeam, int ddaLevel) {
    auto& record = GetProgression();
    if (record.MaxLevelReached < ddaLevel) record.OnLevelUp();
    // Taken before the new draw below, so the points go to the goals of the season that just
    // ended. If none were drawn yet, this draws them and they are judged at once.
    const auto goals = GetSeasonGoals();
    const auto players = coachTeam.GetListAllPlayers();
    std::vector<std::string> ids;
    for (const auto& player : players)
        ids.push_back(player->Id);
    const auto stats = season.GetTeamStatsById(coachTeam.Id);
    // A team without a season record counts as having no wins, which fails both win goals.
    const int wins = stats ? stats->Wins : 0;
    for (const auto* goal : goals)
        if (IsGoalMet(*goal, season, coachTeam, players, ids, wins))
            coachTeam.AddSkillPoints(goal->RewardSkillPoints);
    const auto& tuning = Metadata();
    coachTeam.AddSkillPoints(tuning.EndSeasonSkillPointsReward);
    coachTeam.AddSkillPoints(ddaLevel * tuning.EndSeasonSkillPointsRewardPerLevel);
    GenerateSeasonGoals();
    // The new goals are stored now, so a restart before the next purchase keeps them.
    SaveProgression();
}

// The pointers lead into the bound metadata, so they must not outlive it.
std::vector<const EpicSeasonGoal*> EpicEngine::GetSeasonGoals() {
    if (GetProgression().GetCurrentSeasonGoals().empty()) GenerateSeasonGoals();
    std::vector<const EpicSeasonGoal*> goals;
    for (const auto& id : GetProgression().GetCurrentSeasonGoals())
        if (const auto* goal = GetGoalById(id)) goals.push_back(goal);
    return goals;
}

// Replaces the ids in the progress in memory; storing them is left to the caller.
void EpicEngine::GenerateSeasonGoals() {
    auto& ids = GetProgression().GetCurrentSeasonGoals();
    ids.clear();
    std::vector<const EpicSeasonGoal*> left;
    for (const auto& goal : Metadata().ListSeasonGoals)
        left.push_back(&goal);
    // A catalogue smaller than the wanted number ends the draw early: 5 wanted from 3 goals gives
    // 3.
    for (int i = 0; i < Metadata().SeasonGoalsPerSeason && !left.empty(); ++i) {
        const auto* drawn = ListExtensions::Sample(left);
        ids.push_back(drawn->Id);
        // Taking the drawn goal out of the pool keeps a season from holding the same goal twice.
        left.erase(std::find(left.begin(), left.end(), drawn));
    }
}

const EpicSeasonGoal* EpicEngine::GetGoalById(const std::string& id) const {
    const auto& goals = Metadata().ListSeasonGoals;
    const auto found =
        std::find_if(goals.begin(), goals.end(), [&id](const EpicSeasonGoal& goal) { return goal.Id == id; });
    return found == goals.end() ? nullptr : &*found;
}

// A champion is rewarded for a tier above his best, and at the top tier every time. With a best of
// 3 and a top of 10, a title at 3 gives nothing, while one at 4 or 10 does. Ask before
// OnSeasonEnd, which can change the best tier.
bool EpicEngine::CanReceiveReward(bool isChampion, int ddaLevel) const {
    return isChampion && (GetProgression().MaxLevelReached < ddaLevel || ddaLevel == Metadata().MaxLevel);
}

// Does not check that a reward is due; CanReceiveReward answers that for the caller.
void EpicEngine::ApplyEpicReward(SportsTeam& coachTeam, int choice) {
    const auto& tuning = Metadata();
    switch (choice) {
    case 0:
        // The generator may give no player, and then the roster stays as it is. Otherwise the
        // contract is set before he joins, so the team receives him with it in place.
        if (auto player = coachTeam.GenerateRewardPlayer(host->GetListLastNames())) {
            player->CurrentContract =
                std::make_shared<SportsContract>(REWARD_CONTRACT_YEARS, 0, false, false);
            coachTeam.AddNewPlayer(player, false);
        }
        break;
    case 1:
        coachTeam.AddMoneyBonus(tuning.RewardPayrollBonus);
        break;
    case 2:
        coachTeam.AddTrainingPoints(tuning.RewardTrainingPoints);
        break;
    case 3:
        coachTeam.AddSkillPoints(tuning.RewardSkillPoints);
        break;
    default:
        break;
    }
}

} // namespace xb
