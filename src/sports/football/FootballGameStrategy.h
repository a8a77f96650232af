#pragma once
// One football play: the catalogue's offensive and defensive plays and the
// custom plays a team builds. An offensive play is countered by a defence whose
// counter is its type.

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class FootballGameStrategy {
public:
    static constexpr int TYPE_RUNNING_PLAY = 0;
    static constexpr int TYPE_PASSING_SHORT_PLAY = 1;
    static constexpr int TYPE_PASSING_MEDIUM_PLAY = 2;
    static constexpr int TYPE_PASSING_LONG_PLAY = 3;
    static constexpr int TYPE_PUNT = 4;
    static constexpr int TYPE_FG = 5;
    static constexpr int CUSTOM_RUNNING_BASE = 4;
    static constexpr int CUSTOM_SHORT_PASS = -2;
    static constexpr const char* CUSTOM_ID_PREFIX = "custom_";
    // What a defence takes off a pass it has no malus for.
    static constexpr int DEFAULT_PASSING_MALUS = 20;

    enum class RiskLevel { Regular = 0, Intermediate = 1, Extreme = 2 };
    enum class PassingPlayBalance { RunMax = 0, RunHigh = 1, Balanced = 2, PassingHigh = 3, PassingMax = 4 };

    FootballGameStrategy() = default;
    // A custom play with a fresh "custom_" id and the bonuses of its build.
    FootballGameStrategy(std::string name, int type, bool isOffense, RiskLevel riskLevel,
                         std::vector<int> listPositions, PassingPlayBalance passingBalance);

    // Both capped at 8.
    static int GetRunBonusForCustomStrategy(int playType, const std::vector<int>& listIncludedPositions,
                                            RiskLevel riskLevel, PassingPlayBalance passingBalance);
    static int GetPassingBonusForCustomStrategy(int playType, const std::vector<int>& listIncludedPositions,
                                                RiskLevel riskLevel, PassingPlayBalance passingBalance);

    // Of a defence: its malus against a short or a medium pass, 20 against anything else.
    int getPassingMalus(int offensiveStrategyType) const {
        if (offensiveStrategyType == TYPE_PASSING_MEDIUM_PLAY) return malusMediumPass;
        if (offensiveStrategyType == TYPE_PASSING_SHORT_PLAY) return malusShortPass;
        return DEFAULT_PASSING_MALUS;
    }
    // "{short}/{medium}yds".
    std::string GetFormattedPassingMalus() const;
    bool IsPassingStrategy() const {
        return type >= TYPE_PASSING_SHORT_PLAY && type <= TYPE_PASSING_LONG_PLAY;
    }
    bool IsKick() const { return type == TYPE_PUNT || type == TYPE_FG; }

    std::string id = "0";
    std::string name;
    std::string description;
    int type = TYPE_RUNNING_PLAY;
    bool isLongPass = false;
    int distanceType = 0;
    int passBonus = 0;
    int runBonus = 0;
    int counter = 0;
    int malusRun = 0;
    int malusShortPass = 0;
    int malusMediumPass = 0;
    int RiskProbability = 0;
    bool IsCustom = false;
    bool IsOffense = false;
    std::vector<int> listPlayerPositions;

    template <class Archive> void serialize(Archive& ar) {
        ar(id, name, description, type, isLongPass, distanceType, passBonus, runBonus, counter, malusRun,
           malusShortPass, malusMediumPass, RiskProbability, IsCustom, IsOffense, listPlayerPositions);
    }
};

void from_json(const nlohmann::json& json, FootballGameStrategy& play);

} // namespace xb
