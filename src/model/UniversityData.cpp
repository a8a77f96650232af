#include "model/UniversityData.h"

#include "baseball/BaseballBatter.h"
#include "baseball/BaseballPitcher.h"
#include "baseball/BaseballPlayerGenerator.h"
#include "baseball/BaseballRatingHelper.h"
#include "model/ClampedCounter.h"
#include "model/RandomExtension.h"

#include <algorithm>
#include <utility>

namespace xb {
namespace {

// 5 % of a seeded figure, truncated toward zero.
int FivePercent(int value) {
    return value / 20;
}

} // namespace

UniversityData::UniversityData(int id, const std::string& coachName, int ranking, bool isFirstLeague,
                               int gameType)
    : Id(id), CoachName(coachName), IsInFirstLeague(isFirstLeague),
      CoachYearAtUniversity(RandomExtension::NextInt(1, 5)), Ranking(ranking) {
    DrawStrategies(gameType);
    if (gameType != GAME_TYPE_BASEBALL) DrawStrategies(gameType);
}

int UniversityData::GetMaxStrategyRandomId(int gameType) {
    return gameType == GAME_TYPE_BASEBALL ? 6 : 3;
}

void UniversityData::DrawStrategies(int gameType) {
    FirstStrategy = RandomExtension::NextInt(0, GetMaxStrategyRandomId(gameType));
    SecondStrategy = RandomExtension::NextInt(0, GetMaxStrategyRandomId(gameType));
}

void UniversityData::ApplySpecialtiesOnPlayer(BaseballPlayer* player) const {
    if (!IsInFirstLeague) return;
    ApplySpecialtyOnPlayer(player, FirstStrategy);
    ApplySpecialtyOnPlayer(player, SecondStrategy);
}

void UniversityData::ApplySpecialtyOnPlayer(BaseballPlayer* player, int strategy) {
    if (!player) return;
    if (strategy == STRATEGY_DEFENSE) {
        player->ApplyDefenseSpecialty();
        return;
    }
    if (auto* batter = dynamic_cast<BaseballBatter*>(player)) {
        switch (strategy) {
        case STRATEGY_CONTACT:
            batter->IncreaseInitialHitsForRookie(FivePercent(batter->initialHits));
            break;
        case STRATEGY_POWER:
            batter->IncreaseInitialHrForRookie(FivePercent(batter->initialHomeruns));
            break;
        case STRATEGY_SPEED:
            BaseballPlayerGenerator::IncreaseInitialStealsForRookie(*batter,
                                                                    FivePercent(batter->initialSteals));
            break;
        default:
            break;
        }
    } else if (dynamic_cast<BaseballPitcher*>(player)) {
        // Fewer hits and home runs allowed, more strikeouts.
        switch (strategy) {
        case STRATEGY_PITCHING:
            player->IncreaseInitialHitsForRookie(-FivePercent(player->initialHits));
            break;
        case STRATEGY_COMMAND:
            player->IncreaseInitialHrForRookie(-FivePercent(player->initialHomeruns));
            break;
        case STRATEGY_STRIKEOUTS:
            player->IncreaseInitialStrikeoutsForRookie(FivePercent(player->initialStrikeouts));
            break;
        default:
            break;
        }
    }
}

void UniversityData::OnListPlayersGenerated(const std::vector<std::shared_ptr<BaseballPlayer>>& listPlayers) {
    std::vector<std::pair<double, std::string>> scored;
    for (const auto& player : listPlayers) {
        if (!player || player->UniversityId != Id) continue;
        const double score =
            BaseballRatingHelper::GetDraftRating(*player) * RandomExtension::NextDouble(0.95, 1.05);
        scored.emplace_back(score, player->Id);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    listUniversityRankedPlayers.clear();
    for (auto& [score, playerId] : scored)
        listUniversityRankedPlayers.push_back(std::move(playerId));
    DraftedPlayers = 0;
    StatsPlayersWithTitles = 0;
    StatsProspects = static_cast<std::int32_t>(listPlayers.size());
}

int UniversityData::GetPlayerUniversityRanking(const SportsPlayer& player) const {
    const auto found =
        std::find(listUniversityRankedPlayers.begin(), listUniversityRankedPlayers.end(), player.Id);
    return found == listUniversityRankedPlayers.end()
               ? -1
               : static_cast<int>(found - listUniversityRankedPlayers.begin());
}

void UniversityData::SetFriendship(int value) {
    friendship = ClampedSet(value, 0, MAX_FRIENDSHIP);
}

void UniversityData::AddFrienship(int bonus) {
    friendship = ClampedAdd(friendship, bonus, 0, MAX_FRIENDSHIP);
}

void UniversityData::OnPlayerAwarded() {
    ++RankingPoints;
    ++StatsPlayersWithTitles;
}

void UniversityData::FireCoach(const std::string& newCoachName, int gameType) {
    CoachName = newCoachName;
    CoachYearAtUniversity = 0;
    friendship = 0;
    if (gameType != GAME_TYPE_BASEBALL) DrawStrategies(gameType);
}

void UniversityData::PromoteToNewLeague() {
    Ranking = PROMOTED_RANKING;
    IsInFirstLeague = true;
}

void UniversityData::DemoteToSecondLeague(const std::string& newCoachName, int gameType) {
    IsInFirstLeague = false;
    FireCoach(newCoachName, gameType);
}

void UniversityData::SetRanking(int ranking) {
    LastYearRanking = Ranking;
    Ranking = ranking;
}

} // namespace xb
