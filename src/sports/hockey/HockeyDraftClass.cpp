/*
 * Generates a draft's prospects, then rates, finds and removes them. Revealing a prospect and
 * automatic scouting both come in two forms: one fetches the user's scouts from the current
 * franchise, the other does the work with the scouts it is given. Automatic scouting blurs each
 * prospect's true draft rating by a spread that better scouts narrow, and adds the best results to
 * the favourites.
 */
#include "sports/hockey/HockeyDraftClass.h"

#include "franchise/IFranchiseEngines.h"
#include "model/DraftScouts.h"
#include "model/RandomExtension.h"
#include "sports/hockey/HockeyGenerator.h"
#include "sports/hockey/HockeyRatingHelper.h"
#include "state/ControllerEngines.h"
#include "store/RecordRegistration.h"

#include <algorithm>
#include <utility>

namespace xb {
namespace {

constexpr double BASE_SPREAD = 0.25;
constexpr double POSITION_SKILL_WEIGHT = 500;
constexpr double LEADER_SKILL_WEIGHT = 2000;

std::shared_ptr<DraftScouts> UserDraftScouts() {
    const auto franchise = ControllerEngines::Get().franchise;
    return franchise ? franchise->GetDraftScouts() : nullptr;
}

// How far the scouts may misjudge the prospect, as a share of his draft rating.
double Spread(const HockeyPlayer& prospect, const DraftScouts& scouts) {
    // A forward judged with a BattingSkill of 50 and a LeaderSkill of 100 gets 0.25 - 0.10 - 0.05
    // = 0.10, so his rating is multiplied by something between 0.9 and 1.1.
    double spread = BASE_SPREAD;
    if (prospect.IsOffensivePlayer())
        spread -= scouts.BattingScout->BattingSkill / POSITION_SKILL_WEIGHT;
    else if (prospect.IsDefensivePlayer())
        spread -= scouts.PitchingScout->PitchingSkill / POSITION_SKILL_WEIGHT;
    // Held at zero, as a negative spread would turn the bounds of the draw round.
    return std::max(spread - scouts.LeaderScout->LeaderSkill / LEADER_SKILL_WEIGHT, 0.0);
}

} // namespace

DraftClass::PlayerList HockeyDraftClass::GeneratePlayers() {
    ListPlayers = HockeyGenerator::GenerateListPlayers(PLAYERS_COUNT, 0);
    return {ListPlayers.begin(), ListPlayers.end()};
}

std::shared_ptr<SportsPlayer> HockeyDraftClass::GetPlayerById(const std::string& playerId) const {
    for (const auto& player : ListPlayers)
        if (player->Id == playerId) return player;
    return nullptr;
}

int HockeyDraftClass::ChanceToRevealProspect() const {
    return ChanceToRevealProspect(UserDraftScouts().get());
}

int HockeyDraftClass::ChanceToRevealProspect(const DraftScouts* scouts) {
    const int leaderBonus = scouts && scouts->LeaderScout ? scouts->LeaderScout->LeaderSkill / 10 : 0;
    // The roll picks one scout. If that one is missing, the other is not asked and the fixed
    // chance applies.
    if (RandomExtension::RollD100() <= PITCHING_SCOUT_MAX_ROLL) {
        if (scouts && scouts->PitchingScout)
            return leaderBonus + scouts->PitchingScout->GetPitchingSkillForDraft();
    } else if (scouts && scouts->BattingScout) {
        return leaderBonus + scouts->BattingScout->GetBattingSkillForDraft();
    }
    return leaderBonus + MISSING_SCOUT_CHANCE;
}

int HockeyDraftClass::GetDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    // A rating of 70 in round 3 gives 70 + 10 * 3 = 100.
    return GetDraftRating(player) + PICK_QUALITY_PER_ROUND * draftRound;
}

int HockeyDraftClass::GetDraftRating(const SportsPlayer& player) {
    const auto* hockey = dynamic_cast<const HockeyPlayer*>(&player);
    if (!hockey) throw std::invalid_argument("A hockey draft rates hockey players only");
    return HockeyRatingHelper::GetDraftRating(*hockey);
}

void HockeyDraftClass::RemovePlayerFromList(const HockeyPlayer& player) {
    // By value: the player may be one of the list's own, freed as the erase moves the others down.
    const std::string id = player.Id;
    std::erase_if(ListPlayers, [&id](const auto& prospect) { return prospect->Id == id; });
}

bool HockeyDraftClass::AutoScoutDraft() {
    const auto scouts = UserDraftScouts();
    return scouts && AutoScoutDraft(*scouts);
}

bool HockeyDraftClass::AutoScoutDraft(const DraftScouts& scouts) {
    // Checked first because Spread reads the scouts without testing for null.
    if (scouts.HasMissingScout()) return false;
    // Scores are drawn once and kept; drawing inside the comparison would give the sort no
    // consistent order.
    std::vector<std::pair<double, std::string>> scouted;
    for (const auto& prospect : ListPlayers) {
        const double spread = Spread(*prospect, scouts);
        scouted.emplace_back(RandomExtension::NextDouble(1 - spread, 1 + spread) *
                                 HockeyRatingHelper::GetDraftRating(*prospect),
                             prospect->Id);
    }
    std::stable_sort(scouted.begin(), scouted.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (scouted.size() > AUTO_SCOUTED_FAVOURITES) scouted.resize(AUTO_SCOUTED_FAVOURITES);
    // Earlier favourites stay and known ids are skipped, so the list may grow past 20.
    for (const auto& [score, id] : scouted)
        if (std::find(listFavoritePlayers.begin(), listFavoritePlayers.end(), id) ==
            listFavoritePlayers.end())
            listFavoritePlayers.push_back(id);
    HasUsedAutoScouting = true;
    return true;
}

} // namespace xb

XB_REGISTER_RECORD(xb::HockeyDraftClass)
