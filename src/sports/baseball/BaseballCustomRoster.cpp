/*
 * Turns a mod's roster document into generated batters and pitchers, city by city. The from_json
 * functions read the document and throw on too many entries or too long texts, while numbers pass
 * through as given and are clamped only when a player is built. Both transforms share one
 * template: it picks a level from the grades, generates the player at that level, then overwrites
 * age, jersey, avatar and ratings from the entry. Ratings are drawn at random within the range of
 * a grade, so two runs over one document give different players.
 */
#include "sports/baseball/BaseballCustomRoster.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "mods/OutsideInput.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "state/DataContainer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace xb {
namespace {

struct RatingRange {
    int min;
    int max;
};

// By grade 0..7; grade 3 starts at 50, so no grade gives 41 to 49.
constexpr RatingRange kGradeRatings[] = {{1, 20},  {20, 30}, {30, 40}, {50, 60},
                                         {60, 70}, {70, 80}, {80, 90}, {90, 99}};
// Matches the first row of the table, so a grade of 0 and a grade outside the table give equally
// weak ratings.
constexpr RatingRange kUnknownGrade = {1, 20};

// Calls `make` for every listed player of each city's first team, stores the
// avatar list when any avatar was recorded, and returns the players by city.
template <class Player, class Make>
std::map<std::string, std::vector<std::shared_ptr<Player>>>
Transform(const BaseballCustomRoster& roster,
          const std::vector<BaseballCustomRosterPlayer> BaseballCustomRosterTeam::*list, Make make) {
    std::map<std::string, std::vector<std::shared_ptr<Player>>> playersByCity;
    bool hasAvatar = false;
    for (const auto& team : roster.ListTeams) {
        // The city is tested before operator[] below creates its entry. A first team with an empty
        // list therefore still claims the city, and a later team of the same city is ignored.
        if (team.City.empty() || playersByCity.contains(team.City)) continue;
        auto& players = playersByCity[team.City];
        for (const auto& entry : team.*list) {
            auto player = make(entry, BaseballCustomRoster::GetPlayerLevel(entry));
            // The flag is passed in and handed back, so once one player has an avatar it stays
            // true for the rest of the document.
            hasAvatar = BaseballCustomRoster::UpdatePlayerFromModData(entry, hasAvatar, *player);
            players.push_back(std::move(player));
        }
    }
    // Stored once after the whole document instead of once per player, and not at all when no
    // avatar was recorded.
    if (hasAvatar) DataContainer::Instance().SavePlayerAvatars();
    return playersByCity;
}

// A text of exactly maxLength passes. The size is in bytes, so an accented letter in UTF-8 uses
// two of them.
void RequireText(const std::string& text, std::size_t maxLength, const char* what) {
    if (text.size() > maxLength)
        throw std::invalid_argument(std::string("The custom roster has a ") + what + " longer than " +
                                    std::to_string(maxLength) + " characters");
}

void RequireCount(std::size_t count, std::size_t maxCount, const char* what) {
    if (count > maxCount)
        throw std::invalid_argument("The custom roster has more than " + std::to_string(maxCount) + " " + what);
}

} // namespace

int BaseballCustomRosterPlayer::GetScore() const {
    // Clamping keeps a wild document from distorting the sum: a grade of 50 counts as 7 and -3 as
    // 0, so the score stays between 0 and 21 * 15 + 99 = 414.
    const auto grade = [](int stat) { return std::clamp(stat, 0, BaseballCustomRoster::MAX_GRADE); };
    return (grade(Stat1) + grade(Stat2) + grade(Stat3)) * 15 +
           std::clamp(Stat4, 0, BaseballCustomRoster::MAX_DEFENSE);
}

BattersByCity
BaseballCustomRoster::TransformModDataIntoListExistingBatters(const BaseballCustomRoster& scenarioModData) {
    // The member pointer tells the shared template which of the team's two lists to walk; the
    // lambda holds what differs between batters and pitchers.
    return Transform<BaseballBatter>(scenarioModData, &BaseballCustomRosterTeam::ListBatters,
                                     [](const BaseballCustomRosterPlayer& entry, int level) {
                                         return BaseballPlayerGenerator::GenerateBatter(
                                             entry.Name, GetBatterPositionFromIndex(entry.Position), level,
                                             0);
                                     });
}

PitchersByCity
BaseballCustomRoster::TransformModDataIntoListExistingPitchers(const BaseballCustomRoster& scenarioModData) {
    return Transform<BaseballPitcher>(scenarioModData, &BaseballCustomRosterTeam::ListPitchers,
                                      [](const BaseballCustomRosterPlayer& entry, int level) {
                                          return BaseballPlayerGenerator::GeneratePitcher(entry.Name, level,
                                                                                          entry.IsStarter, 0);
                                      });
}

bool BaseballCustomRoster::UpdatePlayerFromModData(const BaseballCustomRosterPlayer& modPlayerData,
                                                   bool hasAvatar, BaseballPlayer& player) {
    // The defaults of an entry that gives neither value end up at the lower bounds: age 0 becomes
    // 17 and jersey -1 becomes 0.
    player.Age = std::clamp(modPlayerData.Age, MIN_AGE, MAX_AGE);
    player.JerseyNumber = std::clamp(modPlayerData.Jersey, 0, MAX_JERSEY);
    // A refused address is simply skipped: the player is kept, no avatar is recorded and the flag
    // keeps the value it came with.
    if (IsAcceptedPictureAddress(modPlayerData.Avatar)) {
        DataContainer::Instance().AddNewAvatar(player.Id, modPlayerData.Avatar, false);
        hasAvatar = true;
    }
    // The three draws stand in separate statements, which fixes their order; written as arguments
    // of one call, C++ would leave the order open.
    const int hitting = ConvertGradeToRating(modPlayerData.Stat1);
    const int power = ConvertGradeToRating(modPlayerData.Stat2);
    const int speed = ConvertGradeToRating(modPlayerData.Stat3);
    player.UpdateFromFranchisePlayer(hitting, power, speed, std::clamp(modPlayerData.Stat4, 0, MAX_DEFENSE),
                                     0);
    return hasAvatar;
}

