// The votes that close a season: position players and defenders of the year,
// the international best, the college freshman, the MVP with the closer and
// the saves title, the most improved player, the rookies, the triple crowns,
// the coach of the year and the best player of all time.

#include "model/ListExtensions.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballAwarder.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/StatsRanking.h"
#include "state/GameDayContext.h"

#include <algorithm>
#include <unordered_set>

namespace xb {
namespace {

using BatterEntry = BaseballAwarder::BatterEntry;
using PitcherEntry = BaseballAwarder::PitcherEntry;
using SouvenirKind = ISouvenirCollector::SouvenirType;

// Linear search through the titles the player already holds; an empty list gives false. The
// international vote uses it to keep earlier holders out.
bool HasTitle(const SportsPlayer& player, int title) {
    return std::find(player.ListTitles.begin(), player.ListTitles.end(), title) != player.ListTitles.end();
}

// Keeps the order of the winners, so the article receives them in the order in which the vote
// picked them.
IQuilloEngine::TeamAndPlayerList ForArticle(const std::vector<BatterEntry>& winners) {
    IQuilloEngine::TeamAndPlayerList list;
    for (const auto& entry : winners)
        list.push_back({entry.team, entry.player});
    return list;
}

// Gives null when the season holds no stats for the team, and callers have to test for that.
// GetCoachOfTheYearScore turns it into a score of 0.
std::shared_ptr<SportsTeamStats> StatsOf(const BaseballSeason& season, const std::string& teamId) {
    for (const auto& stats : season.ListTeamsStats)
        if (stats->TeamId == teamId) return stats;
    return nullptr;
}

} // namespace

// --- Position players and defenders ---

void BaseballAwarder::VoteForPositionPlayersOfTheYear(
    const GameDayContext& day, const std::vector<std::string>&, const std::vector<std::string>& positions,
    IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine, IQuilloEngine& quilloEngine) {
    BaseballSeason& season = BaseballSeasonOf(day);
    // The whole league is ranked once, across positions, so that the loop below can simply walk
    // down from the best. DefenseRating is an integer and the division drops the remainder: 74.1
    // runs created with a defense of 87 scores 74.1 + 8 = 82.1.
    const auto ranked = StatsRanking::Ranked(
        LeagueBatters(season),
        [](const BaseballBatter& b) { return b.SeasonRunsCreated() + b.DefenseRating / 10; },
        RankOrder::Highest);
    std::vector<BatterEntry> winners;
    std::unordered_set<std::string> filled;
    for (const auto& entry : ranked) {
        // The list of positions only sets how many winners there can be. The position names
        // themselves come from the players.
        if (winners.size() >= positions.size()) break;
        // insert reports true only the first time a position turns up. Since the entries arrive
        // best first, that first player is the best at his position, and later ones at the same
        // position are passed over.
        if (filled.insert(entry.player->preferedPosition).second) winners.push_back(entry);
    }
    if (winners.empty()) return;
    for (const auto& entry : winners)
        entry.player->AddTitle(BaseballBatter::BATTER_TITLE_POSITION_YEAR);
    const auto reporter = personaEngine.GetRandomReporter();
    postmanEngine.SendPositionPlayersOfYearMessage(
        quilloEngine.CreateArticleAboutPositionPlayersOfYear(reporter, ForArticle(winners)));
    // Titles go to winners from the whole league, souvenirs only to those on the user's team.
    // Several winners on that team bring one souvenir apiece.
    for (const auto& entry : winners)
        if (entry.team->Id == day.userTeamId)
            AddPlayerSouvenir(day, SouvenirKind::POSITION_YEAR, *entry.player);
}

// Unlike the vote for position players, this one searches position by position in the order of the
// acronyms given, and a position without an eligible player simply has no winner.
void BaseballAwarder::VoteForDefenderOfTheYear(const GameDayContext& day,
                                               const std::vector<std::string>& positionsAcronyms,
                                               IPersonaEngine& personaEngine,
                                               BaseballPostmanEngine& postmanEngine,
                                               BaseballQuilloEngine* quilloEngine) {
    BaseballSeason& season = BaseballSeasonOf(day);
    const int minimumGames = SeasonScaled(season, DEFENDER_MIN_GAMES);
    auto candidates = LeagueBatters(season);
    // The limit is strict: a player whose games equal the scaled minimum is still dropped.
    std::erase_if(candidates,
                  [minimumGames](const BatterEntry& e) { return e.player->SeasonGames <= minimumGames; });
    std::vector<BatterEntry> winners;
    for (const auto& acronym : positionsAcronyms) {
        // A designated hitter does not field, so there is no defender to choose for that slot.
        if (acronym == "DH") continue;
        std::vector<BatterEntry> atPosition;
        for (const auto& entry : candidates)
            if (entry.player->preferedPosition == acronym) atPosition.push_back(entry);
        // A catcher's game is read in his level as much as in his glove.
        const bool isCatcher = acronym == "C";
        // Errors count one point each against the rating. A catcher with defense 70, level 3 and 5
        // errors scores 70 + 6 - 5 = 71, while a shortstop with the same figures scores 65.
        const auto winner = ListExtensions::MaxByOrDefault(atPosition, [isCatcher](const BatterEntry& e) {
            const auto& b = *e.player;
            return b.DefenseRating + (isCatcher ? 2 * b.PlayerLevel : 0) - b.SeasonErrors;
        });
        // With nobody at the position the search returns an empty entry, which must not reach the
        // loops below because they dereference the player.
        if (winner) winners.push_back(winner);
    }
    if (winners.empty()) return;
    for (const auto& entry : winners)
        entry.player->AddTitle(BaseballBatter::BATTER_TITLE_DEFENDER_YEAR);
    // The article engine is optional here. Without it no message goes out, but the titles above
    // and the souvenirs below are still given.
    if (quilloEngine) {
        const auto reporter = personaEngine.GetRandomReporter();
        postmanEngine.SendDefendersOfYearMessage(
            quilloEngine->CreateArticleAboutDefendersOfYear(reporter, ForArticle(winners)));
    }
    for (const auto& entry : winners)
        if (entry.team->Id == day.userTeamId) AddPlayerSouvenir(day, SouvenirKind::DPOY, *entry.player);
}

// --- International best and college freshman ---

void BaseballAwarder::VoteForInternationalBest(BaseballSeason& season, IPostmanEngine& postmanEngine,
                                               IPersonaEngine& personaEngine) {
    const double minimumInnings = SeasonScaled(season, INTERNATIONAL_MIN_INNINGS);
    auto pitchers = LeaguePitchers(season);
    // Leaves only starters who have not held the title, have reached the innings minimum (exactly
    // reaching it is enough) and have a ContinentId of 0 or more.
    std::erase_if(pitchers, [minimumInnings](const PitcherEntry& e) {
        const auto& p = *e.player;
        return HasTitle(p, BaseballPitcher::PITCHER_TITLE_INTERNATIONAL_PLAYER) || !p.IsStarter ||
               p.SeasonInningsPlayed < minimumInnings || p.ContinentId < 0;
    });
    const auto bestPitcher = StatsRanking::First(
        std::move(pitchers), [](const BaseballPitcher& p) { return p.SeasonEra(); }, RankOrder::Lowest);

    // Held through the base player type so that a pitcher or a batter can go through the same
    // announcement calls at the end.
    std::shared_ptr<SportsPlayer> winner;
    std::shared_ptr<BaseballTeam> winnerTeam;
    // Pitchers come first: if the lowest ERA among them is under the limit, batters are not looked
    // at, however well they hit. An ERA equal to the limit is not enough and sends the vote to the
    // batters.
    if (bestPitcher && bestPitcher.player->SeasonEra() < INTERNATIONAL_PITCHER_MAX_ERA) {
        winner = bestPitcher.player;
        winnerTeam = bestPitcher.team;
    } else {
        const int minimumAtBats = SeasonScaled(season, INTERNATIONAL_MIN_AT_BATS);
        auto batters = LeagueBatters(season);
        // The same tests as for pitchers, with at-bats in place of innings and no question of
        // role.
        std::erase_if(batters, [minimumAtBats](const BatterEntry& e) {
            const auto& b = *e.player;
            return HasTitle(b, BaseballBatter::BATTER_TITLE_INTERNATIONAL_PLAYER) ||
                   b.seasonAtBat < minimumAtBats || b.ContinentId < 0;
        });
        const auto bestBatter = StatsRanking::First(
            std::move(batters), [](const BaseballBatter& b) { return b.SeasonRunsCreated(); },
            RankOrder::Highest);
        // Neither a pitcher under the limit nor an eligible batter was found, so the award is not
        // given this season and nothing is announced.
        if (!bestBatter) return;
        winner = bestBatter.player;
        winnerTeam = bestBatter.team;
    }
    winner->AddTitle(BaseballBatter::BATTER_TITLE_INTERNATIONAL_PLAYER);
    personaEngine.AddInternationalBestMessage(*winner, *winnerTeam);
    postmanEngine.SendInternationalBestMessage(*winner, *winnerTeam);
}

// Only batters can win. The age must match exactly, the games must exceed the minimum, and the
// highest quick WAR decides.
void BaseballAwarder::VoteForCollegeFreshmanYear(const GameDayContext& day, IPersonaEngine& personaEngine,
                                                 IPostmanEngine& postmanEngine) {
    BaseballSeason& season = BaseballSeasonOf(day);
    const int minimumGames = ForShortSeason(season, COLLEGE_FRESHMAN_MIN_GAMES);
    auto candidates = LeagueBatters(season);
    std::erase_if(candidates, [minimumGames](const BatterEntry& e) {
        return e.player->Age != COLLEGE_FRESHMAN_AGE || e.player->SeasonGames <= minimumGames;
    });
    const auto winner = StatsRanking::First(
        std::move(candidates), [](const BaseballBatter& b) { return b.GetSeasonQuickWar(); },
        RankOrder::Highest);
    if (!winner) return;
    winner.player->AddTitle(BaseballBatter::BATTER_TITLE_COLLEGE_FRESHMAN_YEAR);
    // PostStrings can return null. The title has already been given by then, so only the post
    // depends on the strings.
    if (const auto* strings = PostStrings(day))
        personaEngine.AddFreshmanYearMessage(*strings, *winner.player, *winner.team, postmanEngine);
}

// --- MVP, most improved player and rookies ---

void BaseballAwarder::VoteForMvpPlayers(const GameDayContext& day, BaseballPersonaEngine& personaEngine,
                                        IPostmanEngine& postmanEngine) {
    const IStringProvider& context = day.Strings();
    BaseballSeason& season = BaseballSeasonOf(day);
    const std::string& playerTeamId = day.userTeamId;
    // Both averages are worked out once, before the picks, so the pitcher and closer choices share
    // one baseline and the candidate list is measured against the same one.
    const double averageRuns9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    const double averageRunsPerOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
    // The pick arrives as a team and player pair. The player can be null, so every later use of a
    // pair first tests its player.
    const auto [pitcherTeam, mvpPitcher] = BaseballStatsEngine::GetMvpPitcher(season, averageRuns9);
    const auto [closerTeam, closer] = BaseballStatsEngine::GetCloserYear(season, averageRuns9);
    const auto [batterTeam, mvpBatter] = BaseballStatsEngine::GetBatterMvp(season, averageRunsPerOut);

    // The winner is left out, so he gets the MVP title but not the candidate title as well.
    for (const auto& candidate : BaseballStatsEngine::GetPitcherMvpCandidates(season, averageRuns9))
        if (candidate != mvpPitcher) candidate->AddTitle(BaseballPitcher::PITCHER_TITLE_MVP_CANDIDATE);
    // For a batter this matters beyond the list of titles: BaseballBatter::AddTitle adds
    // popularity for both the MVP and the candidate title, so a winner given both would gain 4
    // instead of 2.
    for (const auto& candidate : BaseballStatsEngine::GetBatterMvpCandidates(season))
        if (candidate != mvpBatter) candidate->AddTitle(BaseballBatter::BATTER_TITLE_MVP_CANDIDATE);

    if (mvpPitcher) {
        mvpPitcher->AddTitle(BaseballPitcher::PITCHER_TITLE_MVP);
        ++pitcherTeam->MvpPitchersCount;
    }
    if (closer) {
        closer->AddTitle(BaseballPitcher::PITCHER_TITLE_CLOSER_YEAR);
        ++closerTeam->CloserYearCount;
    }
    if (mvpBatter) {
        mvpBatter->AddTitle(BaseballBatter::BATTER_TITLE_MVP);
        ++batterTeam->MvpBattersCount;
    }
    // The joint post needs all three winners. If one is missing the post is dropped, while the
    // titles and team counts already given stand.
    if (mvpBatter && mvpPitcher && closer)
        personaEngine.AddMvpMessage(context, {batterTeam, mvpBatter}, {pitcherTeam, mvpPitcher},
                                    {closerTeam, closer}, postmanEngine);

    // No minimum: with no save anywhere, the first reliever in league order takes it.
    auto relievers = LeaguePitchers(season);
    // A pitcher marked as a starter still competes here if he has been set as a reliever; only the
    // remaining starters are removed.
    std::erase_if(relievers,
                  [](const PitcherEntry& e) { return e.player->IsStarter && !e.player->IsSetAsReliever; });
    if (const auto saves = StatsRanking::First(
            std::move(relievers), [](const BaseballPitcher& p) { return p.SeasonSaves; }, RankOrder::Highest))
        saves.player->AddTitle(BaseballPitcher::PITCHER_TITLE_SAVES_TITLE);

    // The player test has to come first, because the team is only dereferenced when there is a
    // winner.
    const bool isBatterUsers = mvpBatter && batterTeam->Id == playerTeamId;
    const bool isPitcherUsers = mvpPitcher && pitcherTeam->Id == playerTeamId;
    if (isBatterUsers || isPitcherUsers) {
        // One completion covers both awards, even when the user's team has the MVP batter and the
        // MVP pitcher. The souvenirs below are still given separately.
        CompleteChallenges(day, IChallengeProgress::ChallengeType::MVP_TITLE);
        if (isBatterUsers) AddPlayerSouvenir(day, SouvenirKind::MVP, *mvpBatter);
        if (isPitcherUsers) AddPlayerSouvenir(day, SouvenirKind::MVP, *mvpPitcher);
        // The personalities hear about one player only, and the pitcher goes first if both are the
        // user's. In the other branch the batter must be the user's winner, so he is not null.
        if (isPitcherUsers)
            TellPersonalities(day, *mvpPitcher);
        else
            TellPersonalities(day, *mvpBatter);
    }
    // The history entry takes both players by reference, so it is written only when both exist.
    if (mvpBatter && mvpPitcher) season.SetMvpPlayersForHistory(*mvpBatter, *mvpPitcher);
}

// Finds the batter whose WAR rose most over the last recorded season. The winner must have had a
// good season before as well, so a jump from a poor year does not count.
void BaseballAwarder::VoteForMostImprovedPlayer(const GameDayContext& day, IPersonaEngine& personaEngine,
                                                IPostmanEngine& postmanEngine) {
    BaseballSeason& season = BaseballSeasonOf(day);
    const double averageRunsPerOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
    // Example: a last recorded WAR of 2 and a current one of 5 give 3. The list must be non-empty,
    // since back() on an empty vector is undefined. It must also not yet hold the current season,
    // or the two figures would no longer come from different seasons.
    const auto improvement = [averageRunsPerOut](const BaseballBatter& b) {
        return b.GetSeasonWar(averageRunsPerOut) - b.ListSeasonWars.back();
    };
    auto candidates = LeagueBatters(season);
    std::erase_if(candidates, [&improvement](const BatterEntry& e) {
        const auto& b = *e.player;
        // The empty test has to stand before the two uses of back(), and the short circuit keeps
        // them from running without a past season. Both last season's WAR and the gain must be
        // above MIP_MIN_WAR; equal is not enough.
        return b.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE || b.ListSeasonWars.empty() ||
               !(b.ListSeasonWars.back() > MIP_MIN_WAR) || !(improvement(b) > MIP_MIN_WAR);
    });
    // The same lambda that filtered the candidates ranks them, so the gain that qualifies a player
    // is also the gain he is compared by.
    const auto winner = StatsRanking::First(std::move(candidates), improvement, RankOrder::Highest);
    if (!winner) return;
    winner.player->AddTitle(BaseballBatter::TITLE_MIP);
    ++winner.team->MipBattersCount;
    if (const auto* strings = PostStrings(day))
        personaEngine.AddMipMessage(*strings, *winner.player, *winner.team, postmanEngine);
}

// Each rookie title stands alone, but the post, the team counts and the souvenirs need both a
// batter and a pitcher.
void BaseballAwarder::VoteForRookieOfYear(const GameDayContext& day, BaseballPersonaEngine& personaEngine,
                                          IPostmanEngine& postmanEngine) {
    const IStringProvider& context = day.Strings();
    BaseballSeason& season = BaseballSeasonOf(day);
    const std::string& playerTeamId = day.userTeamId;
    const auto batter = BaseballStatsEngine::GetBatterRookieOfTheYear(season);
    const auto pitcher = BaseballStatsEngine::GetPitcherRookieOfTheYear(season);
    if (batter) batter->AddTitle(BaseballBatter::BATTER_TITLE_ROOKIE_YEAR);
    if (pitcher) pitcher->AddTitle(BaseballPitcher::PITCHER_TITLE_ROOKIE_YEAR);
    if (!batter || !pitcher) return;
    // The engine returns only the player, so his team is found by looking him up among the
    // league's entries. Null means he is on no listed team, and the vote then stops with the
    // titles already given.
    const auto batterTeam = TeamHolding(LeagueBatters(season), batter);
    const auto pitcherTeam = TeamHolding(LeaguePitchers(season), pitcher);
    if (!batterTeam || !pitcherTeam) return;
    personaEngine.AddRookieOfTheYearMessage(context, {batterTeam, batter}, {pitcherTeam, pitcher},
                                            postmanEngine);
    // If both rookies play for the same team, its count goes up by two.
    ++batterTeam->RookieYearCount;
    ++pitcherTeam->RookieYearCount;
    if (batterTeam->Id == playerTeamId) {
        AddPlayerSouvenir(day, SouvenirKind::ROY, *batter);
        TellPersonalities(day, *batter);
    }
    // Not an else branch: the user's team may hold both rookies, and then each brings his own
    // souvenir and reaction.
    if (pitcherTeam->Id == playerTeamId) {
        AddPlayerSouvenir(day, SouvenirKind::ROY, *pitcher);
        TellPersonalities(day, *pitcher);
    }
}

// --- Triple crowns, coach of the year and the all-time vote ---

void BaseballAwarder::VoteForTripleCrowns(BaseballSeason& season) {
    // The engine supplies each player together with the title he earned, so this loop only records
    // it. An empty result changes nothing.
    for (const auto& [batter, title] : BaseballStatsEngine::GetTripleCrownBatters(season))
        batter->AddTitle(title);
    for (const auto& [pitcher, title] : BaseballStatsEngine::GetTripleCrownPitchers(season))
        pitcher->AddTitle(title);
}

// Tries three rules in turn, and the first that fits decides. Reaching the scaled win minimum, or
// leading the second-best total by the scaled margin, scores the wins themselves; winning more
// than half the season's days scores the gap between the real record and the Pythagorean
// projection.
double BaseballAwarder::GetCoachOfTheYearScore(const BaseballSeason& season, const BaseballTeam& team,
                                               int secondMaxWins) {
    const auto stats = StatsOf(season, team.Id);
    if (!stats) return 0;
    const int wins = stats->Wins;
    if (wins >= SeasonScaled(season, COACH_YEAR_MIN_WINS)) return wins;
    // Only a sole leader can pass the first test. With totals of 58 and 50 the leader is 8 ahead,
    // and that 8 is what is compared with the scaled margin.
    if (wins > secondMaxWins && wins - secondMaxWins >= SeasonScaled(season, COACH_YEAR_MIN_LEAD))
        return wins;
    if (wins > season.DaysInSeason() / 2)
        return stats->Percentage() - BaseballGameHelper::GetPythagoreanProjection(team);
    return 0;
}

void BaseballAwarder::VoteForCoachOfTheYear(const GameDayContext& day, IPostmanEngine& postmanEngine) {
    BaseballSeason& season = BaseballSeasonOf(day);
    std::vector<int> wins;
    for (const auto& stats : season.ListTeamsStats)
        wins.push_back(stats->Wins);
    // Sorted from most to fewest wins, so index 1 is the second-best total. Two teams tied at 58
    // make that total 58 as well, and neither then counts as leading.
    std::stable_sort(wins.begin(), wins.end(), std::greater<>());
    // With fewer than two teams there is no runner-up, and 0 stands in for his wins.
    const int secondMaxWins = wins.size() > 1 ? wins[1] : 0;
    const auto coachTeam =
        ListExtensions::MaxByOrDefault(season.ListTeams, [&](const std::shared_ptr<BaseballTeam>& team) {
            return GetCoachOfTheYearScore(season, *team, secondMaxWins);
        });
    if (!coachTeam) return;
    // The title, challenge and souvenir belong to the user's team only, and the profile may be
    // null. The history entry and the message after this block are made for whichever team wins.
    if (day.profile && coachTeam->Id == day.profile->TeamId) {
        coachTeam->AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        CompleteChallenges(day, IChallengeProgress::ChallengeType::COTY_TITLE);
        if (day.souvenirCollector)
            day.souvenirCollector->AddSouvenir(*day.profile, SouvenirKind::COTY, {}, {});
    }
    season.SetCoachYearForHistory(*coachTeam);
    postmanEngine.SendCoachOfTheYearAwardMessage(*coachTeam);
}

// Picks the best batter within each Hall of Fame group first and then the best of those. Both
// steps use career runs created, so the result is the same as one search over all groups.
void BaseballAwarder::VoteForBestPlayerOfAllTime(BaseballSeason& season, IPostmanEngine& postmanEngine) {
    std::vector<std::shared_ptr<BaseballBatter>> listWinners;
    for (const auto& [key, inducted] : season.MapHallOfFame) {
        std::vector<std::shared_ptr<BaseballBatter>> batters;
        // The cast gives null for inducted players who are not batters, which leaves them out.
        // Batters already named best of all time are skipped too, so a repeated vote looks for
        // someone new.
        for (const auto& player : inducted)
            if (auto batter = std::dynamic_pointer_cast<BaseballBatter>(player);
                batter && !batter->IsBestPlayerOfAllTime)
                batters.push_back(std::move(batter));
        // A group with no eligible batter gives null and adds nothing, so the final ranking only
        // meets real players.
        if (auto best = StatsRanking::First(
                std::move(batters), [](const BaseballBatter& b) { return b.CareerRunsCreated(); },
                RankOrder::Highest))
            listWinners.push_back(std::move(best));
    }
    const auto best = StatsRanking::First(
        std::move(listWinners), [](const BaseballBatter& b) { return b.CareerRunsCreated(); },
        RankOrder::Highest);
    if (!best) return;
    best->BecomesBestPlayerOfAllTime();
    postmanEngine.SendBestPlayerOfAllTimeMessage(*best);
}

} // namespace xb
