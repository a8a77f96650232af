#pragma once
// The stored result of one hockey game with both teams' player records, keyed
// by player id. The team references live in memory only and are cleared
// before the score is saved.

#include "model/GameScore.h"
#include "sports/hockey/HockeyGameStats.h"
#include "sports/hockey/HockeyTeam.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace xb {

class HockeyGame;

class HockeyGameScore : public GameScore {
public:
    using StatsMap = std::map<std::string, std::shared_ptr<HockeyGameStats>>;

    static constexpr int GAME_TURN_HOME = 0;
    static constexpr int GAME_TURN_AWAY = 1;
    static constexpr const char* SUMMARY_COMPLETED = "Completed";

    // Unplayed, with a fresh id.
    HockeyGameScore();

    // The teams' ids, the final scores and the game's own record maps; nothing without a game.
    void InitFromGame(const HockeyGame* game);
    // The id, scores, records (shared) and summary of the other score; not the team ids.
    void Copy(const HockeyGameScore& other);

    int GetGameScoreForPitcher(const SportsTeam& /*pitcherTeam*/) const override { return 0; }
    // An unplayed 0-0 names the visitor as winner.
    std::string GetWinnerTeamId() const override;
    std::string GetLoserTeamId() const override;
    int GetHomeTeamScore() const override { return FinalHomeTeamScore; }
    int GetVisitorTeamScore() const override { return FinalVisitorTeamScore; }
    int GetWinnerScore() const;
    int GetLoserScore() const;
    bool HasBeenPlayed() const { return FinalHomeTeamScore > 0 || FinalVisitorTeamScore > 0; }

    const std::shared_ptr<HockeyTeam>& GetHomeTeam() const { return HomeTeam; }
    const std::shared_ptr<HockeyTeam>& GetVisitorTeam() const { return VisitorTeam; }
    const StatsMap& GetTeamStats(bool isHome) const { return isHome ? *HomeTeamStats : *VisitorTeamStats; }
    const StatsMap& GetWinnerTeamStats() const;

    int GetShotsMade(bool isHome) const;
    int GetSaves(bool isHome) const;
    int GetAssists(bool isHome) const;
    int GetBlocks(bool isHome) const;
    int GetFaceoffWins(bool isHome) const;
    // The winner with the greatest positive weighted points; none when nobody is above 0.
    std::optional<std::string> GetBestAttacker() const;
    // The same by hits plus three times the blocks.
    std::optional<std::string> GetBestDefender() const;

    void PrepareForSave();

    std::int32_t FinalHomeTeamScore = 0;
    std::int32_t FinalVisitorTeamScore = 0;
    std::string Summary;
    std::shared_ptr<HockeyTeam> HomeTeam;
    std::shared_ptr<HockeyTeam> VisitorTeam;
    std::shared_ptr<StatsMap> HomeTeamStats = std::make_shared<StatsMap>();
    std::shared_ptr<StatsMap> VisitorTeamStats = std::make_shared<StatsMap>();

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<GameScore>(this), FinalHomeTeamScore, FinalVisitorTeamScore, Summary, HomeTeam, VisitorTeam,
           HomeTeamStats, VisitorTeamStats);
        if constexpr (Archive::is_loading::value) {
            if (!HomeTeamStats) HomeTeamStats = std::make_shared<StatsMap>();
            if (!VisitorTeamStats) VisitorTeamStats = std::make_shared<StatsMap>();
            std::erase_if(*HomeTeamStats, [](const auto& entry) { return !entry.second; });
            std::erase_if(*VisitorTeamStats, [](const auto& entry) { return !entry.second; });
        }
    }
};

} // namespace xb
