#pragma once
// The maker server's rules, built into the program from content/maker-seed.json
// and, for what the screens read too, from the backend's title data: every
// mode's energy maximum, the ranked rating rule, the league thresholds, the
// player levels, the contest's length and its messages, the bots, and the
// public live-operations document.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace xb::server {

// The text of content/maker-seed.json.
const std::string& MakerSeedJson();

struct MakerMessage {
    std::string title;
    std::string text;
};

struct EnergyMaxima {
    int ranked = 0;
    int saga = 0;
    int tournament = 0;
    int tower = 0;
    int roadTrip = 0;
    int liveEvent = 0;
    int weeklyLiveEvent = 0;
    int ultimateTeam = 0;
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

    // The built-in rules with the file's values over them (none when the path
    // is empty); throws std::runtime_error when either is broken.
    static MakerSettings Load(const std::filesystem::path& rulesFile);

    int LeagueOf(std::int64_t points) const;
    int DivisionOf(std::int64_t points) const;
    // From 1, one more for each threshold of games reached.
    int PlayerLevelOf(std::int64_t games) const;
};

} // namespace xb::server
