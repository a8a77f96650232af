#pragma once
// The stored result of one soccer game with both clubs' player records. The
// club references live in memory only and are cleared before the result is
// saved. A draw is a result of its own: callers test for it before asking for
// a winner.

#include "model/GameScore.h"
#include "sports/soccer/ISoccerGameStatsCalculator.h"
#include "sports/soccer/SoccerTeam.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class SoccerGame;

class SoccerGameScore : public GameScore, public ISoccerGameStatsCalculator {
public:
    static constexpr const char* SUMMARY_COMPLETED = "Completed";

    // Unplayed, with a fresh id.
    SoccerGameScore();

    // The id, scores, records (shared) and summary of the other result; not the club ids.
    void Copy(const SoccerGameScore& other);
    void PrepareForSave();
    // The finished game's clubs, scores and records (shared, not copied); nothing without a game.
    void InitFromGame(const SoccerGame* currentGame);

    int GetGameScoreForPitcher(const SportsTeam& /*pitcherTeam*/) const override { return 0; }
    // On a draw, the visitors.
    std::string GetWinnerTeamId() const override;
    // On a draw, the home club.
    std::string GetLoserTeamId() const override;
    int GetHomeTeamScore() const override { return FinalHomeTeamScore; }
    int GetVisitorTeamScore() const override { return FinalVisitorTeamScore; }
    int GetWinnerScore() const;
    int GetLoserScore() const;
    // Once filled from a game, a goalless draw included.
    bool HasBeenPlayed() const { return Summary == SUMMARY_COMPLETED; }
    bool IsTie() const { return FinalHomeTeamScore == FinalVisitorTeamScore; }

    const std::shared_ptr<SoccerTeam>& GetHomeTeam() const { return HomeTeam; }
    const std::shared_ptr<SoccerTeam>& GetVisitorTeam() const { return VisitorTeam; }
    const StatsList& GetTeamStats(bool isHome) const override { return isHome ? *HomeTeamStats : *VisitorTeamStats; }
    const StatsList& GetTeamStats(const std::string& teamId) const { return GetTeamStats(teamId == homeTeamId); }
    // On a draw, the visitors'.
    const StatsList& GetWinnerTeamStats() const;
    int GetTeamScore(bool isHome) const { return isHome ? GetHomeTeamScore() : GetVisitorTeamScore(); }
    int GetAssists(bool isHome) const;

    // The club's outfield players, best first by rating out of ten, offensive
    // or defensive score; equal scores keep the order of the records.
    std::vector<std::string> GetRankedListPlayers(const std::string& teamId) const;
    std::vector<std::string> GetRankedListAttackers(const std::string& teamId) const;
    std::vector<std::string> GetRankedListDefenders(const std::string& teamId) const;
    // The winners' outfield player with the strictly greatest score above 0; none when nobody is above 0.
    std::optional<std::string> GetBestAttacker() const;
    std::optional<std::string> GetBestDefender() const;

    std::int32_t FinalHomeTeamScore = 0;
    std::int32_t FinalVisitorTeamScore = 0;
    std::string Summary;
    std::shared_ptr<SoccerTeam> HomeTeam;
    std::shared_ptr<SoccerTeam> VisitorTeam;
    std::shared_ptr<StatsList> HomeTeamStats = std::make_shared<StatsList>();
    std::shared_ptr<StatsList> VisitorTeamStats = std::make_shared<StatsList>();

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<GameScore>(this), FinalHomeTeamScore, FinalVisitorTeamScore, Summary, HomeTeam,
           VisitorTeam, HomeTeamStats, VisitorTeamStats);
        if constexpr (Archive::is_loading::value) {
            if (!HomeTeamStats) HomeTeamStats = std::make_shared<StatsList>();
            if (!VisitorTeamStats) VisitorTeamStats = std::make_shared<StatsList>();
            std::erase(*HomeTeamStats, nullptr);
            std::erase(*VisitorTeamStats, nullptr);
        }
    }
};

} // namespace xb
