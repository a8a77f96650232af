#pragma once
// What the player charts draw: the five pie slices of a batter or a pitcher
// (his share of the league leader's value), the balance bars that place him
// in the league range, and the two-sided bars of a comparison. Shares and
// ratios are single precision, as the charts draw them.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <array>
#include <string>

namespace xb {

class BaseballSeason;

struct PieSlice {
    std::string CaptionKey;
    float Share = 0;
    std::string ShownValue;
    // The league rankings tab a tap on the caption opens.
    int RankingsTab = 0;
};

struct BalanceBarFigure {
    std::string LabelKey;
    // From min to max; a range given from max down to min marks the smaller value as the better one.
    double Min = 0;
    double Max = 0;
    double Value = 0;
};

struct CompareBarFigure {
    std::string LabelKey;
    double FirstValue = 0;
    double SecondValue = 0;
    double Max = 0;
    std::string Format;
};

struct BalanceRatio {
    float Ratio = 0;
    int Score = 0;
};

class PlayerChartRules {
public:
    static constexpr std::size_t SLICES = 5;
    static constexpr std::size_t BALANCE_BARS = 4;
    static constexpr std::size_t COMPARE_BARS = 6;

    // The player's value over the leader's, 0 without a leader's value, at most 1.
    static float DirectShare(float playerValue, float leaderValue);
    // For figures on which lower is better: the leader's over the player's, 0 when the player has none.
    static float InverseShare(float playerValue, float leaderValue);

    static std::array<PieSlice, SLICES> BatterSlices(const BaseballSeason& season, const BaseballBatter& batter);
    static std::array<PieSlice, SLICES> PitcherSlices(const BaseballSeason& season, const BaseballPitcher& pitcher);

    // The marker of a balance bar: the value kept in the range, its ratio of the
    // better end and the 0..100 score. A range from max down to min (min above
    // max) is one on which lower is better.
    static BalanceRatio Balance(float min, float max, float value);
    // How far a comparison bar fills between min and max, 0..1.
    static float CompareFraction(float value, float min, float max);

    static std::array<BalanceBarFigure, BALANCE_BARS> BalanceBars(const BaseballSeason& season,
                                                                  const BaseballPlayer& player);
    // Two batters or two pitchers side by side.
    static std::array<CompareBarFigure, COMPARE_BARS> CompareBars(BaseballSeason& season, const BaseballPlayer& first,
                                                                  const BaseballPlayer& second);
};

} // namespace xb
