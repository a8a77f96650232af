/*
 * Fills a store that has no bots with computer accounts, a fixed number in each league. SeedMaker
 * first looks for an existing bot and stops if it finds one. Otherwise it generates the teams,
 * then writes accounts and lineups together in one transaction. It needs settings that passed
 * MakerSettings::Load, whose checks cover the lists indexed here.
 */
#include "maker/MakerSeed.h"

#include "maker/Maker.h"
#include "maker/SavedTeam.h"
#include "model/TeamData.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/PlayerNames.h"
#include "state/DataContainer.h"

#include <cstdio>
#include <deque>

namespace xb::server {
namespace {

// Computer teams as a new league makes them: a catalogue city and team name,
// the name's logo, and a random roster of the packaged names.
std::deque<std::shared_ptr<BaseballTeam>> GeneratedTeams(std::size_t count) {
    const auto names = PlayerNames::LoadPackaged();
    const auto catalogue = DataContainer::Instance().GetTeamData();
    const auto teamNames = catalogue->getListTeamNames();
    if (catalogue->listCities.empty() || teamNames.empty())
        throw std::runtime_error("The team catalogue is empty");
    std::deque<std::shared_ptr<BaseballTeam>> teams;
    for (std::size_t i = 0; i < count; ++i) {
        // City and name wrap around separately, so the pairs vary even when the catalogue is
        // shorter than the count: with 3 cities and 2 names, team 4 takes city 1 and name 0.
        const City& city = catalogue->listCities[i % catalogue->listCities.size()];
        const std::string& name = teamNames[i % teamNames.size()];
        auto team = std::make_shared<BaseballTeam>(city.name, name, city.color);
        team->Logo = catalogue->getLogoFromTeamName(name);
        team->Conference = city.conference;
        BaseballTeamBuilder::GenerateTeam(*team, names, nullptr, nullptr, true, nullptr);
        teams.push_back(std::move(team));
    }
    return teams;
}

std::string BotTag(std::size_t number) {
    char tag[8];
    // Seven characters and the terminating zero fill the buffer, the form TagOrRefuse asks of a
    // tag. Number 10 gives B07B00A; three hexadecimal digits reach up to 4095.
    std::snprintf(tag, sizeof tag, "B07B%03zX", number);
    return tag;
}

} // namespace

void SeedMaker(IStore& store, const MakerSettings& settings, std::int64_t nowMs) {
    bool seeded = false;
    store.Read([&](ITransaction& transaction) {
        // A single bot counts as seeded, so later changes to the bot rules don't touch a store
        // that already has some.
        seeded = transaction.Execute("SELECT COUNT(*) FROM maker_accounts WHERE is_bot = 1")
                     .rows.at(0)
                     .Integer(0) > 0;
    });
    if (seeded) return;

    const std::size_t leagues = settings.leaguePoints.size();
    const auto perLeague = static_cast<std::size_t>(std::max(1, settings.botsPerLeague));
    // Generated before the write starts, so the transaction isn't held open meanwhile. The count
    // matches the two loops below, which take one team per turn.
    auto teams = GeneratedTeams(leagues * perLeague);
    // All bots go into one transaction: a partly filled store would pass the check above at the
    // next start and never be completed.
    store.Write([&](ITransaction& transaction) {
        std::size_t number = 0;
        for (std::size_t league = 0; league < leagues; ++league) {
            const std::int64_t start = settings.leaguePoints[league];
            // The last league has no next threshold to measure against, so its bots are spread
            // over 150 points.
            const std::int64_t width = league + 1 < leagues ? settings.leaguePoints[league + 1] - start : 150;
            for (std::size_t k = 0; k < perLeague; ++k, ++number) {
                auto team = teams.front();
                teams.pop_front();
                team->CoachName = settings.botCoachNames[number % settings.botCoachNames.size()];
                std::string tag = BotTag(number);
                // The first bot of a practice tier's league takes that tier's tag in place of its
                // generated one. When two tiers name the same league, the later tag wins.
                for (std::size_t tier = 0; tier < settings.practiceTags.size(); ++tier)
                    if (k == 0 && settings.practiceLeagues[tier] == static_cast<int>(league))
                        tag = settings.practiceTags[tier];
                // Through the checks a client's lineup meets.
                const SavedTeam saved = SavedTeam::Decode(SavedTeam::Of(team).json);
                // Spaces the bots evenly inside the league, off both edges: a league from 100 to
                // 200 with 4 bots puts them at 120, 140, 160 and 180.
                const std::int64_t points = start + width * static_cast<std::int64_t>(k + 1) /
                                                        static_cast<std::int64_t>(perLeague + 1);
                const std::string id = "bot-" + tag;
                const auto made = transaction.Execute(
                    "INSERT INTO maker_accounts (id, player_id, gamer_tag, is_bot, created_ms, has_team, "
                    "team_city, team_name, team_color, team_logo, coach_name, team_version, pts) "
                    "VALUES ($1, $2, $3, 1, $4, 1, $5, $6, $7, $8, $9, 1, $10) ON CONFLICT DO NOTHING",
                    {id, id, tag, nowMs, saved.team->City, saved.team->Name, saved.team->Color,
                     saved.team->Logo, saved.team->CoachName, points});
                // On a conflict the insert changes nothing, and the team is skipped as well, so an
                // account already there keeps its own lineup.
                if (made.changed == 1) KeepTeam(transaction, id, 1, saved.json);
            }
        }
    });
}

} // namespace xb::server