int BaseballCustomRoster::ConvertGradeToRating(int gradeIndex) {
    // Checked before the table is indexed, so a grade of 8 or -1 never reads outside its eight
    // rows. Grade 3 draws from the 50 to 60 row, grade 9 from the 1 to 20 one.
    const bool known = gradeIndex >= 1 && gradeIndex <= MAX_GRADE;
    const RatingRange range = known ? kGradeRatings[gradeIndex] : kUnknownGrade;
    return RandomExtension::NextInt(range.min, range.max);
}

int BaseballCustomRoster::GetPlayerLevel(const BaseballCustomRosterPlayer& modPlayerData) {
    const int score = modPlayerData.GetScore();
    // A score on a threshold belongs to the higher level. Grades 5, 6, 5 with defense 80 give 16 *
    // 15 + 80 = 320, an all-star; 4, 4, 4 with defense 60 give 240, elite; the same grades with
    // defense 59 give 239, normal.
    if (score >= ALL_STAR_SCORE) return SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    if (score < ELITE_SCORE) return SportsPlayer::PLAYER_LEVEL_NORMAL;
    return SportsPlayer::PLAYER_LEVEL_ELITE;
}

std::string BaseballCustomRoster::GetBatterPositionFromIndex(int positionIndex) {
    // Indexes 0 to 2 follow the order of POSITIONS_LIST, so reordering that list changes what
    // existing documents mean; 3 to 8 are fixed here. A negative index or one above 8 falls back
    // to the first position of the list.
    switch (positionIndex) {
    case 1:
    case 2:
        return BaseballBatter::POSITIONS_LIST[static_cast<std::size_t>(positionIndex)];
    case 3:
        return "SS";
    case 4:
        return "LF";
    case 5:
        return "CF";
    case 6:
        return "RF";
    case 7:
        return "C";
    case 8:
        return "DH";
    default:
        return BaseballBatter::POSITIONS_LIST[0];
    }
}

bool BaseballCustomRoster::IsAcceptedPictureAddress(std::string_view url) {
    return OutsideInput::IsAcceptedPictureAddress(url);
}

const BaseballCustomRosterTeam* BaseballCustomRoster::GetTeamFromCity(const std::string& city) const {
    // The result points into ListTeams, so it is valid only while the roster lives and the list is
    // not changed.
    for (const auto& team : ListTeams)
        if (team.City == city) return &team;
    return nullptr;
}

void from_json(const nlohmann::json& json, BaseballCustomRosterPlayer& player) {
    JsonRead(json, "Id", player.Id);
    JsonRead(json, "Name", player.Name);
    JsonRead(json, "Age", player.Age);
    JsonRead(json, "Avatar", player.Avatar);
    JsonRead(json, "Jersey", player.Jersey);
    JsonRead(json, "Position", player.Position);
    JsonRead(json, "Stat1", player.Stat1);
    JsonRead(json, "Stat2", player.Stat2);
    JsonRead(json, "Stat3", player.Stat3);
    JsonRead(json, "Stat4", player.Stat4);
    JsonRead(json, "IsStarter", player.IsStarter);
    RequireText(player.Name, BaseballCustomRoster::MAX_TEXT_LENGTH, "player name");
    RequireText(player.Avatar, BaseballCustomRoster::MAX_PICTURE_ADDRESS_LENGTH, "picture address");
}

void from_json(const nlohmann::json& json, BaseballCustomRosterTeam& team) {
    JsonRead(json, "City", team.City);
    JsonRead(json, "OverrideCityName", team.OverrideCityName);
    JsonRead(json, "Name", team.Name);
    JsonRead(json, "Logo", team.Logo);
    JsonRead(json, "Color", team.Color);
    JsonRead(json, "CustomLogoUrl", team.CustomLogoUrl);
    // These five share the short limit of 60; the logo address below has its own limit of 2048,
    // since addresses run longer than names.
    for (const auto* text : {&team.City, &team.OverrideCityName, &team.Name, &team.Logo, &team.Color})
        RequireText(*text, BaseballCustomRoster::MAX_TEXT_LENGTH, "team text");
    RequireText(team.CustomLogoUrl, BaseballCustomRoster::MAX_PICTURE_ADDRESS_LENGTH, "picture address");
    // Counted before the players are read, so a huge list costs nothing; found
    // as the read finds it, whatever the case of its name.
    for (const char* list : {"ListBatters", "ListPitchers"})
        if (const auto* found = JsonConverter::FindMember(json, list); found && found->is_array())
            RequireCount(found->size(), BaseballCustomRoster::MAX_PLAYERS_PER_LIST, "players in a list");
    JsonRead(json, "ListBatters", team.ListBatters);
    JsonRead(json, "ListPitchers", team.ListPitchers);
}

void from_json(const nlohmann::json& json, BaseballCustomRoster& roster) {
    JsonRead(json, "Version", roster.Version);
    // Counted before any team is read, as with the players: 64 teams pass and 65 throw. Together
    // with 60 entries in each of two lists, a document yields at most 64 * 120 = 7680 players.
    if (const auto* found = JsonConverter::FindMember(json, "ListTeams"); found && found->is_array())
        RequireCount(found->size(), BaseballCustomRoster::MAX_TEAMS, "teams");
    JsonRead(json, "ListTeams", roster.ListTeams);
}

} // namespace xb
