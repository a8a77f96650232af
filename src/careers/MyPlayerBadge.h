#pragma once
// A badge of the franchise-player career: a goal with a difficulty, won once
// its condition reaches its value. The same kinds of condition open sponsors
// and pay their rewards.

#include <cstdint>
#include <string>

namespace xb {

class MyPlayerBadge {
public:
    enum class DifficultyRate : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3 };

    enum class UnlockCondition : std::int32_t {
        PointsScoredInGame = 0,
        ReboundsInGame = 1,
        AssistsInGame = 2,
        StealsInGame = 3,
        BlocksInGame = 4,
        SeasonGames = 5,
        Train = 6,
        SeasonTotalPoints = 7,
        SeasonTotalRebounds = 8,
        SeasonTotalAssists = 9,
        CareerGames = 10,
        CareerTotalPoints = 11,
        CareerTotalRebounds = 12,
        CareerTotalAssists = 13,
        AverageRating = 14,
        LegendsContest = 15,
        Rings = 16,
        Mvp = 17,
        PlayerOfWeek = 18,
        PlayerOfMonth = 19,
        PlayerOfYear = 20,
        BestDefender = 21,
        ScoringTitle = 22,
        OwnedItemsCount = 23,
        BuyEpicItem = 24,
        BuyBrilmontItem = 25,
        TotalFriendsCount = 26,
        SponsorFriendsCount = 27,
        CustomFriendsCount = 28,
        RushYardsGame = 29,
        Hits = 30,
        Homeruns = 31,
        Steals = 32,
        SeasonHits = 33,
        SeasonHomeRuns = 34,
        SeasonSteals = 35,
        CareerHits = 36,
        CareerHomeRuns = 37,
        CareerSteals = 38,
        SeasonInnings = 39,
        SeasonStrikeouts = 40,
        InningsInGame = 41,
        StrikeoutsInGame = 42,
        SeasonWins = 43,
        CareerWins = 44,
        CareerStrikeouts = 45,
        CareerInnings = 46
    };
    // One past the last condition, for range checks of the catalogue.
    static constexpr std::int32_t UNLOCK_CONDITION_COUNT = 47;

    // The description with every capital X replaced by the value.
    std::string GetCompleteDescription() const;

    std::string Id;
    std::string Name;
    std::string Description;
    std::string Icon;
    DifficultyRate Difficulty = DifficultyRate::Common;
    UnlockCondition Condition = UnlockCondition::SeasonGames;
    int UnlockConditionValue = 0;
};

} // namespace xb
