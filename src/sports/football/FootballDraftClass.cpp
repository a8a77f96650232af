/*
 * Builds the football draft class and estimates its prospects through the user's scouts.
 * GeneratePlayers replaces the whole list, so it has to come before the lookup, the scouting and
 * the hall of fame addition, which work on that list. The overloads without scouts fetch the
 * user's and pass them on. Estimates and reveal chances draw random numbers, so repeated calls can
 * differ.
 */
#include "sports/football/FootballDraftClass.h"

#include "franchise/IFranchiseEngines.h"
#include "model/DraftScouts.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "sports/football/FootballGenerator.h"
#include "sports/football/FootballSeason.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

constexpr double BASE_ERROR_MARGIN = 0.25;
// The weights are divisors, so the larger one counts less: a skill of 50 takes 0.1 off the margin
// for a position scout but 0.025 for the leader.
constexpr double POSITION_SKILL_WEIGHT = 500;
constexpr double LEADER_SKILL_WEIGHT = 2000;

std::shared_ptr<DraftScouts> UserDraftScouts() {
    const auto franchise = ControllerEngines::Get().franchise;
    return franchise ? franchise->GetDraftScouts() : nullptr;
}

} // namespace

// The returned list shares its players with ListPlayers but is a separate list, so a prospect
// appended later does not show up in it.
DraftClass::PlayerList FootballDraftClass::GeneratePlayers() {
    ListPlayers = FootballGenerator::GenerateListPlayers(PLAYERS_COUNT, SportsPlayer::PLAYER_LEVEL_ROOKIE,
                                                         DataContainer::Instance().GetListLastNames());
    return {ListPlayers.begin(), ListPlayers.end()};
}

std::shared_ptr<SportsPlayer> FootballDraftClass::GetPlayerById(const std::string& playerId) const {
    for (const auto& player : ListPlayers)
        if (player->Id == playerId) return player;
    return nullptr;
}

int FootballDraftClass::ChanceToRevealProspect() const {
    return ChanceToRevealProspect(UserDraftScouts().get());
}

// The leader adds a tenth of his skill, rounded down: 75 gives 7. The roll then picks which one of
// the other two scouts counts, so their skills are never added together. Null scouts give the base
// chance.
int FootballDraftClass::ChanceToRevealProspect(const DraftScouts* scouts) {
    int chance = BASE_REVEAL_CHANCE;
    if (scouts && scouts->LeaderScout) chance += scouts->LeaderScout->LeaderSkill / 10;
    // An empty job leaves the chance where the leader put it.
    if (RandomExtension::RollD100() < PITCHING_SCOUT_ROLL_BOUND) {
        if (scouts && scouts->PitchingScout) chance += scouts->PitchingScout->PitchingSkill;
    } else if (scouts && scouts->BattingScout) {
        chance += scouts->BattingScout->BattingSkill;
    }
    return chance;
}

int FootballDraftClass::GetDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    return draftRound * PICK_QUALITY_PER_ROUND + GetDraftRating(player);
}

// A rating of 60 is the zero point: 80 gives 40, while 50 gives -20.
int FootballDraftClass::GetDraftRating(const SportsPlayer& player) {
    return player.GetPlayerRating() * 2 - 120;
}

bool FootballDraftClass::AutoScoutDraft() {
    const auto scouts = UserDraftScouts();
    return scouts && AutoScoutDraft(*scouts);
}

// All three scouts must be present, which AutoScoutDraft checks before calling. For an offensive
// prospect, batting and leader skills of 50 give 0.25 - 0.1 - 0.025 = 0.125. A prospect on neither
// side gets only the leader's reduction. The floor of zero keeps the random range from turning
// inside out.
double FootballDraftClass::ErrorMargin(const FootballPlayer& prospect, const DraftScouts& scouts) {
    double margin = BASE_ERROR_MARGIN;
    if (prospect.isOffensive())
        margin -= scouts.BattingScout->BattingSkill / POSITION_SKILL_WEIGHT;
    else if (prospect.isDefensive())
        margin -= scouts.PitchingScout->PitchingSkill / POSITION_SKILL_WEIGHT;
    return std::max(margin - scouts.LeaderScout->LeaderSkill / LEADER_SKILL_WEIGHT, 0.0);
}

bool FootballDraftClass::AutoScoutDraft(const DraftScouts& scouts) {
    if (scouts.HasMissingScout()) return false;
    std::vector<std::pair<double, std::string>> scouted;
    for (const auto& prospect : ListPlayers) {
        const double margin = ErrorMargin(*prospect, scouts);
        // The true rating is blurred by the margin: at 0.125, a draft rating of 40 is seen as
        // something between 35 and 45.
        scouted.emplace_back(RandomExtension::NextDouble(1 - margin, 1 + margin) * GetDraftRating(*prospect),
                             prospect->Id);
    }
    // Prospects with equal estimates keep their order in the class.
    std::stable_sort(scouted.begin(), scouted.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (scouted.size() > AUTO_SCOUTED_FAVOURITES) scouted.resize(AUTO_SCOUTED_FAVOURITES);
    // Existing favourites stay and are not added twice, so a run may add fewer than
    // AUTO_SCOUTED_FAVOURITES.
    for (const auto& [value, id] : scouted)
        if (std::find(listFavoritePlayers.begin(), listFavoritePlayers.end(), id) ==
            listFavoritePlayers.end())
            listFavoritePlayers.push_back(id);
    HasUsedAutoScouting = true;
    return true;
}

// Draws a team and then one of its hall of famers, and a further roll decides whether a son joins
// the class. An empty hall, an empty team entry or a high roll adds nobody.
void FootballDraftClass::AddProspectsFromHallOfFame(FootballSeason& season, IPostmanEngine* postmanEngine) {
    if (season.MapHallOfFame.empty()) return;
    std::vector<std::string> keys;
    for (const auto& [teamId, players] : season.MapHallOfFame)
        keys.push_back(teamId);
    const auto& hallOfFamers = season.MapHallOfFame[ListExtensions::Sample(keys)];
    if (hallOfFamers.empty()) return;
    const auto hofer = std::dynamic_pointer_cast<FootballPlayer>(ListExtensions::Sample(hallOfFamers));
    if (!hofer || RandomExtension::RollD100() > HALL_OF_FAME_SON_MAX_ROLL) return;
    // The son takes his father's position but is generated as a rookie. His age is then
    // overwritten to fit a prospect.
    auto son = FootballPlayer::generatePlayer(hofer->Name + " Jr", hofer->playerPosition,
                                              SportsPlayer::PLAYER_LEVEL_ROOKIE, 0);
    son->Age = RandomExtension::NextInt(MIN_PROSPECT_AGE, MAX_PROSPECT_AGE);
    ListPlayers.push_back(son);
    // Without a mail engine the son still joins, just unannounced.
    if (postmanEngine) postmanEngine->SendDraftHofChildMessage(*hofer, *son);
}

} // namespace xb

XB_REGISTER_RECORD(xb::FootballDraftClass)
