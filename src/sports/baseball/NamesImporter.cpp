/*
 * Looks up each player by his current full name and each team by its city in tables built from the
 * imported entries, then overwrites the fields whose new values pass their checks. The two passes
 * are independent, and an empty list skips its own. The helpers above Apply join, split, trim and
 * measure names, so that matching and renaming agree on what a full name is. The season and the
 * portrait map are changed in place, and the returned counts tell what was matched.
 */
#include "sports/baseball/NamesImporter.h"

#include "sports/baseball/BaseballCustomRoster.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace xb {
namespace {

// Without a first name no space is put in front, so a player known by one word matches an Id of
// that one word.
std::string FullName(const SportsPlayer& player) {
    return player.FirstName.empty() ? player.Name : player.FirstName + " " + player.Name;
}

// Splits at the first space only: "Juan de la Cruz" becomes first name "Juan" and name "de la
// Cruz", which FullName joins back unchanged. A single word must clear the first name, or the old
// one would stay in front of it.
void Rename(SportsPlayer& player, const std::string& name) {
    const auto space = name.find(' ');
    if (space == std::string::npos) {
        player.FirstName.clear();
        player.Name = name;
        return;
    }
    player.FirstName = name.substr(0, space);
    player.Name = name.substr(space + 1);
}

// Text of blanks alone makes the forward search stop at the end and the backward one at the
// beginning, so first < last fails and the result is empty. The lambda takes unsigned char because
// isspace is undefined for negative values.
std::string Trimmed(const std::string& text) {
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

// Characters, not bytes: a name of accented letters is as long as it looks.
std::size_t CharacterCount(const std::string& text) {
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): "é" takes two
    // bytes, of which only the first counts.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool HoldsStorylineName(const std::string& name) {
    return name.find(SportsTeam::RIVAL_COACH_SURNAME) != std::string::npos ||
           name.find(BaseballNeverendingEngine::MORVATH_VETERAN_NAME) != std::string::npos;
}

// The map points into the given vector, which must outlive it and not be resized meanwhile.
// Assigning through [] lets a later entry with the same key win.
template <class Entry, class Key>
std::unordered_map<std::string, const Entry*> LastEntryByKey(const std::vector<Entry>& entries, Key key) {
    std::unordered_map<std::string, const Entry*> byKey;
    for (const auto& entry : entries)
        byKey[entry.*key] = &entry;
    return byKey;
}

} // namespace

NamesImporter::Result NamesImporter::Apply(BaseballSeason& season, const ImportData& data,
                                           std::map<std::string, std::string>& avatars) {
    Result result;
    if (!data.ListPlayers.empty()) {
        const auto byName = LastEntryByKey(data.ListPlayers, &ImportData::ImportPlayer::Id);
        std::vector<std::shared_ptr<SportsPlayer>> players;
        for (const auto& batter : season.AllListBatters())
            players.push_back(batter);
        for (const auto& pitcher : season.AllListPitchers())
            players.push_back(pitcher);
        for (const auto& player : players) {
            if (!player) continue;
            const auto found = byName.find(FullName(*player));
            if (found == byName.end()) continue;
            const ImportData::ImportPlayer& entry = *found->second;
            const std::string name = Trimmed(entry.Name);
            // Only the rename hangs on this test; the fields below are applied whether or not the
            // name was accepted.
            if (!name.empty() && !HoldsStorylineName(name) && !HoldsStorylineName(FullName(*player)))
                Rename(*player, name);
            // Zero is a valid jersey number; a negative one leaves the current number alone.
            if (entry.Jersey >= 0) player->JerseyNumber = entry.Jersey;
            if (!entry.Avatar.empty() && BaseballCustomRoster::IsAcceptedPictureAddress(entry.Avatar)) {
                avatars[player->Id] = entry.Avatar;
                ++result.Avatars;
            }
            // Counts each match, even when no field of the player changed.
            ++result.Players;
        }
    }
    if (!data.ListTeams.empty()) {
        const auto byCity = LastEntryByKey(data.ListTeams, &ImportData::ImportTeam::City);
        for (const auto& team : season.ListTeams) {
            if (!team) continue;
            // The city must match exactly, and teams sharing a city all receive the same entry.
            const auto found = byCity.find(team->City);
            if (found == byCity.end()) continue;
            const ImportData::ImportTeam& entry = *found->second;
            const std::string name = Trimmed(entry.Name);
            const std::size_t length = CharacterCount(name);
            // Both limits are inclusive and the name is already trimmed, so " A " counts as one
            // character and is not taken.
            if (length >= MIN_TEAM_NAME_CHARS && length <= MAX_TEAM_NAME_CHARS) team->Name = name;
            if (!entry.Logo.empty()) team->Logo = entry.Logo;
            if (!entry.Color.empty()) team->Color = entry.Color;
            if (!entry.CustomLogo.empty() && BaseballCustomRoster::IsAcceptedPictureAddress(entry.CustomLogo))
                team->CustomLogoUrl = entry.CustomLogo;
            ++result.Teams;
        }
    }
    return result;
}

} // namespace xb
