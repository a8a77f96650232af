#pragma once
// The box score of one football game, kept in its game day: both scores, each
// side's team statistics, the play results of each side's possessions, the
// yards credited per player and the players' game lines. A saved box score
// carries no team statistics: PrepareForSave drops them.

#include "model/GameScore.h"
#include "sports/football/FootballGameStats.h"
#include "sports/football/FootballStrategyContext.h"
#include "sports/football/FootballTeam.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class FootballGame;

class FootballGameScore : public GameScore {
public:
    using StatMap = std::map<int, int>;
    using YardsMap = std::map<std::string, int>;
    using GameLines = std::map<std::string, FootballGameStats>;

    static constexpr int GAME_TURN_HOME = 0;
    static constexpr int GAME_TURN_AWAY = 1;
    static constexpr const char* SUMMARY_COMPLETED = "Completed";

    // A new id, unplayed.
    FootballGameScore();

    // Takes over a finished game's result; nothing for none. The game hands
    // over its play results, yards and game lines, which it no longer holds
    // after; its team statistics are copied.
    void initFromGame(FootballGame* game);
    // Takes over another box score's result and id, not its team ids.
    void copy(const FootballGameScore& other);

    int GetGameScoreForPitcher(const SportsTeam&) const override { return 0; }
    // The visitor on equal scores.
    std::string GetWinnerTeamId() const override;
    std::string GetLoserTeamId() const override;
    int GetHomeTeamScore() const override { return finalHomeTeamScore; }
    int GetVisitorTeamScore() const override { return finalVisitorTeamScore; }
    int getWinnerScore() const { return std::max(finalHomeTeamScore, finalVisitorTeamScore); }
    int getLoserScore() const { return std::min(finalHomeTeamScore, finalVisitorTeamScore); }
    // A football game cannot end tied, so a played one has points.
    bool hasBeenPlayed() const { return finalHomeTeamScore > 0 || finalVisitorTeamScore > 0; }

    // None once saved and read back.
    const std::shared_ptr<StatMap>& getTeamHitResults(const std::string& teamId) const;
    const std::shared_ptr<StatMap>& getOtherTeamHitResults(const std::string& teamId) const;
    const std::shared_ptr<StatMap>& GetHomeTeamHitResults() const { return homeHitResults; }
    const std::shared_ptr<StatMap>& GetVisitorTeamHitResults() const { return visitorHitResults; }

    // The most yards of the side's possessions, the lowest id among equals;
    // none without any.
    std::optional<std::string> GetBestHomePlayer() const { return BestOf(HomeMapPlayerIdAndYards); }
    std::optional<std::string> GetBestVisitorPlayer() const { return BestOf(VisitorMapPlayerIdAndYards); }
    // std::out_of_range for a player without yards on that side.
    int GetYardsByPlayerId(const std::string& playerId, bool isHomeTeam) const;
    // None when the player has no line on that side.
    const FootballGameStats* GetQbStatsByPlayerId(const std::string& playerId, bool isHomeTeam) const;
    const std::shared_ptr<FootballTeam>& getHomeTeam() const { return homeTeam; }
    void prepareForSave();

    int finalHomeTeamScore = 0;
    int finalVisitorTeamScore = 0;
    std::string summary;
    std::shared_ptr<FootballTeam> homeTeam;
    // The team statistics, named as the box scores of every sport name them.
    std::shared_ptr<StatMap> homeHitResults;
    std::shared_ptr<StatMap> visitorHitResults;
    std::vector<FootballStrategyContext> HomeStrategiesResults;
    std::vector<FootballStrategyContext> VisitorStrategiesResults;
    YardsMap HomeMapPlayerIdAndYards;
    YardsMap VisitorMapPlayerIdAndYards;
    GameLines MapHomePlayerAndStats;
    GameLines MapVisitorPlayerAndStats;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<GameScore>(this), finalHomeTeamScore, finalVisitorTeamScore, summary, homeTeam,
           homeHitResults, visitorHitResults, HomeStrategiesResults, VisitorStrategiesResults,
           HomeMapPlayerIdAndYards, VisitorMapPlayerIdAndYards, MapHomePlayerAndStats,
           MapVisitorPlayerAndStats);
    }

private:
    static std::optional<std::string> BestOf(const YardsMap& yards);
};

} // namespace xb
