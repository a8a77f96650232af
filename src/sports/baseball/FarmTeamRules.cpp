/*
 * Derives what is shown of a minor team, namely its feedback, record, ordered roster and training
 * progress, and applies the user's edits to it. The functions keep no state, and only Apply
 * changes the team, after IsAcceptedName has passed the new name.
 */
#include "sports/baseball/FarmTeamRules.h"

#include "model/SportsTeam.h"
#include "sports/baseball/BaseballMinorTeam.h"

#include <algorithm>

namespace xb::FarmTeamRules {
namespace {

// At least one level-up's worth of wins above each training bonus.
constexpr int PROGRESS_PER_BONUS = 10;
constexpr int PROGRESS_BASE = 10;

// Sorts in place and dereferences each entry, so the list must hold no null.
template <class List> void ByName(List& list) {
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return a->Name < b->Name; });
}

} // namespace

Feedback FeedbackFor(const MinorTeam& minorTeam, bool hasPlayers) {
    if (!hasPlayers || minorTeam.Wins + minorTeam.Losses <= GAMES_BEFORE_FEEDBACK) return Feedback::Hint;
    // An even record counts as winning.
    return minorTeam.Wins < minorTeam.Losses ? Feedback::Losing : Feedback::Winning;
}

std::string RecordText(const MinorTeam& minorTeam) {
    return std::to_string(minorTeam.Wins) + "-" + std::to_string(minorTeam.Losses);
}

std::vector<std::shared_ptr<BaseballPlayer>> PlayersInOrder(const BaseballMinorTeam& minorTeam) {
    // Copies are sorted, so the team's own lists keep their order. Batters then come ahead of
    // pitchers, each group by name.
    auto batters = minorTeam.ListBatters;
    auto pitchers = minorTeam.ListPitchers;
    ByName(batters);
    ByName(pitchers);
    std::vector<std::shared_ptr<BaseballPlayer>> players(batters.begin(), batters.end());
    players.insert(players.end(), pitchers.begin(), pitchers.end());
    return players;
}

bool ShowsProgress(const BaseballPlayer& player) {
    return player.CanBeTrained() && player.PlayerLevel == 0;
}

// Returns the maximum first, then the progress. A bonus of 2 gives 10 * 2 + 10 = 30, so 34 stored
// wins show as 30; a player without an entry shows 0.
std::pair<int, int> Progress(const MinorTeam& minorTeam, const BaseballPlayer& player) {
    const int maximum = PROGRESS_PER_BONUS * player.TrainingBonus + PROGRESS_BASE;
    const auto found = minorTeam.MapPlayerIdAndTraining.find(player.Id);
    const int progress = found == minorTeam.MapPlayerIdAndTraining.end() ? 0 : found->second;
    return {maximum, std::clamp(progress, 0, maximum)};
}

std::string Trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool IsAcceptedName(const std::string& name) {
    const std::string trimmed = Trimmed(name);
    // The comparison is exact, so a reserved name in other letter case is accepted.
    return !trimmed.empty() && trimmed != SportsTeam::FREE_AGENTS_NAME && trimmed != SportsTeam::SPECIAL_TEAM_NAME;
}

bool Apply(MinorTeam& minorTeam, const Edit& edit) {
    // The name is tested before any assignment, so a refused edit leaves the team untouched.
    if (!IsAcceptedName(edit.name)) return false;
    if (edit.logo) minorTeam.Logo = *edit.logo;
    // A city that is too short is skipped without failing the edit; the old one stays.
    if (edit.city.size() >= MIN_CITY_LENGTH) minorTeam.City = edit.city;
    if (edit.color) minorTeam.Color = *edit.color;
    minorTeam.Name = edit.name;
    return true;
}

} // namespace xb::FarmTeamRules
