/*
 * Builds the season's baseball prospects and answers questions about them. GeneratePlayers
 * replaces both player lists and the ranking, so a hall-of-famer's son can only be added after it
 * has run. The ranking holds ids alone: drafted players leave the two lists but keep their place
 * in it, so a ranked id may no longer find a player. Scouting reads the user's staff from the
 * shared franchise engine on each call, and its noise shrinks as the scouts' skills grow. The
 * strategy sorters give keys that compare players of one kind under one strategy.
 */
#include "sports/baseball/BaseballDraftClass.h"

#include "careers/ICareerEngines.h"
#include "franchise/IFranchiseEngines.h"
#include "model/DraftScouts.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballGenerator.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballRatingHelper.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/PlayerNames.h"
#include "sports/baseball/StatsRanking.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

// A son's name: the father's with " Jr"; a junior's son is a junior too.
std::string JuniorName(const std::string& fatherName) {
    // A father named "Sam Jr" first gives "Sam Jr Jr", which the loop folds back to "Sam Jr". Each
    // replacement shortens the name, so the loop ends.
    std::string name = fatherName + " Jr";
    for (auto found = name.find("Jr Jr"); found != std::string::npos; found = name.find("Jr Jr"))
        name.replace(found, 5, "Jr");
    return name;
}

// Null when no franchise engine is set, so callers must test the result before reading any scout.
std::shared_ptr<DraftScouts> UserDraftScouts() {
    const auto franchise = ControllerEngines::Get().franchise;
    return franchise ? franchise->GetDraftScouts() : nullptr;
}

// The players ordered by their keys, highest first, equal keys keeping list order.
template <class T>
std::vector<std::shared_ptr<T>> OrderByKeys(const std::vector<std::shared_ptr<T>>& players,
                                            std::vector<double> keys) {
    // Keys are matched to players by position, so there must be one key per player, in list order.
    return StatsRanking::Keyed<std::shared_ptr<T>>{players, std::move(keys), RankOrder::Highest}.Ranked();
}

// Keeps the ids free of duplicates, so marking a prospect who is already a favourite changes
// nothing.
void AddUnlessThere(std::vector<std::string>& ids, const std::string& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

} // namespace

DraftClass::PlayerList BaseballDraftClass::GeneratePlayers() {
    const PlayerNames names = PlayerNames::LoadPackaged();
    listBatters = BaseballGenerator::GenerateListBatters(BATTERS_COUNT, 0, names);
    listPitchers = BaseballGenerator::GenerateListPitchers(PITCHERS_COUNT, 0, names);
    std::vector<std::shared_ptr<BaseballPlayer>> prospects(listBatters.begin(), listBatters.end());
    prospects.insert(prospects.end(), listPitchers.begin(), listPitchers.end());

    // The graduates are an extra: if fetching them throws, the error is logged and the class goes
    // on with its generated rookies.
    try {
        for (const auto& graduate : AddPlayersFromHighSchool()) {
            if (!graduate) continue;
            prospects.push_back(graduate);
            if (auto batter = std::dynamic_pointer_cast<BaseballBatter>(graduate))
                listBatters.push_back(std::move(batter));
            else if (auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(graduate))
                listPitchers.push_back(std::move(pitcher));
        }
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }

    std::vector<double> keys;
    keys.reserve(prospects.size());
    // The noise lets close ratings swap places but not distant ones: an 80 lands between 76 and
    // 84, a 75 between 71.25 and 78.75, so the 75 can sometimes rank higher.
    for (const auto& prospect : prospects)
        keys.push_back(GetDraftRating(*prospect) * RandomExtension::NextDouble(0.95, 1.05));
    // Cleared first so that a repeated call does not leave ids of the previous class in the
    // ranking.
    listRankedPlayers.clear();
    for (const auto& prospect : OrderByKeys(prospects, keys))
        listRankedPlayers.push_back(prospect->Id);
    return {prospects.begin(), prospects.end()};
}

