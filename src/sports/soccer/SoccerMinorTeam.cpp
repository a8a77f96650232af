/*
 * Keeps the youth roster and its training progress, and moves players between it and the club.
 * HandleMinorTeam plays a game with the odds from GetWinChance and passes
 * GivePotentialTrainingToPlayers along as the callback, which adds to each eligible player's
 * progress by his id and then rests the whole roster. UpgradeTeamAfterSeason drops the players who
 * are too old and tops the roster up. AddPlayerToMinorTeam and RecallPlayerFromMinorTeam are the
 * two directions of a move, and both check everything before they change anything.
 */
#include "sports/soccer/SoccerMinorTeam.h"

#include "model/FlatRosterRules.h"
#include "model/RandomExtension.h"
#include "model/SeasonConfig.h"
#include "sports/soccer/SoccerBadges.h"
#include "sports/soccer/SoccerGenerator.h"
#include "sports/soccer/SoccerTeam.h"
#include "store/RecordRegistration.h"

#include <algorithm>
#include <set>

namespace xb {
namespace {

// Goalkeepers and midfielders share the last bonus, since only defence and attack are picked out
// by name.
int CoachBonusFor(const MinorCoach& coach, SoccerPlayer::PositionType position) {
    if (position == SoccerPlayer::PositionType::Defense) return coach.DefenseBonus;
    if (position == SoccerPlayer::PositionType::Attack) return coach.BatterBonus;
    return coach.PitchingBonus;
}

} // namespace

// Only the roster is replaced. Progress stored for former players stays in the map until
// GivePotentialTrainingToPlayers wears it down.
void SoccerMinorTeam::GenerateTeam(const SeasonConfig& seasonConfig) {
    ListPlayers = SoccerGenerator::FromHub().GenerateListPlayers(ROSTER_SIZE, SportsPlayer::PLAYER_LEVEL_ROOKIE,
                                                                 seasonConfig.IsWomenLeague);
}

double SoccerMinorTeam::GetCurrentPayroll() const {
    return FlatRosterRules::CurrentPayroll(ListPlayers);
}

double SoccerMinorTeam::GetNextYearPayroll() const {
    return FlatRosterRules::NextYearPayroll(ListPlayers);
}

// The list is a copy but the players in it are shared: adding or removing entries leaves the
// roster alone, while changing a player changes him here too.
std::vector<std::shared_ptr<SportsPlayer>> SoccerMinorTeam::GetListPlayers() const {
    return {ListPlayers.begin(), ListPlayers.end()};
}

std::shared_ptr<SportsPlayer> SoccerMinorTeam::GetPlayerById(const std::string& playerId) const {
    return FlatRosterRules::FindById(ListPlayers, playerId);
}

void SoccerMinorTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) {
    FlatRosterRules::RemoveGiven(ListPlayers, listFreeAgentPlayers);
}

void SoccerMinorTeam::UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason, services);
    for (const auto& player : ListPlayers)
        player->UpdatePlayerAfterSeason(isPreseason);
    // The season's update runs on every player before this test, so it sees the age he has
    // afterwards. The limit is inclusive: a player of 26 stays, one of 27 goes.
    std::erase_if(ListPlayers, [](const auto& player) { return player->Age > MAX_AGE; });
    // With 7 players left, 3 are missing. Recalls and players sent down can leave the roster under
    // or over ten; a roster over ten is not cut.
    const int missing = ROSTER_SIZE - static_cast<int>(ListPlayers.size());
    if (missing <= 0) return;
    // Newcomers match the first player who stayed; only an emptied roster leaves it to a random
    // draw.
    const bool isWomen = ListPlayers.empty() ? RandomExtension::GetRandomBool() : ListPlayers.front()->IsFemale();
    // The generator keeps a reference to the list of last names, so that list must live until the
    // newcomers are made.
    const SoccerGenerator generator = services.lastNames
                                          ? SoccerGenerator(*services.lastNames, &SoccerBadges::Packaged())
                                          : SoccerGenerator::FromHub();
    const auto newcomers = generator.GenerateListPlayers(missing, SportsPlayer::PLAYER_LEVEL_ROOKIE, isWomen);
    ListPlayers.insert(ListPlayers.end(), newcomers.begin(), newcomers.end());
}

