/*
 * Produces what happens around the games on a given football day: letters, nicknames, trade offers
 * and awards. The three public methods each take a FootballDay and decide from the season's
 * CurrentDay and phase what is due, so the day must be set before they are called. The engines in
 * the FootballDay may be null, and the steps that need one check for it or pass it on. Trade
 * offers and awards log a standard exception and return, while SendNewsMessages lets it through to
 * its caller.
 */
#include "sports/football/FootballSeasonNews.h"

#include "model/DotNetFormat.h"
#include "model/IStringProvider.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/TradeOffer.h"
#include "sports/football/FootballAwardTexts.h"
#include "sports/football/FootballAwarder.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballGameConsts.h"
#include "sports/football/FootballPlayerUiHelper.h"
#include "sports/football/FootballPostmanEngine.h"
#include "sports/football/FootballQuilloEngine.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballTrader.h"
#include "state/DataContainer.h"
#include "text/BasePersonaEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <algorithm>

namespace xb {
namespace {

// Needs all three engines: the feed names the reporter, the magazine writes the article, and the
// letter carries that article's id, so the article has to be made first.
void SendPowerRankings(const FootballDay& day) {
    if (!day.feed || !day.magazine || !day.mail) return;
    // A separate list, so sorting by Elo leaves the season's own team order alone. Teams with
    // equal Elo stay in league order.
    std::vector<std::shared_ptr<SportsTeam>> teams(day.season.ListTeams.begin(), day.season.ListTeams.end());
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a->Elo > b->Elo; });
    const auto articleId = day.magazine->CreateArticleAboutPowerRankings(day.feed->GetRandomReporter(), teams,
                                                                          day.userTeamId);
    day.mail->SendPowerRankingsMessage(teams, articleId);
}

// Day 0 is shut out explicitly, since 0 is divisible by every interval; day 39 is the last that
// can qualify.
bool IsMoodLetterDay(int currentDay) {
    return currentDay >= 1 && currentDay < 40 && currentDay % FootballSeasonNews::MOOD_LETTER_DAYS == 0;
}

void SendTradeLetter(const FootballDay& day, const FootballTeam& playerTeam, std::size_t offers) {
    if (!day.mail || !day.strings) return;
    const IStringProvider& strings = *day.strings;
    // The text for a single offer is used as it stands; only the one for several has the count
    // filled in.
    const std::string body = offers == 1 ? strings.GetString("trade_one_offer")
                                         : DotNetFormat::Format(strings.GetString("trade_several_offers"),
                                                                {static_cast<int>(offers)});
    day.mail->SendGenericMessage(DotNetFormat::Format(strings.GetString("trade_inbox_sender"), {playerTeam.City}),
                                 strings.GetString("trade_offers"), body, "Trades", false);
}

// The positions the interface names, which bound the position players of the year.
std::size_t NamedPositions(const IStringProvider& strings) {
    // Blank entries don't count: five names of which two are empty give 3.
    const auto positions = strings.GetStringArray(FootballPlayerUiHelper::POSITIONS_KEY);
    return static_cast<std::size_t>(
        std::count_if(positions.begin(), positions.end(), [](const std::string& name) { return !name.empty(); }));
}

// All-stars without a nickname get one now and then; the user hears of his own.
void GiveNicknameToAllStars(const FootballDay& day) {
    // The nicknames come from the feed, so without it nobody gets one; without mail they are still
    // given, just not announced.
    if (!day.feed) return;
    for (const auto& team : day.season.ListTeams)
        for (const auto& player : team->ListPlayers) {
            if (player->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR || !player->Nickname.empty()) continue;
            // Rolled separately for each player, and before the feed is asked, so a name is
            // requested only for those who pass.
            if (RandomExtension::RollD100() > FootballSeasonNews::NICKNAME_MAX_ROLL) continue;
            const auto nickname = day.feed->GetNicknameForPlayer(*player);
            // The feed may have no name to give; the player then stays without one.
            if (!nickname) continue;
            player->Nickname = nickname->first.name;
            if (team->Id == day.userTeamId && day.mail) day.mail->SendNicknameMessage(*player, *nickname);
            Logger::Log(player->Name + " gets a nickname!");
        }
}