std::vector<std::shared_ptr<BaseballPlayer>> BaseballDraftClass::AddPlayersFromHighSchool() {
    const auto careers = ControllerEngines::Get().careers;
    if (!careers) return {};
    std::vector<std::shared_ptr<BaseballPlayer>> graduates;
    // The cast drops null graduates and those of other sports.
    for (const auto& graduate : careers->GetHighSchoolGraduates())
        if (auto player = std::dynamic_pointer_cast<BaseballPlayer>(graduate))
            graduates.push_back(std::move(player));
    if (graduates.empty()) return {};
    // Shuffling before the cut makes the choice random instead of favouring the first graduates of
    // the list.
    ListExtensions::Shuffle(graduates);
    const auto count = static_cast<std::size_t>(
        RandomExtension::NextInt(MIN_HIGH_SCHOOL_GRADUATES, MAX_HIGH_SCHOOL_GRADUATES));
    // Only ever shrinks the list: with fewer graduates than drawn all of them join, while growing
    // it would add null players.
    if (graduates.size() > count) graduates.resize(count);
    Logger::Log("Added " + std::to_string(graduates.size()) + " players from HS");
    // Only the chosen graduates are removed; the others stay with the high-school season.
    careers->RemoveHighSchoolGraduates({graduates.begin(), graduates.end()});
    auto& hub = DataContainer::Instance();
    // Without a text engine factory the postman is not requested, and the graduates join without a
    // message.
    if (const auto postmanEngine = hub.TextEngineFactory ? hub.GetPostmanEngine() : nullptr)
        postmanEngine->SendHighSchoolGraduatingMessage({graduates.begin(), graduates.end()});
    return graduates;
}

void BaseballDraftClass::AddProspectsFromHallOfFame(BaseballSeason& season, IPostmanEngine* postmanEngine) {
    std::vector<std::string> teamIds;
    // A team counts only with at least one real player, which guarantees that both samples below
    // have something to pick from.
    for (const auto& [teamId, players] : season.MapHallOfFame)
        if (std::any_of(players.begin(), players.end(), [](const auto& player) { return player != nullptr; }))
            teamIds.push_back(teamId);
    if (teamIds.empty()) return;
    // This is a copy, so erasing its null entries leaves the season's hall of fame as it was.
    auto hallOfFamers = season.MapHallOfFame[ListExtensions::Sample(teamIds)];
    std::erase(hallOfFamers, nullptr);
    const auto hofer = ListExtensions::Sample(hallOfFamers);
    if (RandomExtension::RollD100() > HALL_OF_FAME_SON_MAX_ROLL) return;

    const std::string name = JuniorName(hofer->Name);
    std::shared_ptr<BaseballPlayer> son;
    // A batter's son gets his father's preferred position; the son of any other player becomes a
    // pitcher.
    if (const auto batter = std::dynamic_pointer_cast<BaseballBatter>(hofer)) {
        auto child = BaseballPlayerGenerator::GenerateBatter(name, batter->preferedPosition, 0, 0);
        listBatters.push_back(child);
        son = std::move(child);
    } else {
        auto child = BaseballPlayerGenerator::GeneratePitcher(name, 0, true, 0);
        listPitchers.push_back(child);
        son = std::move(child);
    }
    son->FirstName = hofer->FirstName;
    son->Gender = hofer->Gender;
    son->Age = RandomExtension::NextInt(MIN_PROSPECT_AGE, MAX_PROSPECT_AGE);
    if (postmanEngine) postmanEngine->SendDraftHofChildMessage(*hofer, *son);
    // Appending without a rating is what ranks him last, however good he is.
    listRankedPlayers.push_back(son->Id);
}

int BaseballDraftClass::ChanceToRevealProspect() const {
    const auto scouts = UserDraftScouts();
    // Integer division: a leader skill of 87 adds 8, one below 10 adds nothing.
    const int leaderBonus = scouts && scouts->LeaderScout ? scouts->LeaderScout->LeaderSkill / 10 : 0;
    // The roll settles the kind for good. If it asks for a pitching scout and none is hired, the
    // batting scout is not tried instead; the fixed chance at the end applies, 48 with a leader
    // bonus of 8.
    if (RandomExtension::RollD100() < PITCHING_SCOUT_ROLL_BOUND) {
        if (scouts && scouts->PitchingScout)
            return scouts->PitchingScout->GetPitchingSkillForDraft() +
                   scouts->PitchingScout->GetAccuracyMalusForScoutingProbability() + leaderBonus;
    } else if (scouts && scouts->BattingScout) {
        return scouts->BattingScout->GetBattingSkillForDraft() +
               scouts->BattingScout->GetAccuracyMalusForScoutingProbability() + leaderBonus;
    }
    return NO_SCOUT_CHANCE_TO_REVEAL + leaderBonus;
}

