#pragma once
// One draft university's state in a save: its coach, league and ranking, its
// friendship with the user's franchise, its draft record, and the two
// specialties by which its coach shapes the prospects it sends to the draft.

#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class SportsPlayer;

class UniversityData {
public:
    // Baseball specialties.
    static constexpr int STRATEGY_CONTACT = 0;
    static constexpr int STRATEGY_POWER = 1;
    static constexpr int STRATEGY_SPEED = 2;
    static constexpr int STRATEGY_DEFENSE = 3;
    static constexpr int STRATEGY_PITCHING = 4;
    static constexpr int STRATEGY_COMMAND = 5;
    static constexpr int STRATEGY_STRIKEOUTS = 6;
    // Basketball specialties (defense shares its number with baseball's).
    static constexpr int STRATEGY_SHOOTING = 0;
    static constexpr int STRATEGY_REBOUNDS = 1;
    static constexpr int STRATEGY_ASSISTS = 2;

    static constexpr int MAX_FRIENDSHIP = 5;
    // The state hub's game-type number of baseball.
    static constexpr int GAME_TYPE_BASEBALL = 0;
    static constexpr int PROMOTED_RANKING = 10;

    // An empty record, filled by a load.
    UniversityData() = default;
    // Draws the coach's seasons there and both specialties for the sport.
    UniversityData(int id, const std::string& coachName, int ranking, bool isFirstLeague,
                   int gameType = GAME_TYPE_BASEBALL);

    // Specialties are drawn from 0 to this value, both included.
    static int GetMaxStrategyRandomId(int gameType);

    // The prospect's place in the ranking of its prospects of the last draft
    // class (0 the best), -1 when absent.
    int GetPlayerUniversityRanking(const SportsPlayer& player) const;

    int Friendship() const { return friendship; }
    // Held in 0..5.
    void SetFriendship(int value);
    void AddFrienship(int bonus);
    void AddRankingPoints(int bonus) { RankingPoints += bonus; }
    void ReinitRankingPoints() { RankingPoints = 0; }
    void OnPlayerAwarded();
    // A baseball university keeps its specialties under a new coach.
    void FireCoach(const std::string& newCoachName, int gameType = GAME_TYPE_BASEBALL);
    void PromoteToNewLeague();
    void DemoteToSecondLeague(const std::string& newCoachName, int gameType = GAME_TYPE_BASEBALL);
    void BecomeChampion() { ++ChampionTitles; }
    void SetRanking(int ranking);
    void OnSeasonEnd() { ++CoachYearAtUniversity; }
    void ResetSeasonStatsForCollege() { StatsPlayersWithTitles = 0; }

    std::int32_t Id = 0;
    std::string CoachName;
    // The user's choices for the own university, replacing the catalogue's.
    std::optional<std::string> OverrideName;
    std::optional<std::string> OverrideDescription;
    std::optional<std::string> OverrideMotto;
    std::optional<std::string> OverrideColor;
    std::optional<std::string> OverrideLogoUrl;
    std::int32_t ChampionTitles = 0;
    std::int32_t StatsPlayersWithTitles = 0;
    // Size of the last draft class handed over.
    std::int32_t StatsProspects = 0;
    bool IsInFirstLeague = false;
    std::int32_t CoachYearAtUniversity = 0;
    std::int32_t RankingPoints = 0;
    std::int32_t Ranking = 0;
    // -1 before the first ranking.
    std::int32_t LastYearRanking = -1;
    std::int32_t DraftedPlayers = 0;
    std::int32_t TotalDraftedPlayers = 0;
    std::int32_t FirstStrategy = 0;
    // May equal the first.
    std::int32_t SecondStrategy = 0;
    std::vector<std::string> listUniversityRankedPlayers;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, CoachName, OverrideName, OverrideDescription, OverrideMotto, OverrideColor, OverrideLogoUrl,
           ChampionTitles, StatsPlayersWithTitles, StatsProspects, IsInFirstLeague, CoachYearAtUniversity,
           friendship, RankingPoints, Ranking, LastYearRanking, DraftedPlayers, TotalDraftedPlayers,
           FirstStrategy, SecondStrategy, listUniversityRankedPlayers);
        if constexpr (Archive::is_loading::value) SetFriendship(friendship);
    }

private:
    void DrawStrategies(int gameType);

    std::int32_t friendship = 0;
};

} // namespace xb