// One of the three most popular teams, then one of its three best-rated players.
void SendXbCoverAthleteMessage(const FootballDay& day) {
    constexpr std::size_t SHORTLIST = 3;
    // Copying the list copies only the pointers: the sort can't disturb the league order, yet a
    // change to a chosen player reaches the season's own player. The roster below is copied for
    // the same reason.
    auto teams = day.season.ListTeams;
    std::stable_sort(teams.begin(), teams.end(),
                     [](const auto& a, const auto& b) { return a->Popularity() > b->Popularity(); });
    if (teams.empty()) return;
    // The upper value is the last index that may be drawn: 32 teams give 0 to 2, two teams give 0
    // to 1. The empty check above keeps it from becoming -1.
    const auto& team = teams[static_cast<std::size_t>(
        RandomExtension::NextInt(0, static_cast<int>(std::min(SHORTLIST, teams.size())) - 1))];
    auto players = team->ListPlayers;
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    if (players.empty()) return;
    const auto& athlete = players[static_cast<std::size_t>(
        RandomExtension::NextInt(0, static_cast<int>(std::min(SHORTLIST, players.size())) - 1))];
    // The athlete is changed whichever club he plays for; only the letter is limited to the user's
    // club.
    athlete->BecomesXfCoverAthlete();
    if (team->Id == day.userTeamId && day.mail) day.mail->SendXbCoverMessage(*athlete, *team);
}

} // namespace

// The off-season brings no news, and the preseason only the cover athlete. In the regular season
// the order matters: the rankings come before the check for the user's team and mail, and
// everything after that check relies on both.
void FootballSeasonNews::SendNewsMessages(const FootballDay& day) {
    FootballSeason& season = day.season;
    if (season.IsOffseason) return;
    if (season.IsPreseason) {
        if (season.CurrentDay == FootballGameConsts::XF_COVER_DAY) SendXbCoverAthleteMessage(day);
        return;
    }
    const int currentDay = season.CurrentDay;
    const auto playerTeam = season.getTeamById(day.userTeamId);
    if (currentDay >= 1 && currentDay <= LAST_POWER_RANKINGS_DAY) SendPowerRankings(day);
    if (!playerTeam || !day.mail) return;
    if (currentDay == DRAFT_LETTER_DAY && !season.IsFranchisePlayerMode())
        day.mail->SendDraftBeginningMessage(*playerTeam, nullptr);
    // Days count from 0, so this is the last one of the season: day 16 if it has 17.
    if (currentDay == season.DaysInSeason() - 1) {
        day.mail->SendPlayoffsMessage();
        FootballAwarder::VoteForCoachOfTheYear(season, *playerTeam, day.mail);
    }
    // The chance is tested last, so a random number is drawn only on a mood letter day outside
    // franchise player mode.
    if (!season.IsFranchisePlayerMode() && IsMoodLetterDay(currentDay) &&
        RandomExtension::NextDouble() < ANGRY_PLAYER_CHANCE)
        day.mail->SendAngryPlayerMessage(*playerTeam);
    if (currentDay == FootballGameConsts::NICKNAME_DAY) GiveNicknameToAllStars(day);
}

