#pragma once
// What a team's trophy room counts: its titles, the awards of its players
// (the team's own counters, or its current players' titles when more of them
// hold one, so a traded-in winner counts while he is on the roster), the
// shelf of lit trophies and its best and worst finished seasons.

#include "sports/baseball/BaseballSeasonHistory.h"
#include "sports/baseball/BaseballTeam.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace xb {

struct TeamAwards {
    // The shelf, by index: conference title, cup, second cup, third cup, MVP,
    // rookie of the year, closer of the year, coach of the year.
    static constexpr std::size_t SHELF_SIZE = 8;

    static TeamAwards Of(const BaseballTeam& team);

    std::array<bool, SHELF_SIZE> Shelf{};
    int ConferenceTitles = 0;
    int CupTitles = 0;
    int CoachOfYear = 0;
    bool HasFolwenAward = false;
    bool HasBremmikAward = false;
    int MvpBatters = 0;
    int MvpPitchers = 0;
    int AllStars = 0;
    int RookiesOfYear = 0;
    int Closers = 0;
    // Current pitchers holding the closer-of-the-year title.
    int CurrentClosers = 0;
};

struct TeamBestSeasons {
    // Over the finished seasons in stored order: the first with the most wins
    // (resp. losses) of the team, none when no season has any.
    static TeamBestSeasons Of(const std::vector<std::shared_ptr<BaseballSeasonHistory>>& seasons,
                              const std::string& teamId);

    struct Mark {
        int value = 0;
        // The season's number in the save.
        int year = 0;
    };
    std::optional<Mark> MostWins;
    std::optional<Mark> MostLosses;
};

} // namespace xb
