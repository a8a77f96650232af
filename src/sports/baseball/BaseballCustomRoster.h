#pragma once
// A custom roster document of an installed mod: teams listed by the catalogue
// city they replace, with an optional new name, city, colour and logo, and
// their batters and pitchers given as simple grades. The transforms turn it
// into the shape of the packaged roster files, city name to players, so that
// league generation fills those cities' teams with the document's players.
//
// The document is outside input: a document with more teams or players, or
// longer texts, than a league can use is refused as it is read; numbers are
// clamped before use, entries without a city are skipped, and picture
// addresses are kept only when they are secure .jpg or .png addresses of a
// sane length.

#include "mods/CustomRoster.h"
#include "sports/baseball/BaseballRosters.h"

#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class BaseballCustomRosterPlayer {
public:
    // (Stat1 + Stat2 + Stat3) × 15 + Stat4, each grade clamped to 0..7 and Stat4 to 0..99.
    int GetScore() const;
    int GetAverageStat() const { return GetScore() / 4; }

    // Not read: every generated player gets a new id.
    std::string Id;
    std::string Name;
    int Age = 0;
    std::string Avatar;
    // -1 for none, which gives 0.
    int Jersey = -1;
    // Batters only: see BaseballCustomRoster::GetBatterPositionFromIndex.
    int Position = 0;
    // Grades 1..7 of the three ratings; other values give the weakest ratings.
    int Stat1 = 0;
    int Stat2 = 0;
    int Stat3 = 0;
    // The defense rating itself.
    int Stat4 = 0;
    // Pitchers only.
    bool IsStarter = false;
};

class BaseballCustomRosterTeam {
public:
    // The catalogue city the team replaces.
    std::string City;
    std::string OverrideCityName;
    std::string Name;
    std::string Logo;
    std::string Color;
    std::string CustomLogoUrl;
    std::vector<BaseballCustomRosterPlayer> ListBatters;
    std::vector<BaseballCustomRosterPlayer> ListPitchers;
};

class BaseballCustomRoster : public CustomRoster {
public:
    static constexpr int MIN_AGE = 17;
    static constexpr int MAX_AGE = 45;
    static constexpr int MAX_JERSEY = 99;
    static constexpr int MAX_GRADE = 7;
    static constexpr int MAX_DEFENSE = 99;
    static constexpr int ALL_STAR_SCORE = 320;
    static constexpr int ELITE_SCORE = 240;
    static constexpr std::size_t MAX_PICTURE_ADDRESS_LENGTH = 2048;
    static constexpr std::size_t MAX_TEAMS = 64;
    static constexpr std::size_t MAX_PLAYERS_PER_LIST = 60;
    // Names, cities, colours and logo names.
    static constexpr std::size_t MAX_TEXT_LENGTH = 60;

    // Per city (the first team of a city wins), the document's batters as new
    // players; their avatars are recorded, and the avatar list is stored when
    // any was.
    static BattersByCity TransformModDataIntoListExistingBatters(const BaseballCustomRoster& scenarioModData);
    static PitchersByCity
    TransformModDataIntoListExistingPitchers(const BaseballCustomRoster& scenarioModData);
    // Age, jersey, avatar and ratings; returns `hasAvatar`, or true when this
    // player's avatar was recorded.
    static bool UpdatePlayerFromModData(const BaseballCustomRosterPlayer& modPlayerData, bool hasAvatar,
                                        BaseballPlayer& player);
    static int ConvertGradeToRating(int gradeIndex);
    static int GetPlayerLevel(const BaseballCustomRosterPlayer& modPlayerData);
    static std::string GetBatterPositionFromIndex(int positionIndex);
    // A secure .jpg or .png address no longer than MAX_PICTURE_ADDRESS_LENGTH.
    static bool IsAcceptedPictureAddress(std::string_view url);

    // The first team of exactly that city, or none.
    const BaseballCustomRosterTeam* GetTeamFromCity(const std::string& city) const;

    // Not read by the game.
    double Version = 0;
    std::vector<BaseballCustomRosterTeam> ListTeams;
};

// Each throws std::invalid_argument for a document beyond the limits above.
void from_json(const nlohmann::json& json, BaseballCustomRosterPlayer& player);
void from_json(const nlohmann::json& json, BaseballCustomRosterTeam& team);
void from_json(const nlohmann::json& json, BaseballCustomRoster& roster);

} // namespace xb
