/*
 * Reads the street team templates from JSON and turns one into a playable team of five. Load fills
 * the list, GetTeamById picks a template, and CreateBlacktopTeam gathers players according to its
 * type. Bench players are the same objects as on the coach's roster, while legends are copies of
 * packaged players. Each path may come up short, so the size is checked once, after the selection.
 */
#include "sports/basketball/BlacktopTeams.h"

#include "model/JsonConverter.h"
#include "model/ListExtensions.h"
#include "store/RecordCodec.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballSeason.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace xb {
namespace {

using BlacktopPlayers = BasketballTeam::Players;

// Players are compared by id rather than by address, so another object for the same player still
// counts as a member.
bool IsOnRoster(const BasketballTeam& team, const BasketballPlayer& player) {
    return std::any_of(team.ListPlayers.begin(), team.ListPlayers.end(),
                       [&player](const auto& member) { return member->Id == player.Id; });
}

BlacktopPlayers LeaguePlayersBesides(const BasketballSeason& season, const BasketballTeam& coachTeam, bool starsOnly) {
    BlacktopPlayers candidates;
    for (const auto& player : season.GetAllListPlayers<BasketballPlayer>())
        if (player && !IsOnRoster(coachTeam, *player) &&
            (!starsOnly || player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR))
            candidates.push_back(player);
    // Shuffling the whole list before cutting it to five gives a random choice without drawing the
    // same entry twice. With fewer than five candidates the short list is returned, and the caller
    // then creates no team.
    ListExtensions::Shuffle(candidates);
    if (candidates.size() > BlacktopTeams::STREET_PLAYERS) candidates.resize(BlacktopTeams::STREET_PLAYERS);
    return candidates;
}

BlacktopPlayers Legends(const BlacktopTeam& blacktopTeam) {
    const auto& rosters = BasketballDataContainer::Instance()->getExistingPlayers();
    BlacktopPlayers legends;
    // The legends are looked up among the packaged free agents. Without that entry the list stays
    // empty and no team results.
    if (const auto entry = rosters.find(BasketballDataContainer::FREE_AGENTS_ENTRY); entry != rosters.end())
        for (const auto& player : entry->second) {
            if (legends.size() == BlacktopTeams::STREET_PLAYERS) break;
            const auto& ids = blacktopTeam.ListLegendIds;
            // The template lists unique ids, so the match is on UniqueId, not on the Id used for
            // roster membership.
            if (std::find(ids.begin(), ids.end(), player->UniqueId) == ids.end()) continue;
            // The packaged legend stays as it was read.
            auto legend = RecordCodec::Copy(*player);
            legend->CalculateBaseStats();
            legends.push_back(std::move(legend));
        }
    // Orders the five by position. The sort is stable, so two legends at the same position keep
    // their packaged order.
    std::stable_sort(legends.begin(), legends.end(),
                     [](const auto& a, const auto& b) { return a->Position < b->Position; });
    return legends;
}

} // namespace

void from_json(const nlohmann::json& json, BlacktopTeam& team) {
    JsonRead(json, "Id", team.Id);
    JsonRead(json, "Name", team.Name);
    JsonRead(json, "City", team.City);
    JsonRead(json, "Description", team.Description);
    int type = 0;
    JsonRead(json, "Type", type);
    // The number is checked before it becomes an enum value: 0 to 3 are accepted, while -1 or 4
    // throws and ends the loading.
    if (type < 0 || type >= BlacktopTeam::TYPES) throw std::invalid_argument("A street team of an unknown kind");
    team.Type = static_cast<BlacktopTeam::TeamType>(type);
    JsonRead(json, "Image", team.Image);
    JsonRead(json, "ListLegendIds", team.ListLegendIds);
    JsonRead(json, "TeamColor", team.TeamColor);
}

void from_json(const nlohmann::json& json, BlacktopTeams& teams) {
    JsonRead(json, "ListTeams", teams.ListTeams);
}

BlacktopTeams BlacktopTeams::Load(std::string_view path) {
    return JsonConverter::FromResFile<BlacktopTeams>(path);
}

// The pointer refers to an element of ListTeams, so it lasts only while this object lives and the
// list is not changed. An unknown id gives null, and the first match wins if ids repeat.
const BlacktopTeam* BlacktopTeams::GetTeamById(int id) const {
    for (const auto& team : ListTeams)
        if (team.Id == id) return &team;
    return nullptr;
}

std::shared_ptr<BasketballTeam> BlacktopTeams::CreateBlacktopTeam(const BasketballSeason& season,
                                                                  const BasketballTeam& coachTeam,
                                                                  const BlacktopTeam& blacktopTeam) {
    std::shared_ptr<BasketballTeam> team;
    BlacktopPlayers players;
    switch (blacktopTeam.Type) {
    case BlacktopTeam::TeamType::BENCH: {
        team = std::make_shared<BasketballTeam>(coachTeam.City, "Bench", coachTeam.Color);
        const auto& roster = coachTeam.ListPlayers;
        // Begins just past the starters and takes the next players in roster order, at most five.
        // A roster with only four substitutes yields four and so no team.
        for (std::size_t i = BasketballTeam::STARTERS; i < roster.size() && players.size() < STREET_PLAYERS; ++i)
            players.push_back(roster[i]);
        break;
    }
    case BlacktopTeam::TeamType::RANDOM:
        team = std::make_shared<BasketballTeam>("League", "Ballers", LEAGUE_COLOR);
        players = LeaguePlayersBesides(season, coachTeam, false);
        break;
    case BlacktopTeam::TeamType::RANDOM_STARS:
        team = std::make_shared<BasketballTeam>("Team", "Stars", LEAGUE_COLOR);
        players = LeaguePlayersBesides(season, coachTeam, true);
        break;
    case BlacktopTeam::TeamType::LEGENDS:
        team = std::make_shared<BasketballTeam>(blacktopTeam.City, blacktopTeam.Name, blacktopTeam.TeamColor);
        players = Legends(blacktopTeam);
        break;
    // Reached only by a type value outside the four, which the JSON reader refuses but other code
    // could still cast.
    default:
        return nullptr;
    }
    // A street side of fewer than five cannot play.
    if (players.size() < STREET_PLAYERS) return nullptr;
    team->SetListPlayers(std::move(players));
    // Every street side carries the coach's logo, legends included.
    team->Logo = coachTeam.Logo;
    return team;
}

} // namespace xb
