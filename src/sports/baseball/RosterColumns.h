#pragma once
// What the statistic columns of a roster row show: the column codes the user
// chose (a negative or missing choice takes the default of its place), each
// code's value of a batter or a pitcher (a free agent's career figure and
// asking price, anyone else's season figure and contract), and the colour
// band of morale and energy. A code outside its enumeration reads as code 0.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace xb {

class RosterColumns {
public:
    using Config = std::array<std::int32_t, 3>;
    static constexpr Config BATTER_DEFAULTS = {17, 18, 19};
    static constexpr Config PITCHER_DEFAULTS = {10, 11, 12};
    static constexpr int BATTER_CODES = 20;
    static constexpr int PITCHER_CODES = 15;
    static constexpr int ENERGY_BANDS = 5;

    static Config BatterColumns(const std::optional<Config>& config);
    static Config PitcherColumns(const std::optional<Config>& config);

    // The codes of a batter row's Stat1 to Stat4: the three chosen, then the favourite.
    static std::array<std::int32_t, 4> BatterRow(const std::optional<Config>& config, std::int32_t favorite);
    // The codes of a pitcher row's Stat2 to Stat4 (Stat1 stays empty): the
    // third choice, then the first and the second, as the header reads them.
    static std::array<std::int32_t, 3> PitcherRow(const std::optional<Config>& config);

    static std::string BatterValue(const BaseballBatter& batter, bool isFreeAgent, int code);
    static std::string PitcherValue(const BaseballPitcher& pitcher, bool isFreeAgent, int code);

    // 0 (0..19) to 4 (80 and above).
    static int EnergyBand(int value);
    // "L" for a left hand, else "R".
    static std::string HandAcronym(const BaseballPlayer& player);
};

} // namespace xb
