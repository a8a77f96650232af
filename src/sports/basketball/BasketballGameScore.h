#pragma once
// The stored result of one basketball game with both teams' player lines,
// keyed by player id. The team references live in memory only and are cleared
// before the score is saved.

#include "model/GameScore.h"
#include "sports/basketball/BasketGameStats.h"
#include "sports/basketball/BasketballTeam.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace xb {

class BasketballGameScore : public GameScore {
public:
    using StatsMap = std::map<std::string, std::shared_ptr<BasketGameStats>>;

    static constexpr int GAME_TURN_HOME = 0;
    static constexpr int GAME_TURN_AWAY = 1;
    static constexpr const char* SUMMARY_COMPLETED = "Completed";

    // Unplayed, with a fresh id.
    BasketballGameScore();

    // The id, scores, lines (shared) and summary of the other score; not the team ids.
    void copy(const BasketballGameScore& other);
    // The spelling the shared season template calls.
    void Copy(const BasketballGameScore& other) { copy(other); }

    int GetGameScoreForPitcher(const SportsTeam& /*pitcherTeam*/) const override { return 0; }
    // An unplayed 0-0, like any tie, names the visitor as winner.
    std::string GetWinnerTeamId() const override;
    std::string GetLoserTeamId() const override;
    int GetHomeTeamScore() const override { return finalHomeTeamScore; }
    int GetVisitorTeamScore() const override { return finalVisitorTeamScore; }
    int GetWinnerScore() const;
    int GetLoserScore() const;
    bool hasBeenPlayed() const { return finalHomeTeamScore > 0 || finalVisitorTeamScore > 0; }
    // Basketball names no best player of a side.
    std::string GetBestHomePlayer() const { return {}; }
    std::string GetBestVisitorPlayer() const { return {}; }

    const std::shared_ptr<BasketballTeam>& getHomeTeam() const { return homeTeam; }
    const std::shared_ptr<BasketballTeam>& GetVisitorTeam() const { return visitorTeam; }
    void prepareForSave();

    std::int32_t finalHomeTeamScore = 0;
    std::int32_t finalVisitorTeamScore = 0;
    std::string summary;
    std::shared_ptr<BasketballTeam> homeTeam;
    std::shared_ptr<BasketballTeam> visitorTeam;
    std::shared_ptr<StatsMap> HomeTeamStats = std::make_shared<StatsMap>();
    std::shared_ptr<StatsMap> VisitorTeamStats = std::make_shared<StatsMap>();

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<GameScore>(this), finalHomeTeamScore, finalVisitorTeamScore, summary, homeTeam,
           visitorTeam, HomeTeamStats, VisitorTeamStats);
        if constexpr (Archive::is_loading::value) {
            if (!HomeTeamStats) HomeTeamStats = std::make_shared<StatsMap>();
            if (!VisitorTeamStats) VisitorTeamStats = std::make_shared<StatsMap>();
            std::erase_if(*HomeTeamStats, [](const auto& entry) { return !entry.second; });
            std::erase_if(*VisitorTeamStats, [](const auto& entry) { return !entry.second; });
        }
    }
};

} // namespace xb
