#pragma once
// The stored result of one baseball game: both teams' ids and runs, the
// innings played and each side's entries by inning, kept in its game day.

#include "model/GameScore.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/GameHit.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <optional>
#include <string>

namespace xb {

class BaseballGame;

class BaseballGameScore : public GameScore {
public:
    static constexpr int GAME_TURN_HOME = 0;
    static constexpr int GAME_TURN_AWAY = 1;

    // A new id and two empty sides.
    BaseballGameScore();

    // Takes over a finished game's ids, runs and entries (shared with the
    // game, not copied); nothing for a missing game.
    void initFromGame(const BaseballGame* currentGame);
    // Takes over another record's result, not its team ids.
    void copy(const BaseballGameScore& gameScore);

    bool HasBeenPlayed() const { return homeTeamScore > 0 || visitorTeamScore > 0; }
    int GetHomeTeamScore() const override { return homeTeamScore; }
    int GetVisitorTeamScore() const override { return visitorTeamScore; }
    // On equal runs the visitors count as the winner.
    std::string GetWinnerTeamId() const override;
    std::string GetLoserTeamId() const override;
    int WinnerScore() const;
    int LoserScore() const;
    const GameHitsByInning& GetHitResultsForTeam(const std::string& teamId) const;
    // The entries of the side that batted against the team's pitchers.
    const GameHitsByInning& GetPitchingResultsForTeam(const std::string& teamId) const;
    int GetGameScoreForPitcher(const SportsTeam& pitcherTeam) const override;
    int GetRunsScoredInInning(int inning, bool isHome) const;
    void PrepareForSave() {}

    int inningsCount = 0;
    std::shared_ptr<GameHitsByInning> HomeHitResults;
    std::shared_ptr<GameHitsByInning> VisitorHitResults;
    int homeTeamScore = 0;
    int visitorTeamScore = 0;
    // "Completed" once a finished game is copied in.
    std::optional<std::string> summary;
    // Not set by a baseball game.
    std::shared_ptr<BaseballTeam> homeTeam;
    std::shared_ptr<BaseballTeam> visitorTeam;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<GameScore>(this), inningsCount, HomeHitResults, VisitorHitResults,
           homeTeamScore, visitorTeamScore, summary, homeTeam, visitorTeam);
        if constexpr (Archive::is_loading::value) {
            if (!HomeHitResults) HomeHitResults = std::make_shared<GameHitsByInning>();
            if (!VisitorHitResults) VisitorHitResults = std::make_shared<GameHitsByInning>();
        }
    }
};

} // namespace xb
