/*
 * Turns team text into a checked SavedTeam and hands it out again, as JSON for answers or as a
 * copy to play with. Decode parses the text, settles the colour, runs the checks and ends in Of,
 * which writes the JSON afresh from the decoded team instead of keeping the text received. Of
 * checks nothing itself, so a team passed straight to it must already be within the bounds.
 */
#include "maker/SavedTeam.h"

#include "frame/HttpError.h"
#include "frame/RequestFields.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballGenerator.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballTeamJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace xb::server {
namespace {

constexpr int kMinAge = 14;
constexpr int kMaxAge = 60;
constexpr int kMaxDefenseRating = 100;

// Always throws, which the checks lean on: the lines after a failed test, such as those that
// dereference a player, are not reached.
[[noreturn]] void Refuse(const std::string& why) {
    throw HttpError(400, "The team is not valid: " + why);
}

// The length is counted in bytes, so in UTF-8 a name of 40 holds 40 ASCII letters but 20 of two
// bytes each.
void CheckName(const std::string& text, std::size_t maxLength, const char* what, bool required) {
    if (required && text.empty()) Refuse(std::string(what) + " is missing");
    if (text.size() > maxLength) Refuse(std::string(what) + " is longer than " + std::to_string(maxLength));
    if (!IsPlainText(text)) Refuse(std::string(what) + " is not plain text");
}

// `ids` is shared by the batters and the pitchers of one team, so an id used in both lists is
// refused too.
void CheckPlayer(const BaseballPlayer& player, std::set<std::string>& ids) {
    if (player.Id.empty() || player.Id.size() > SavedTeam::MAX_LOGO_LENGTH || !ids.insert(player.Id).second)
        Refuse("a player's id is missing, too long or used twice");
    CheckName(player.FirstName, SavedTeam::MAX_NAME_LENGTH, "a player's first name", false);
    CheckName(player.Name, SavedTeam::MAX_NAME_LENGTH, "a player's name", true);
    CheckName(player.Nickname, SavedTeam::MAX_NAME_LENGTH, "a player's nickname", false);
    if (player.Age < kMinAge || player.Age > kMaxAge) Refuse("a player's age is out of range");
    if (player.DefenseRating < 0 || player.DefenseRating > kMaxDefenseRating)
        Refuse("a player's defence rating is out of range");
    if (player.BonusHits < 0 || player.BonusHits > BaseballGameConsts::MAX_BONUS_HITS)
        Refuse("a player's bonus hits are out of range");
}

void Check(const BaseballTeam& team) {
    CheckName(team.City, SavedTeam::MAX_NAME_LENGTH, "the city", true);
    CheckName(team.Name, SavedTeam::MAX_NAME_LENGTH, "the team name", true);
    CheckName(team.CoachName, SavedTeam::MAX_NAME_LENGTH, "the coach name", false);
    CheckName(team.Logo, SavedTeam::MAX_LOGO_LENGTH, "the logo", false);
    if (team.listBatters.size() < static_cast<std::size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT) ||
        team.listBatters.size() > SavedTeam::MAX_BATTERS)
        Refuse("a team has 9 to " + std::to_string(SavedTeam::MAX_BATTERS) + " batters");
    if (team.listPitchers.empty() || team.listPitchers.size() > SavedTeam::MAX_PITCHERS)
        Refuse("a team has 1 to " + std::to_string(SavedTeam::MAX_PITCHERS) + " pitchers");
    // This runs before the loops below refuse empty entries, so it has to test each pointer
    // itself.
    if (std::none_of(team.listPitchers.begin(), team.listPitchers.end(),
                     [](const auto& pitcher) { return pitcher && pitcher->IsTrueStarter(); }))
        Refuse("a team needs a starting pitcher");
    std::set<std::string> ids;
    for (const auto& batter : team.listBatters) {
        if (!batter) Refuse("a batter is empty");
        CheckPlayer(*batter, ids);
    }
    // The rates are tested as "not within 0 to 1", which also refuses a NaN; a test for below 0 or
    // above 1 would let it through.
    for (const auto& pitcher : team.listPitchers) {
        if (!pitcher) Refuse("a pitcher is empty");
        CheckPlayer(*pitcher, ids);
        // Shares of the batters he faced, as the game makes them: past one every batter would walk.
        for (const double rate : {pitcher->BaseCareerWalksPerPa, pitcher->BaseCareerStrikeoutsPerPa})
            if (!(rate >= 0 && rate <= 1)) Refuse("a pitcher's walk or strikeout rate is out of range");
    }
}

} // namespace

SavedTeam SavedTeam::Decode(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is no object and is
    // refused on the next line.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) Refuse("it is no JSON object");
    auto team = std::make_shared<BaseballTeam>();
    try {
        json.get_to(*team);
    } catch (const std::exception& error) {
        Refuse(error.what());
    }
    // A colour that can't be normalised is cleared, not refused. It happens before Of, so the JSON
    // text carries the same colour as the team.
    if (const auto color = BaseballGenerator::NormalizeColor(team->Color))
        team->Color = *color;
    else
        team->Color.clear();
    Check(*team);
    return Of(std::move(team));
}

SavedTeam SavedTeam::Of(std::shared_ptr<const BaseballTeam> team) {
    SavedTeam saved;
    // Bytes that are not UTF-8 are replaced instead of making dump throw. The text must be made
    // before the move below empties `team`.
    saved.json = nlohmann::json(*team).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    saved.team = std::move(team);
    return saved;
}

// The closing brace is left off so that one more member fits in: {"a":1} becomes
// {"a":1,"teamJson":{"a":1}}. The text must be an object with at least one member, or the comma
// would follow the opening brace.
void SavedTeam::AppendPellumJson(std::string& text) const {
    text.append(json, 0, json.size() - 1);
    text += ",\"teamJson\":";
    text += json;
    text += '}';
}

// The copied team still points at the saved players, which other games may be reading, so every
// batter and pitcher is copied as well. Both lists must be free of null entries.
std::shared_ptr<BaseballTeam> SavedTeam::ForGame() const {
    auto copy = std::make_shared<BaseballTeam>(*team);
    for (auto& batter : copy->listBatters)
        batter = std::make_shared<BaseballBatter>(*batter);
    for (auto& pitcher : copy->listPitchers)
        pitcher = std::make_shared<BaseballPitcher>(*pitcher);
    return copy;
}

} // namespace xb::server
