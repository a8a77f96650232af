/*
 * Writes the texts that follow a football vote. Each method pairs the chosen players with their
 * clubs, has the magazine create an article and passes the article's id to the mail engine for the
 * letter. The article comes first because its id is what the later steps refer to. The feed is
 * needed even where nothing is posted, since it supplies the reporter.
 */
#include "sports/football/FootballAwardTexts.h"

#include "sports/football/FootballPostmanEngine.h"
#include "sports/football/FootballQuilloEngine.h"
#include "sports/football/FootballSeason.h"
#include "text/IPersonaEngine.h"
#include "text/QuilloArticle.h"

#include <algorithm>

namespace xb {
namespace {

// A player whose team cannot be found is left out, so the list may be shorter than the vote's, or
// empty.
IQuilloEngine::TeamAndPlayerList WithTeams(const FootballSeason& season, const FootballAwarder::Players& players) {
    IQuilloEngine::TeamAndPlayerList pairs;
    for (const auto& player : players)
        if (auto team = season.getPlayerTeamById(player->Id)) pairs.emplace_back(std::move(team), player);
    return pairs;
}

// The coach names of the two best records, ties in the records' order.
std::pair<std::string, std::string> AllStarCoaches(const FootballSeason& season) {
    // Sorts a copy, which leaves the season's own order of records alone.
    auto records = season.ListTeamsStats;
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    // Yields an empty name when the league has too few records or the record's team is gone.
    const auto coach = [&](std::size_t index) {
        const auto team = index < records.size() ? season.getTeamById(records[index]->TeamId) : nullptr;
        return team ? team->CoachName : std::string();
    };
    return {coach(0), coach(1)};
}

} // namespace

void FootballAwardTexts::WriteAllStarGame(const FootballSeason& season, const FootballAwarder::Players& west,
                                          const FootballAwarder::Players& east, const FootballAwardEngines& engines) {
    const auto westPairs = WithTeams(season, west);
    const auto eastPairs = WithTeams(season, east);
    // The test is on the pairs, not on the players voted in: a side whose players have no team
    // counts as empty.
    if (westPairs.empty() || eastPairs.empty() || !engines.feed || !engines.magazine) return;
    const auto reporter = engines.feed->GetRandomReporter();
    const auto [firstCoach, secondCoach] = AllStarCoaches(season);
    const auto articleId =
        engines.magazine->CreateArticleAboutAllStarGame(reporter, westPairs, eastPairs, firstCoach, secondCoach);
    // The feed post repeats the article's title under the same reporter, and is skipped when the
    // id finds no article. The letter below goes out either way.
    if (const auto article = engines.magazine->GetArticleById(articleId))
        engines.feed->AddGenericMessage(reporter, article->Title, true, ALL_STAR_POST_PRIORITY, std::nullopt);
    if (engines.mail) engines.mail->SendLegendsContestMessage(articleId);
}

void FootballAwardTexts::WriteTeamOfYear(const FootballSeason& season, const FootballAwarder::Players& players,
                                         bool isOffense, const FootballAwardEngines& engines) {
    const auto pairs = WithTeams(season, players);
    if (pairs.empty() || !engines.feed || !engines.magazine) return;
    const auto articleId =
        engines.magazine->CreateArticleAboutTeamOfYear(engines.feed->GetRandomReporter(), pairs, isOffense);
    if (engines.mail) engines.mail->SendTeamYearMessage(articleId, isOffense);
}

void FootballAwardTexts::WritePositionPlayersOfYear(const FootballSeason& season,
                                                    const FootballAwarder::Players& players,
                                                    const FootballAwardEngines& engines) {
    // Unlike the two methods above, this one does not test the pairs, so the article may be
    // created from an empty list.
    if (!engines.feed || !engines.magazine) return;
    const auto articleId = engines.magazine->CreateArticleAboutPositionPlayersOfYear(
        engines.feed->GetRandomReporter(), WithTeams(season, players));
    if (engines.mail) engines.mail->SendPositionPlayersOfYearMessage(articleId);
}

} // namespace xb