// After a win by the club, with difficulty 10, a mean rating of 60 and a coaching bonus of 5, the
// chance is 0.4 - 0.1 + 0.3 + 0.05 = 0.65. The result is not clamped to 0..1 here.
double SoccerMinorTeam::GetWinChance(bool hasBigLeagueTeamWon) const {
    double chance = hasBigLeagueTeamWon ? 0.4 : 0.25;
    chance -= Difficulty / 100.0;
    if (!ListPlayers.empty()) {
        double ratings = 0;
        for (const auto& player : ListPlayers)
            ratings += player->GetPlayerRating();
        chance += ratings / static_cast<double>(ListPlayers.size()) / 200;
    }
    if (MinorCoach) chance += MinorCoach->CoachingBonus / 100.0;
    return chance;
}

bool SoccerMinorTeam::HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IStaffLetters* letters) {
    return PlayFarmGame(foundTeam, static_cast<float>(GetWinChance(hasBigLeagueTeamWon)), letters,
                        [this] { GivePotentialTrainingToPlayers(); });
}

void SoccerMinorTeam::GivePotentialTrainingToPlayers() {
    std::set<std::string> playerIds;
    for (const auto& player : ListPlayers) {
        playerIds.insert(player->Id);
        // Players above rookie level, or with no potential left, gain no progress but are still
        // rested below.
        if (player->HasPotentialToTrain() && player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) {
            auto& progress = MapPlayerIdAndTraining[player->Id];
            // The base gain depends on a roll of at most 89. A speed of 1 adds 3, while a speed of
            // 2 adds 5 instead of 4.
            if (RandomExtension::RollD100() <= 89) {
                const int speed = static_cast<int>(player->PotentialSpeed);
                progress += speed == 2 ? speed + 3 : speed + 2;
            }
            // The coach's bonus for the player's position is the chance of one extra point, rolled
            // separately, so it can come even when the base gain did not.
            if (MinorCoach && RandomExtension::RollD100() < CoachBonusFor(*MinorCoach, player->Position)) ++progress;
            if (progress >= PROGRESS_TO_RISE) {
                // The erase ends the life of the progress reference, which must not be used after
                // it. Points beyond the threshold are lost: 98 plus 5 starts again from nothing,
                // not from 3.
                MapPlayerIdAndTraining.erase(player->Id);
                player->ApplyPotentialTraining();
            }
        }
        OnMinorTeamPlayed(*player);
    }
    // Players who left lose their progress one win at a time.
    for (auto entry = MapPlayerIdAndTraining.begin(); entry != MapPlayerIdAndTraining.end();) {
        // The decrement is reached only for an id not on the roster. An entry of 3 is gone after
        // three such passes, and a player who returns sooner goes on with what is left.
        if (!playerIds.count(entry->first) && --entry->second <= 0)
            entry = MapPlayerIdAndTraining.erase(entry);
        else
            ++entry;
    }
}

void SoccerMinorTeam::OnMinorTeamPlayed(SoccerPlayer& player) {
    player.addOrRemoveEnergy(GAME_ENERGY);
    player.RestForInjury(false);
}

bool SoccerMinorTeam::AddPlayerToMinorTeam(SoccerTeam& selectedTeam,
                                           const std::shared_ptr<SoccerPlayer>& selectedPlayer) {
    // The caller may hand over the club's own roster entry, which the move erases.
    const std::shared_ptr<SoccerPlayer> player = selectedPlayer;
    // The null test must come first, as the other two read the player.
    if (!player || !FlatRosterRules::FindById(selectedTeam.ListPlayers, player->Id) || !selectedTeam.KeepsPositionMinimaWithout(*player))
        return false;
    selectedTeam.RemovePlayerById(player->Id);
    // A youth player has no place in the club's lineup, so the wing he held is cleared.
    player->CurrentLineupWing = SoccerPlayer::WingPosition::None;
    ListPlayers.push_back(player);
    return true;
}

bool SoccerMinorTeam::RecallPlayerFromMinorTeam(SoccerTeam& selectedTeam,
                                                const std::shared_ptr<SoccerPlayer>& selectedPlayer) {
    // Likewise the youth team's own entry.
    const std::shared_ptr<SoccerPlayer> player = selectedPlayer;
    if (!player || !FlatRosterRules::FindById(ListPlayers, player->Id)) return false;
    player->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
    // He joins the club before he leaves this list, and the local pointer keeps him alive
    // throughout. The erase compares with that local copy because entries shift while it runs, and
    // the caller's reference may be one of them.
    selectedTeam.AddNewPlayer(player, false);
    std::erase_if(ListPlayers, [&player](const auto& member) { return member->Id == player->Id; });
    return true;
}

} // namespace xb

XB_REGISTER_RECORD(xb::SoccerMinorTeam)
