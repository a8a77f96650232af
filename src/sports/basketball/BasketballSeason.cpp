/*
 * Supplies the basketball answers the general season asks for: calendar lengths, the free-agent
 * pool, the hall of fame test, typed game days, the standings and training. Game days of a general
 * type pass through a type check and then an id check before the base class keeps them. Training a
 * user's player also sets off one training in the other teams, through the same paying helper.
 */
#include "sports/basketball/BasketballSeason.h"

#include "model/Logger.h"
#include "sports/basketball/BasketGameConsts.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"
#include "store/StorageKey.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

// Both counts must be exceeded: it takes a fifth all-star title or a second MVP title.
constexpr int ALL_STAR_TITLES_FOR_HALL = 4;
constexpr int MVP_TITLES_FOR_HALL = 1;

} // namespace

int BasketballSeason::DraftDay() const {
    return BasketGameConsts::DRAFT_DAY;
}
int BasketballSeason::DaysInSeason() const {
    return BasketGameConsts::SEASON_LENGTH;
}
int BasketballSeason::DraftRoundsNumber() const {
    return BasketGameConsts::DRAFT_ROUNDS_COUNT;
}

void BasketballSeason::GenerateNewFreeAgentsTeam() {
    Logger::Log("Generating the free agent team!");
    auto pool = std::make_shared<BasketballTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME,
                                                 FREE_AGENTS_COLOR);
    freeAgentsTeam = pool;
    pool->GenerateTeam(DataContainer::Instance().GetListLastNames(), nullptr);
    // Generated players lose their contracts here, so the whole pool starts unsigned.
    for (const auto& player : pool->ListPlayers)
        player->CurrentContract.reset();
}

// Titles or legend status are enough alone. Otherwise games, rating and level must all fit: 411
// games at 91 with the all-star level pass, 410 games do not.
bool BasketballSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) {
    const auto titles = [&player](int title) {
        return std::count(player.ListTitles.begin(), player.ListTitles.end(), title);
    };
    if (titles(BasketballPlayer::TITLE_ALL_STAR) > ALL_STAR_TITLES_FOR_HALL) return true;
    if (titles(BasketballPlayer::TITLE_MVP) > MVP_TITLES_FOR_HALL || player.IsLegendary()) return true;
    return player.PlayedGames() > HALL_OF_FAME_GAMES && player.GetPlayerRating() >= HALL_OF_FAME_RATING &&
           player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
}

void BasketballSeason::AddGameDay(const std::shared_ptr<BasketballGameDay>& gameDay) {
    if (!gameDay) throw std::invalid_argument("No game day to add");
    // The null check has to come first, since the id is read through the pointer.
    StorageKey::ValidateId(gameDay->id);
    League::AddGameDay(gameDay);
}

void BasketballSeason::AddNewGameDay(const std::shared_ptr<GameDay>& gameDay) {
    // The cast also yields null for a null day, so that is refused with the same exception.
    auto day = std::dynamic_pointer_cast<BasketballGameDay>(gameDay);
    if (!day) throw std::invalid_argument("A game day of another sport cannot join this calendar");
    AddGameDay(day);
}

std::vector<std::shared_ptr<BasketballTeamStats>> BasketballSeason::GetSortedListTeamStats() const {
    // Sorts a copy of the list, leaving the season's order alone; the records themselves are
    // shared with the season.
    auto sorted = ListTeamsStats;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->Percentage() > b->Percentage(); });
    return sorted;
}

void BasketballSeason::TrainPlayerFromTeam(BasketballPlayer& player, SportsTeam& team,
                                           BasketballPlayer::TrainingType trainingType) {
    // The price is asked for before the training, so the team pays for the level being bought and
    // not for the one after it.
    team.AddTrainingPoints(-player.GetNextTrainingLevelPrice(trainingType));
    player.TrainPlayer(trainingType);
}

void BasketballSeason::TrainPlayer(BasketballPlayer& selectedPlayer, SportsTeam& selectedTeam,
                                   BasketballPlayer::TrainingType trainingType) {
    TrainPlayerFromTeam(selectedPlayer, selectedTeam, trainingType);
    for (const auto& team : ListTeams) {
        // The user's team has already trained its chosen player and must not train a second one.
        if (team->Id == selectedTeam.Id) continue;
        std::shared_ptr<BasketballPlayer> best;
        int bestRating = 0;
        for (const auto& player : team->ListPlayers) {
            if (player->GetTrainingLevel(trainingType) >= 5) continue;
            const int rating = player->GetPlayerRating();
            // The first player below level 5 is taken whatever his rating, even 0 or less. On
            // equal ratings the earlier one in the roster stays.
            if (!best || rating > bestRating) {
                best = player;
                bestRating = rating;
            }
        }
        // Stays null when the roster is empty or everyone has reached level 5; that team then pays
        // nothing.
        if (best) TrainPlayerFromTeam(*best, *team, trainingType);
    }
}

} // namespace xb

XB_REGISTER_RECORD(xb::BasketballSeason)
XB_REGISTER_RECORD(xb::BasketballSeasonConfig)
XB_REGISTER_RECORD(xb::BasketballTeamStats)
