#pragma once
// The basketball league of one save slot: 30 teams in two conferences of 15
// with their records, the free-agent pool, an 82-day calendar whose days are
// stored apart and read through a small cache, a two-round draft from day 60
// and playoffs in five steps.

#include "model/SeasonConfig.h"
#include "sports/basketball/BasketballGameDay.h"
#include "sports/basketball/BasketballTeam.h"
#include "sports/basketball/BasketballTeamStats.h"
#include "state/LeagueSeason.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

// A basketball save's options: the shared ones, nothing of its own.
class BasketballSeasonConfig : public SeasonConfig {
public:
    using SeasonConfig::SeasonConfig;

    template <class Archive> void serialize(Archive& ar) { ar(cereal::base_class<SeasonConfig>(this)); }
};

class BasketballSeason : public LeagueSeason<BasketballTeam, BasketballTeamStats, BasketballGameDay> {
public:
    using League = LeagueSeason<BasketballTeam, BasketballTeamStats, BasketballGameDay>;
    static constexpr const char* FREE_AGENTS_COLOR = "#b0120a";
    static constexpr double HALL_OF_FAME_GAMES = 410.0;
    static constexpr int HALL_OF_FAME_RATING = 91;

    BasketballSeason() = default;

    int DraftDay() const override;
    int DaysInSeason() const override;
    int DraftRoundsNumber() const override;

    // A "Free Agents" team of generated players without contracts; the
    // packaged legends stay for the rewards and the street teams.
    void GenerateNewFreeAgentsTeam() override;
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) override;
    // A day whose id could not make a storage key is refused before it is kept.
    void AddGameDay(const std::shared_ptr<BasketballGameDay>& gameDay);
    // Throws std::invalid_argument for a day of another sport or a bad id.
    void AddNewGameDay(const std::shared_ptr<GameDay>& gameDay);
    // Best win percentage first; equal percentages keep the records' order.
    std::vector<std::shared_ptr<BasketballTeamStats>> GetSortedListTeamStats() const;

    using Season::TrainPlayer;
    using Season::TrainPlayerFromTeam;
    // The user's player trains a track at the team's price; every other team
    // trains its best player still below level 5 in the same track.
    void TrainPlayer(BasketballPlayer& selectedPlayer, SportsTeam& selectedTeam,
                     BasketballPlayer::TrainingType trainingType);
    static void TrainPlayerFromTeam(BasketballPlayer& player, SportsTeam& team,
                                    BasketballPlayer::TrainingType trainingType);

    template <class Archive> void serialize(Archive& ar) { ar(cereal::base_class<League>(this)); }
};

} // namespace xb
