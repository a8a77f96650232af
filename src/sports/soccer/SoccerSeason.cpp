/*
 * Answers which phase-bound actions a soccer season allows today, and carries out the prospect
 * pick, the filling of the free agent pool and the hall of fame test. The day checks only read the
 * phase flags and day counters. The pick day is closed by a flag that OnInternationalPickDone
 * sets, not by moving the day.
 */
#include "sports/soccer/SoccerSeason.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/ScoutingMetadata.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {
bool SoccerSeason::IsInternationalScoutingOpen() const {
    return !IsPreseason && !IsOffseason && !IsInPlayoffs() &&
           CurrentDay >= SoccerGameConsts::INTERNATIONAL_SCOUTING_FIRST_DAY && !IsCollegeMode();
}

bool SoccerSeason::AreTradesOpen() const {
    // In the offseason only OffseasonDay decides, and the window stays open once reached.
    // Otherwise CurrentDay decides, with strict bounds: the days equal to TRADES_FIRST_END,
    // TRADES_SECOND_START and TRADES_SECOND_END are all closed.
    if (IsOffseason) return OffseasonDay >= SoccerGameConsts::OFFSEASON_TRADES_FIRST_DAY;
    return CurrentDay < SoccerGameConsts::TRADES_FIRST_END ||
           (CurrentDay > SoccerGameConsts::TRADES_SECOND_START && CurrentDay < SoccerGameConsts::TRADES_SECOND_END);
}

int SoccerSeason::GetTeamPlayoffsRanking(const std::string& teamId) const {
    // Tested before the finalists, since a champion who is also in that list must get 1, not 2.
    // The empty check keeps an empty id from matching while there is no champion.
    if (!PlayoffsChampionTeamId.empty() && teamId == PlayoffsChampionTeamId) return 1;
    if (ListExtensions::Contains(ListPlayoffsFinaleTeamIds, teamId)) return 2;
    return -1;
}

bool SoccerSeason::IsInternationalPickDay() const {
    return IsPreseason && CurrentDay == 0 && !hasPickedInternationalProspect && !IsCollegeMode();
}

void SoccerSeason::OnInternationalPickDone(SoccerTeam& coachTeam, const std::shared_ptr<SoccerPlayer>& prospect,
                                           const ScoutingMetadata& metadata) {
    auto& hub = DataContainer::Instance();
    if (prospect) {
        prospect->Gender = IsWomenLeague() ? SportsPlayer::GENDER_FEMALE : SportsPlayer::GENDER_MALE;
        if (const auto minorTeam = hub.GetMinorTeam<SoccerMinorTeam>())
            minorTeam->AddPlayerToMinorTeam(coachTeam, prospect);
    }
    // Without continents to draw from, or without a config, the other clubs get nobody, yet the
    // pick still counts as done.
    if (!metadata.ListContinents.empty() && SeasonConfig) {
        const auto& lastNames = hub.GetListLastNames();
        const SoccerBadges* badges = &SoccerDataContainer::Instance()->Badges();
        for (const auto& team : ListTeams) {
            if (team.get() == &coachTeam) continue;
            const Continent& continent = ListExtensions::Sample(metadata.ListContinents);
            for (const auto& player : team->AddFakeMinorPlayers(*SeasonConfig, 1, false, lastNames, badges)) {
                // Only players the club really holds are given the continent's identity. An empty
                // name or city list leaves the generated value, but the continent id is set
                // regardless.
                if (!team->GetSoccerPlayerById(player->Id)) continue;
                if (!continent.ListNames.empty()) player->Name = ListExtensions::Sample(continent.ListNames);
                player->ContinentId = continent.Id;
                if (!continent.ListCities.empty()) player->OriginCity = ListExtensions::Sample(continent.ListCities);
            }
        }
    }
    hasPickedInternationalProspect = true;
}

void SoccerSeason::GenerateNewFreeAgentsTeam() {
    Logger::Log("Generating the free agent team!");
    auto pool = std::make_shared<SoccerTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME,
                                             FREE_AGENTS_COLOR);
    freeAgentsTeam = pool;
    const SoccerTeam::ExistingPlayers none;
    pool->GenerateTeam(DataContainer::Instance().GetListLastNames(), &none, true, nullptr);
    // Players in the pool belong to no club, so any contract left from generation is dropped.
    for (const auto& player : pool->ListPlayers)
        player->CurrentContract.reset();
}

bool SoccerSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) {
    const auto titles = [&player](int title) {
        return std::count(player.ListTitles.begin(), player.ListTitles.end(), title);
    };
    // Five all-star titles, two MVP titles or legendary status suffice at any age. Otherwise every
    // remaining test must pass: with 40 league days the games bar is 200, so 201 games, age 28, a
    // rating above 90 and the all-star level qualify.
    if (titles(SoccerPlayer::TITLE_ALL_STAR) >= 5) return true;
    if (titles(SoccerPlayer::TITLE_MVP) >= 2 || player.IsLegendary()) return true;
    if (player.Age < HALL_OF_FAME_MIN_AGE) return false;
    if (player.PlayedGames() > HALL_OF_FAME_GAMES && player.GetPlayerRating() > 90)
        return player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    return false;
}

} // namespace xb

XB_REGISTER_RECORD(xb::SoccerSeason)
XB_REGISTER_RECORD(xb::SoccerSeasonConfig)