int BaseballDraftClass::GetDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player))
        return GetDraftPickQuality(*batter, draftRound);
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player))
        return GetDraftPickQuality(*pitcher, draftRound);
    return 0;
}

// The tests depend on their order: 0.85 must be checked before 0.8, or the top step would never be
// reached. The bounds are strict, so exactly 0.85 gives 60, and 0.75 up to 0.8 gives 40.
int BaseballDraftClass::GetBatterPickBasePoints(double value) {
    if (value < 0.6) return -20;
    if (value < 0.7) return 0;
    if (value < 0.75) return 20;
    if (value > 0.85) return 70;
    if (value > 0.8) return 60;
    return 40;
}

// Career OPS 0.7 with potential 8 makes 0.78, so 40 base points. Defense 66 adds 6, speed 71 adds
// 5 and draft round 2 adds 40, for a quality of 91.
int BaseballDraftClass::GetDraftPickQuality(const BaseballBatter& player, int draftRound) {
    const int base = GetBatterPickBasePoints(player.CareerOps() + player.Potential() / 100.0);
    const int defense = player.DefenseRating;
    // Ratings from 20 to 60 are neutral; outside them each point counts one, so 61 gives 1 and 19
    // gives -1.
    const int defenseTerm = defense >= 61 ? defense - 60 : defense <= 19 ? defense - 20 : 0;
    const int speed = BaseballRatingHelper::GetSpeedRating(player);
    // Speed counts half as much, rounded toward zero: 61 and 19 still give 0, and the first
    // effects come at 62 and 18.
    const int speedTerm = speed >= 61 ? (speed - 60) / 2 : speed <= 19 ? -((20 - speed) / 2) : 0;
    return std::max(base + defenseTerm + speedTerm + PICK_QUALITY_PER_ROUND * draftRound, 0);
}

// Unlike a batter's, a pitcher's quality has no defense or speed term and no floor at 0.
int BaseballDraftClass::GetDraftPickQuality(const BaseballPitcher& player, int draftRound) {
    return BaseballRatingHelper::GetEraRating(player) + PICK_QUALITY_PER_ROUND * draftRound +
           player.Potential();
}

int BaseballDraftClass::GetPlayersCount() const {
    return static_cast<int>(listBatters.size() + listPitchers.size());
}

std::shared_ptr<SportsPlayer> BaseballDraftClass::GetPlayerById(const std::string& playerId) const {
    for (const auto& batter : listBatters)
        if (batter->Id == playerId) return batter;
    for (const auto& pitcher : listPitchers)
        if (pitcher->Id == playerId) return pitcher;
    return nullptr;
}

void BaseballDraftClass::RemovePlayerFromList(const BaseballPlayer& player) {
    // Matching by id means the player passed in need not be the same object as the listed one.
    const auto isPlayer = [&](const auto& prospect) { return prospect->Id == player.Id; };
    if (dynamic_cast<const BaseballBatter*>(&player))
        std::erase_if(listBatters, isPlayer);
    else
        std::erase_if(listPitchers, isPlayer);
}

int BaseballDraftClass::getDraftRankingByXbStaff(const SportsPlayer& player) const {
    const auto found = std::find(listRankedPlayers.begin(), listRankedPlayers.end(), player.Id);
    return found == listRankedPlayers.end() ? -1 : static_cast<int>(found - listRankedPlayers.begin());
}

