#pragma once
// The averages a league sport is judged by, read from its season: the clubs'
// players' mean age and rating, and the points scored per club and game over
// the played games of the season's calendar (the playoffs' included).

#include "model/Season.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/football/FootballSeason.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/soccer/SoccerSeason.h"

#include <memory>

namespace xb::test {

struct LeagueFigures {
    int players = 0;
    double meanAge = 0;
    double meanRating = 0;
    long points = 0;
    long clubGames = 0;
    double ScoringPerClubGame() const { return clubGames > 0 ? static_cast<double>(points) / clubGames : 0; }
};

template <class Day> void AddScoring(const std::shared_ptr<Day>& day, LeagueFigures& figures) {
    if (!day) return;
    for (const auto& score : day->GetListGameScores()) {
        if (!score || score->GetWinnerTeamId().empty()) continue;
        figures.points += score->GetHomeTeamScore() + score->GetVisitorTeamScore();
        figures.clubGames += 2;
    }
}

// Of the four league sports; another season's scoring reads as none.
inline LeagueFigures MeasureLeague(Season& season) {
    LeagueFigures figures;
    long ages = 0;
    long ratings = 0;
    for (const auto& team : season.GetListTeams())
        for (const auto& player : team->GetListAllPlayers()) {
            ++figures.players;
            ages += player->Age;
            ratings += player->GetPlayerRating();
        }
    if (figures.players > 0) {
        figures.meanAge = static_cast<double>(ages) / figures.players;
        figures.meanRating = static_cast<double>(ratings) / figures.players;
    }
    for (const auto& id : season.ListGamedaysIds) {
        if (auto* football = dynamic_cast<FootballSeason*>(&season))
            AddScoring(football->getGameDayById(id), figures);
        else if (auto* basketball = dynamic_cast<BasketballSeason*>(&season))
            AddScoring(basketball->GetGameDayById(id), figures);
        else if (auto* hockey = dynamic_cast<HockeySeason*>(&season))
            AddScoring(hockey->GetGameDayById(id), figures);
        else if (auto* soccer = dynamic_cast<SoccerSeason*>(&season))
            AddScoring(soccer->GetGameDayById(id), figures);
    }
    return figures;
}

} // namespace xb::test
