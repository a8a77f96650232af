/*
 * Adjusts a generated prospect according to his university's two strategies, and rebuilds a
 * university's ranking when a new class arrives. Strategies are applied one after the other, each
 * sized from the figure the player holds at that moment. The ranking works on its own: it scores
 * the players tagged with the university's id, sorts them and stores only their ids.
 */
#include "sports/baseball/BaseballUniversity.h"

#include "model/RandomExtension.h"
#include "model/UniversityData.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballRatingHelper.h"

#include <algorithm>
#include <string>
#include <utility>

namespace xb {
namespace {

// 5 % of a seeded figure, truncated toward zero.
int FivePercent(int value) {
    // 159 gives 7, and anything from 0 to 19 gives 0, so a small figure brings no change.
    return value / 20;
}

} // namespace

void BaseballUniversity::ApplySpecialtiesOnPlayer(const UniversityData& university, BaseballPlayer* player) {
    if (!university.IsInFirstLeague) return;
    ApplySpecialtyOnPlayer(player, university.FirstStrategy);
    ApplySpecialtyOnPlayer(player, university.SecondStrategy);
}

void BaseballUniversity::ApplySpecialtyOnPlayer(BaseballPlayer* player, int strategy) {
    if (!player) return;
    // Handled before the type split because it applies to batters and pitchers alike.
    if (strategy == UniversityData::STRATEGY_DEFENSE) {
        player->ApplyDefenseSpecialty();
        return;
    }
    if (auto* batter = dynamic_cast<BaseballBatter*>(player)) {
        switch (strategy) {
        case UniversityData::STRATEGY_CONTACT:
            batter->IncreaseInitialHitsForRookie(FivePercent(batter->initialHits));
            break;
        case UniversityData::STRATEGY_POWER:
            batter->IncreaseInitialHrForRookie(FivePercent(batter->initialHomeruns));
            break;
        case UniversityData::STRATEGY_SPEED:
            BaseballPlayerGenerator::IncreaseInitialStealsForRookie(*batter,
                                                                    FivePercent(batter->initialSteals));
            break;
        // A pitching strategy ends here, so it leaves a batter as he was.
        default:
            break;
        }
    } else if (dynamic_cast<BaseballPitcher*>(player)) {
        // Fewer hits and home runs allowed, more strikeouts.
        switch (strategy) {
        case UniversityData::STRATEGY_PITCHING:
            // The minus comes after the truncation: 150 hits give -7.
            player->IncreaseInitialHitsForRookie(-FivePercent(player->initialHits));
            break;
        case UniversityData::STRATEGY_COMMAND:
            player->IncreaseInitialHrForRookie(-FivePercent(player->initialHomeruns));
            break;
        case UniversityData::STRATEGY_STRIKEOUTS:
            player->IncreaseInitialStrikeoutsForRookie(FivePercent(player->initialStrikeouts));
            break;
        default:
            break;
        }
    }
}

void BaseballUniversity::OnListPlayersGenerated(
    UniversityData& university, const std::vector<std::shared_ptr<BaseballPlayer>>& listPlayers) {
    std::vector<std::pair<double, std::string>> scored;
    for (const auto& player : listPlayers) {
        if (!player || player->UniversityId != university.Id) continue;
        // The random factor is drawn once per player, before sorting, so comparisons stay
        // consistent. It can reverse close ratings: 80 * 0.95 = 76 falls behind 78 * 1.05 = 81.9.
        const double score =
            BaseballRatingHelper::GetDraftRating(*player) * RandomExtension::NextDouble(0.95, 1.05);
        scored.emplace_back(score, player->Id);
    }
    // Equal scores keep their order from the incoming list.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Emptied first so that ids from an earlier call don't stay ahead of the new ones.
    university.listUniversityRankedPlayers.clear();
    for (auto& [score, playerId] : scored)
        university.listUniversityRankedPlayers.push_back(std::move(playerId));
    university.DraftedPlayers = 0;
    university.StatsPlayersWithTitles = 0;
    university.StatsProspects = static_cast<std::int32_t>(listPlayers.size());
}

} // namespace xb
