/*
 * Takes the entries of an ImportData in order and writes them into the season's own players and
 * teams. Players are found through a map of full names built once before the first rename, teams
 * by a fresh search on City for each entry. Portraits go into the caller's avatar map under the
 * player's Id, and the result counts the entries that found a match.
 */
#include "mods/NamesImporter.h"

#include "baseball/BaseballSeason.h"
#include "baseball/BaseballTeam.h"

#include <unordered_map>

namespace xb {
namespace {

std::string FullName(const SportsPlayer& player) {
    return player.FirstName.empty() ? player.Name : player.FirstName + " " + player.Name;
}

// Splits at the first space only: "Juan De Soto" gives FirstName "Juan" and Name "De Soto". A
// single word clears FirstName, so FullName gives that word back alone.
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

} // namespace

NamesImporter::Result NamesImporter::Apply(BaseballSeason& season, const ImportData& data,
                                           std::map<std::string, std::string>& avatars) {
    Result result;
    // Looked up by the names before the import, so that a renamed player is
    // never matched again by a later entry.
    std::unordered_map<std::string, std::shared_ptr<SportsPlayer>> byName;
    // emplace keeps the first of two players with the same full name; the second cannot be reached
    // by an entry.
    for (const auto& player : season.GetAllListPlayers())
        if (player) byName.emplace(FullName(*player), player);
    for (const auto& entry : data.ListPlayers) {
        const auto found = byName.find(entry.Id);
        if (found == byName.end()) continue;
        SportsPlayer& player = *found->second;
        Rename(player, entry.Name);
        if (entry.Jersey >= 0) player.JerseyNumber = entry.Jersey;
        if (!entry.Avatar.empty()) avatars[player.Id] = entry.Avatar;
        // Each player is taken once: a second entry with the same Id finds nothing and is not
        // counted.
        byName.erase(found);
        ++result.Players;
    }
    for (const auto& entry : data.ListTeams) {
        // Only the first team of the City is changed. City itself stays, so a later entry for it
        // applies again and counts again.
        for (const auto& team : season.ListTeams) {
            if (!team || team->City != entry.City) continue;
            if (!entry.Name.empty()) team->Name = entry.Name;
            if (!entry.Logo.empty()) team->Logo = entry.Logo;
            if (!entry.Color.empty()) team->Color = entry.Color;
            if (!entry.CustomLogo.empty()) team->CustomLogoUrl = entry.CustomLogo;
            ++result.Teams;
            break;
        }
    }
    return result;
}

} // namespace xb