bool BaseballDraftClass::AutoScoutDraft() {
    const auto scouts = UserDraftScouts();
    // Everything below reads the leader, batting and pitching scouts without testing them, so this
    // check must come first.
    if (!scouts || scouts->HasMissingScout()) return false;
    const double leaderSkill = scouts->LeaderScout->LeaderSkill;
    const auto noiseFor = [&](double scoutSkill) {
        // The half-width of the random factor. Scout skill 50 and leader skill 60 give 0.25 - 0.1
        // - 0.03 = 0.12, so ratings are multiplied by 0.88 to 1.12; at 100 and 100 nothing is left
        // and the true order shows. The floor keeps the range from turning inside out.
        return std::max(0.25 - scoutSkill / 500 - leaderSkill / 2000, 0.0);
    };
    const double batterNoise = noiseFor(scouts->BattingScout->BattingSkill);
    const double pitcherNoise = noiseFor(scouts->PitchingScout->PitchingSkill);

    // One draw per prospect, batters first, then pitchers.
    std::vector<double> batterKeys;
    for (const auto& batter : listBatters)
        batterKeys.push_back(GetDraftRating(*batter) *
                             RandomExtension::NextDouble(1 - batterNoise, 1 + batterNoise));
    std::vector<double> pitcherKeys;
    for (const auto& pitcher : listPitchers)
        pitcherKeys.push_back(GetDraftRating(*pitcher) *
                              RandomExtension::NextDouble(1 - pitcherNoise, 1 + pitcherNoise));

    std::size_t batters = 10;
    std::size_t pitchers = 10;
    // The leader's accuracy only shifts the split between batters and pitchers; the total stays at
    // 20.
    switch (scouts->LeaderScout->ScoutingAccuracy) {
    case ScoutingReport::ScoutingReportAccuracy::LOW:
        batters = 5;
        pitchers = 15;
        break;
    case ScoutingReport::ScoutingReportAccuracy::HIGH:
        batters = 15;
        pitchers = 5;
        break;
    case ScoutingReport::ScoutingReportAccuracy::MEDIUM:
        break;
    }
    const auto bestBatters = OrderByKeys(listBatters, batterKeys);
    // A prospect already marked still uses one of the places: if 3 of the best 10 are favourites,
    // only 7 are added. The smaller bound covers lists shorter than the quota.
    for (std::size_t i = 0; i < std::min(batters, bestBatters.size()); ++i)
        AddUnlessThere(listFavoritePlayers, bestBatters[i]->Id);
    const auto bestPitchers = OrderByKeys(listPitchers, pitcherKeys);
    for (std::size_t i = 0; i < std::min(pitchers, bestPitchers.size()); ++i)
        AddUnlessThere(listFavoritePlayers, bestPitchers[i]->Id);
    HasUsedAutoScouting = true;
    return true;
}

int BaseballDraftClass::GetDraftRating(const BaseballPlayer& player) {
    return BaseballRatingHelper::GetDraftRating(player);
}

// Each strategy has its own scale, so keys of different strategies must not be compared. The
// higher key is preferred.
int BaseballDraftClass::GetBattersStrategySorter(const BaseballBatter& player, int strategy) {
    const int hitting = BaseballRatingHelper::GetHittingRating(player);
    const int power = BaseballRatingHelper::GetPowerRating(player);
    switch (strategy) {
    case 0:
        // Hitting 61 and power 40 give 152.5 + 40, cut to 192.
        return static_cast<int>(hitting * 2.5 + power);
    case 1:
        return power;
    case 2:
        return hitting + power + BaseballRatingHelper::GetDefenseRating(player);
    case 3:
        return player.GetPlayerRating();
    default:
        // Strategies 4 and 5 and unknown numbers land here: career OPS 0.75 with potential 8 gives
        // 75 + 16 = 91.
        return static_cast<int>(player.CareerOps() * 100) + player.Potential() * 2;
    }
}

int BaseballDraftClass::GetPitchersStrategySorter(const BaseballPitcher& player, int strategy) {
    const int era = BaseballRatingHelper::GetEraRating(player);
    switch (strategy) {
    case 0:
        return era;
    case 1:
        return era + BaseballRatingHelper::GetCommandRating(player) +
               BaseballRatingHelper::GetStrikeoutsRating(player);
    case 2:
        return era * 2 + BaseballRatingHelper::GetDefenseRating(player);
    case 3:
        // Pitchers use the draft rating here, where batters use the overall player rating.
        return GetDraftRating(player);
    default:
        return era + player.Potential() * 2;
    }
}

} // namespace xb

XB_REGISTER_RECORD(xb::BaseballDraftClass)