void FootballSeasonNews::GenerateTradeOffers(const FootballDay& day) {
    FootballSeason& season = day.season;
    // Day 0 needs its own test because 0 % n is 0 and would pass as a proposal day.
    if (season.CurrentDay < 1 || season.CurrentDay % TRADE_PROPOSALS_DAYS != 0) return;
    try {
        Logger::Log("Creating new trade offers");
        FootballTrader::Offers kept;
        for (const auto& offer :
             FootballTrader::generateTradeOffersBetweenTeams(season.ListTeams, day.userTeamId, day.analytics)) {
            // An offer addressed to the user's club waits for his answer, or is dropped in
            // franchise player mode. The others are carried out at once, which changes the
            // rosters.
            if (offer->secondTeamId == day.userTeamId) {
                if (!season.IsFranchisePlayerMode()) kept.push_back(offer);
            } else {
                FootballTrader::acceptTrade(*offer);
            }
        }
        // Only a surplus is cut, and to a random size from 1 up to the limit, keeping the offers
        // at the front. A list at the limit or below stays whole.
        if (kept.size() > MAX_TRADE_PROPOSALS_KEPT)
            kept.resize(static_cast<std::size_t>(RandomExtension::NextInt(1, MAX_TRADE_PROPOSALS_KEPT)));
        // Comes after the cut, so the number in the letter matches the offers that are saved.
        if (const auto playerTeam = season.getTeamById(day.userTeamId); playerTeam && !kept.empty())
            SendTradeLetter(day, *playerTeam, kept.size());
        // Saved even when empty, and also when there was no team or mail engine for the letter.
        DataContainer::Instance().saveTradeOffers(kept);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void FootballSeasonNews::ManageAwardsForPlayers(const FootballDay& day) {
    FootballSeason& season = day.season;
    const int currentDay = season.CurrentDay;
    // Awards belong to league play alone, and day 0 has no games behind it to vote on.
    if (season.seasonType != Season::SEASON_TYPE_LEAGUE || season.IsPreseason || currentDay <= 0) return;
    // The casts give null for a missing engine as well as for one of another type. The awarder and
    // the texts therefore receive null and not a wrongly typed engine.
    auto* feed = dynamic_cast<BasePersonaEngine*>(day.feed);
    const FootballAwardEngines texts{day.feed, dynamic_cast<FootballQuilloEngine*>(day.magazine),
                                     dynamic_cast<FootballPostmanEngine*>(day.mail)};
    try {
        if (currentDay <= LAST_POWER_RANKINGS_DAY) {
            // Each day has one of the two votes, never both: days 4, 8 and 12 elect the player of
            // the month, days 1 to 3 and 5 to 7 a player of the week.
            if (currentDay % 4 != 0)
                FootballAwarder::voteForPlayersOfWeek(season, feed, day.userTeamId, day.mail);
            else
                FootballAwarder::voteForPlayerOfMonth(season, feed, day.userTeamId, day.mail);
            if (currentDay == FootballGameConsts::ALL_STAR_DAY) {
                const auto allStars = FootballAwarder::VoteForAllStarPlayers(season);
                FootballAwardTexts::WriteAllStarGame(season, allStars[0], allStars[1], texts);
            }
        }
        if (currentDay == TEAMS_OF_YEAR_DAY) {
            // The flag tells the text which side it praises: true for the offense, false for the
            // defense.
            FootballAwardTexts::WriteTeamOfYear(season, FootballAwarder::VoteForOffenseTeamOfYear(season), true, texts);
            FootballAwardTexts::WriteTeamOfYear(season, FootballAwarder::VoteForDefenseTeamOfYear(season), false,
                                                texts);
        }
        // Without the strings there is no count of named positions to bound the vote, so it is
        // left out.
        if (currentDay == FootballGameConsts::POSITION_YEAR_DAY && day.strings)
            FootballAwardTexts::WritePositionPlayersOfYear(
                season, FootballAwarder::VoteForPositionsOfTheYear(season, NamedPositions(*day.strings)), texts);
        if (currentDay == FootballGameConsts::MVP_ELECTION_DAY) {
            FootballAwarder::VoteForMvpPlayers(season, feed, day.userTeamId, day.mail);
            FootballAwarder::voteForRookieOfYear(season, feed, day.mail);
        }
    } catch (const std::exception& e) {
        // One try covers all of the day's votes, so a failure in an early one also skips those
        // after it, but the caller carries on with the day.
        Logger::LogException(e);
    }
}

} // namespace xb
