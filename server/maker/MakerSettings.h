#pragma once
// The maker server's rules, built into the program from content/maker-seed.json
// and, for what the screens read too, from the backend's title data: every
// mode's energy maximum, the ranked rating rule, the league thresholds, the
// player levels, the contest's length and its messages, the bots, the public
// live-operations document, and each server-played mode's values: the
// tournament's points, the daily event of the title data and the weekly
// events in turn, the tower's climb and bonus choices (priced in the title
// data), the ultimate team's opponents, the road trip with its guilds, and
// the ballparks.

#include "maker/MakerMessage.h"
#include "maker/RoadRules.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace xb::server {

// The text of content/maker-seed.json.
const std::string& MakerSeedJson();

struct EnergyMaxima {
    int ranked = 0;
    int saga = 0;
    int tournament = 0;
    int tower = 0;
    int roadTrip = 0;
    // The daily event's own maximum, unless the rules file sets one.
    int liveEvent = 0;
    int weeklyLiveEvent = 0;
    int ultimateTeam = 0;
};

// How a live event scores a game; the same rule for the daily and weekly events.
struct LiveEventScoring {
    int winPointsBonus = 0;
    int lossPointsBonus = 0;
    double runsPointsFactor = 0;
    int shutoutBonus = 0;
    int tenRunsBonus = 0;

    static LiveEventScoring FromEvent(const nlohmann::json& event);
    // The points of a game the user scored `runs` in and allowed `allowed`.
    std::int64_t Points(int runs, int allowed) const;
};

// The daily event as the backend's title data "mp_live_event" publishes it.
struct DailyEvent {
    std::string id;
    // 0 for an event that runs every day anew (see DailyEventOn).
    std::int64_t endMs = 0;
    int maxEnergy = 0;
    // How many sides one may choose from; 0 for an event without sides.
    int sides = 0;
    LiveEventScoring scoring;
};

// One weekly event of the turn, as the clients read it but for what the
// service adds (its id, energy, end, reset and being on).
struct WeeklyEvent {
    nlohmann::json definition;
    int sides = 0;
    LiveEventScoring scoring;
    bool isChallenge = false;
    std::int64_t pointsGoal = 0;
    std::int64_t goalReward = 0;
    std::string featuredPlayerId;
    std::vector<std::string> shopCollections;
    std::int64_t playerPrice = 0;
    std::int64_t playerPricePromo = 0;
};

struct TournamentRules {
    std::string title;
    std::string modifiers;
    int winPoints = 0;
    int lossPoints = 0;
};

struct TowerBonus {
    int energyBonus = 0;
    int multiplier = 0;
    // Tower money, from the title data "mp_tower_bonus_price_" + its index.
    std::int64_t price = 0;
};

struct TowerRules {
    int lengthDays = 7;
    int winPoints = 0;
    int moneyPerWin = 0;
    // A bonus choice is due after every this many levels climbed.
    int levelsPerChoice = 10;
    std::vector<TowerBonus> bonuses;
    MakerMessage winnerMessage;
    MakerMessage endMessage;
};

struct UltimateRules {
    std::int64_t healthPoints = 0;
    int damagePerRun = 0;
    int winDamage = 0;
};

struct MakerSettings {
    EnergyMaxima energy;
    int startingPoints = 1000;
    int ratingFactor = 32;
    int divisions = 3;
    // Points from which each league starts, the first 0 (title data "mp_league_points").
    std::vector<int> leaguePoints;
    // Games after which each player level ends (title data "mp_ranks").
    std::vector<int> levelGames;
    int contestLengthDays = 7;
    MakerMessage contestWinnerMessage;
    MakerMessage contestEndMessage;
    MakerMessage welcomeMessage;
    std::vector<std::string> practiceTags;
    std::vector<int> practiceLeagues;
    int botsPerLeague = 4;
    std::vector<std::string> botCoachNames;
    nlohmann::json liveContent;
    TournamentRules tournament;
    DailyEvent dailyEvent;
    std::vector<WeeklyEvent> weeklyEvents;
    TowerRules tower;
    UltimateRules ultimate;
    RoadRules road;
    BallparkRules ballparks;

    // The built-in rules with the file's values over them (none when the path
    // is empty); throws std::runtime_error when either is broken.
    static MakerSettings Load(const std::filesystem::path& rulesFile);

    int LeagueOf(std::int64_t points) const;
    int DivisionOf(std::int64_t points) const;
    // From 1, one more for each threshold of games reached.
    int PlayerLevelOf(std::int64_t games) const;
};

} // namespace xb::server
