#pragma once
// The daily bonus: once every 24 hours the user's club collects training
// points, 80 times its place in a ten-day cycle; the tenth collection also
// brings the legends and starts the cycle again. A bonus is never granted
// while a game is in progress, and stays due.

#include <chrono>
#include <cstdint>
#include <string>

namespace xb {

class GlobalPlayerProfile;
class SportsTeam;

class DailyBonusRules {
public:
    static constexpr int POINTS_PER_DAY = 80;
    static constexpr int LEGEND_CELL = 9;

    enum class Outcome { NotDue, GameInProgress, Granted };
    struct Collection {
        Outcome outcome = Outcome::NotDue;
        int points = 0;
        // The tenth collection of the cycle.
        bool withLegend = false;
    };

    // Grants the due bonus to `userTeam` and moves the cycle on; the caller
    // saves the season and the global profile.
    static Collection Collect(GlobalPlayerProfile& profile, SportsTeam& userTeam, bool hasGameInProgress,
                              double nowMs);
    static int PointsFor(std::int32_t bonusDay) { return (bonusDay + 1) * POINTS_PER_DAY; }
    // Collections left until the legend, counting the legend's own.
    static int DaysToLegend(std::int32_t bonusDay);
    // The day cells before the current position are collected; the legend's cell keeps its picture.
    static bool IsCellCollected(int index, std::int32_t bonusDay) { return index < bonusDay; }
    // Until the next bonus, never below zero.
    static std::chrono::milliseconds TimeToNextBonus(const GlobalPlayerProfile& profile, double nowMs);
    // "hh:mm:ss" of the time to the next bonus.
    static std::string CountdownText(const GlobalPlayerProfile& profile, double nowMs);
};

} // namespace xb
