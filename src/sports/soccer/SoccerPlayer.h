#pragma once
// The soccer player: his position, his five ratings on the draft's 0..80
// scale (the scale the scouting reports grade), his badges, his titles and the
// counts of his season apart from those of his earlier seasons.

#include "model/SportsPlayer.h"

#include <array>
#include <cereal/types/base_class.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class SoccerPlayer : public SportsPlayer {
public:
    static constexpr int TITLE_PLAYER_WEEK = 2;
    static constexpr int TITLE_PLAYER_MONTH = 4;
    static constexpr int TITLE_ROOKIE_YEAR = 8;
    static constexpr int TITLE_ALL_STAR = 10;
    static constexpr int TITLE_POSITION_YEAR = 14;
    static constexpr int TITLE_SCORING_TITLE = 15;
    static constexpr int TITLE_BEST_DEFENDER = 16;
    static constexpr int TITLE_MVP = 20;

    static constexpr int POSITION_GOALKEEPER = 0;
    static constexpr int POSITION_DEFENDER = 1;
    static constexpr int POSITION_MIDFIELDER = 2;
    static constexpr int POSITION_FORWARD = 3;
    static constexpr std::array<const char*, 4> POSITION_CODES = {"GK", "DF", "MF", "FW"};
    static constexpr int MAX_RATING = 80;

    // A level-0..3 player at a position 0..3 with his five ratings drawn from
    // it; a coefficient of 0 or less takes the level's own. Throws
    // std::invalid_argument for another position.
    static std::shared_ptr<SoccerPlayer> GeneratePlayer(const std::string& name, int position, int level,
                                                        double initialCoeff,
                                                        const std::vector<std::string>& badges);

    bool IsGoalie() const { return Position == POSITION_GOALKEEPER; }
    // "GK", "DF", "MF" or "FW"; empty for a position outside the four.
    std::string GetPositionCode() const;

    // The season's and the earlier seasons' assists.
    int Assists() const { return SeasonAssists + CareerAssists; }
    // The season's 0-to-10 game ratings on average; 0 without games.
    double GetAverageGameRating() const { return SeasonGames == 0 ? 0 : TotalSeasonRating / SeasonGames; }

    int GetPlayerPrice() const override;
    bool IsReadyForRetirement() const override;
    bool IsMvp() const override;
    // The draft rating on a 0..100 scale.
    int GetPlayerRating() const override;
    // The soccer season runs the yearly evolution and the titles; none runs in this build.
    void EvolvePlayerIfNeeded() override {}
    void CheckForTitles() override {}
    bool IsPlayingAtPosition(const std::string& position) const override;
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;
    // Judged by his game ratings once he has played a few games.
    bool IsHot() const override;
    bool IsCold() const override;
    bool HasReceivedSixthStarTraining() const override;
    int GetGeneralTrainingLevel() const override { return TrainingBonus; }

    int SeasonGoals = 0;
    int SeasonAssists = 0;
    int SeasonInterceptions = 0;
    int CareerGoals = 0;
    int CareerAssists = 0;
    double TotalSeasonRating = 0;

    int Position = POSITION_GOALKEEPER;
    int ShootingRating = 0;
    int PassingRating = 0;
    int TechnicityRating = 0;
    int DefenseRating = 0;
    int GoalkeeperRating = 0;
    // Ids of the badges of the soccer badge catalogue the player holds.
    std::vector<std::string> ListBadges;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsPlayer>(this), SeasonGoals, SeasonAssists, SeasonInterceptions,
           CareerGoals, CareerAssists, TotalSeasonRating, Position, ShootingRating, PassingRating,
           TechnicityRating, DefenseRating, GoalkeeperRating, ListBadges);
    }
};

} // namespace xb
