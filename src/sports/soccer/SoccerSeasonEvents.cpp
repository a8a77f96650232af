/*
 * Decides by the season's current day which letters, articles, injuries, transfers and awards a
 * soccer day brings. Each method takes the season and the day's engines, checks the phase or the
 * date where it matters, and hands the work to the news, trading and awarding helpers. The methods
 * keep no state of their own: what they change lies in the season, its clubs and its players. The
 * league day sends the news first, then rolls the injury, and holds the awards in a later step.
 * Errors in the awards are logged and end there, while the others let theirs reach the caller.
 */
#include "sports/soccer/SoccerSeasonEvents.h"

#include "franchise/LeagueNews.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/TradeOffer.h"
#include "sports/soccer/SoccerAwarder.h"
#include "sports/soccer/SoccerDayEngines.h"
#include "sports/soccer/SoccerGameConsts.h"
#include "sports/soccer/SoccerPersonaEngine.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerTrader.h"
#include "text/BasePersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace xb {
namespace {

// Day 0 is a multiple of everything, so callers whose range could include it also ask for a day of
// at least 1.
bool IsMultiple(int day, int every) {
    return day % every == 0;
}

void SendPowerRankings(SoccerSeason& season, const SoccerDayEngines& day, const SoccerTeam& playerTeam) {
    const auto sorted = LeagueNews::ByElo(season.ListTeams);
    LeagueNews::SendPowerRankings(sorted, playerTeam.Id, day.feed, day.magazine, day.mail);
    // Places are stored after the rankings go out, so PreviousPowerRanking still holds the place
    // from the previous issue while they are written. The first club gets 1.
    for (std::size_t place = 0; place < sorted.size(); ++place)
        sorted[place]->PreviousPowerRanking = static_cast<int>(place) + 1;
}

} // namespace

void SoccerSeasonEvents::SendNewsMessages(SoccerSeason& season, const SoccerDayEngines& day,
                                          SoccerTeam& playerTeam) {
    if (season.IsOffseason) return;
    const int currentDay = season.CurrentDay;
    if (season.IsPreseason) {
        // The cover athlete is the only news of the preseason; the return below keeps the league's
        // dates from matching preseason days.
        if (currentDay == COVER_ATHLETE_PRESEASON_DAY)
            LeagueNews::SendXbCoverAthleteMessage(season.ListTeams, day.userTeamId, day.mail);
        return;
    }
    // With an interval of 7 and a last day of 37, rankings appear on days 7, 14, 21, 28 and 35.
    if (currentDay >= 1 && currentDay <= LAST_POWER_RANKINGS_DAY &&
        IsMultiple(currentDay, POWER_RANKINGS_EVERY_DAYS))
        SendPowerRankings(season, day, playerTeam);
    IPostmanEngine* mail = day.mail;
    if (mail && (currentDay == FIRST_TRADE_DEADLINE_DAY || currentDay == SECOND_TRADE_DEADLINE_DAY))
        mail->SendTradeDeadlineMessages(playerTeam);
    if (mail && currentDay == SOON_RETIRING_DAY)
        for (const auto& player : SoccerTeam::PlayerList(playerTeam.ListPlayers))
            if (player->WillSoonRetireBecauseOfAge())
                mail->SendSoonRetiringPlayerMessage(playerTeam, *player);
    // The day before the league season's length is reached, day 39 of 40. The coach's award needs
    // the user's profile, the playoffs letter does not.
    if (mail && currentDay + 1 == season.DaysInSeason()) {
        mail->SendPlayoffsMessage();
        if (day.profile) SoccerAwarder::VoteForCoachOfTheYear(season, *day.profile, mail);
    }
    // What follows is a coach's business, contracts, morale and nicknames, so a franchise player's
    // career ends here.
    if (season.IsFranchisePlayerMode()) return;
    const bool isLateSeason = currentDay >= LATE_SEASON_FIRST_DAY && !season.IsInPlayoffs();
    if (mail && isLateSeason && IsMultiple(currentDay, EXPIRING_CONTRACTS_EVERY_DAYS))
        playerTeam.SendMessagesForExpiringContract(*mail);
    // The two morale letters never share a day: happy ones can come on days 27 and 36, angry ones
    // on days 8 and 16. On such a day the letter still needs a draw below 0.1, about one time in
    // ten.
    if (mail && isLateSeason && IsMultiple(currentDay, HAPPY_LETTER_EVERY_DAYS)) {
        if (RandomExtension::NextDouble() < MORALE_LETTER_CHANCE) mail->SendHappyPlayerMessage(playerTeam);
    } else if (mail && currentDay >= 1 && currentDay <= ANGRY_LETTER_LAST_DAY &&
               IsMultiple(currentDay, ANGRY_LETTER_EVERY_DAYS)) {
        if (RandomExtension::NextDouble() < MORALE_LETTER_CHANCE) mail->SendAngryPlayerMessage(playerTeam);
    }
    if (currentDay == SoccerGameConsts::NICKNAME_DAY)
        LeagueNews::GiveNicknameToAllStars(season.ListTeams, day.userTeamId, day.feed, mail);
}

// Injures at most one player in the whole league a day: one roll decides whether it happens, then
// a club and a player are drawn.
void SoccerSeasonEvents::ManageInjuries(SoccerSeason& season, const SoccerDayEngines& day) {
    const auto* config = dynamic_cast<const SoccerSeasonConfig*>(season.SeasonConfig.get());
    // Reached for missing options as well as for another sport's, and before the phase is checked,
    // so it throws in the preseason and playoffs too.
    if (!config) throw std::logic_error("The injuries need the options of a soccer save");
    if (!config->AreInjuriesEnabled || season.IsOffseason || season.IsPreseason || season.IsInPlayoffs())
        return;
    const int currentDay = season.CurrentDay;
    // With 40 days and a margin of 5, injuries can happen from day 5 to day 35; on day 36 only 4
    // days are left and the method returns.
    if (currentDay < INJURY_MARGIN_DAYS || std::abs(season.DaysInSeason() - currentDay) < INJURY_MARGIN_DAYS)
        return;
    if (RandomExtension::RollD100() >= SoccerGameConsts::PROBABILITY_OF_INJURY || season.ListTeams.empty())
        return;
    const auto team = ListExtensions::Sample(season.ListTeams);
    if (team->ListPlayers.empty()) return;
    const auto player = ListExtensions::Sample(team->ListPlayers);
    // A legend never gets hurt, and a hurt player is not hurt again: the day's injury is lost.
    if (player->IsLegendary() || player->IsInjured()) return;
    int length = RandomExtension::NextInt(1, INJURY_MAX_DAYS);
    // Doubling comes before the veteran's extra days, which are therefore not doubled: 12 days
    // become 24, and 4 extra make 28.
    if (config->AreHardInjuriesEnabled) length *= 2;
    if (player->Age > INJURY_VETERAN_AGE) length += RandomExtension::NextInt(1, INJURY_VETERAN_EXTRA_DAYS);
    player->GetAnInjury(config->AreHardInjuriesEnabled, length);
    // A club run by the computer rearranges its lineup around the hurt player at once. A coaching
    // user gets a report instead and keeps the lineup as it was.
    if (team->Id != day.userTeamId || config->IsMyFranchisePlayerMode)
        team->OrganizePositions();
    else if (day.mail)
        day.mail->SendInjuryReport(*team, *player);
    Logger::Log(player->Name + " got an injury for " + std::to_string(player->InjuryDays) + " days");
}

std::vector<std::shared_ptr<TradeOffer>>
SoccerSeasonEvents::GenerateTradeOffersBetweenTeams(SoccerSeason& season, const SoccerDayEngines& day) {
    return SoccerTrader::GenerateTradeOffersBetweenTeams(season.ListTeams, day.userTeamId);
}

// Carries out a transfer in which the first club buys from the second. If either club cannot be
// found nothing is changed.
void SoccerSeasonEvents::AcceptTrade(SoccerSeason& season, const SoccerDayEngines& day,
                                     const TradeOffer& offer) {
    const auto first = season.getTeamById(offer.proposingTeamId);
    const auto second = season.getTeamById(offer.secondTeamId);
    if (!first || !second) {
        Logger::Log("Cancelling the trade!");
        return;
    }
    // The names are taken before the sale moves the players to the buyer.
    std::vector<std::string> soldNames;
    for (const auto& player : second->ListPlayers)
        if (std::find(offer.listWantedPlayersId.begin(), offer.listWantedPlayersId.end(), player->Id) !=
            offer.listWantedPlayersId.end())
            soldNames.push_back(player->Name);
    // A trade the trader turns down leaves no post in the feed.
    if (!SoccerTrader::AcceptTrade(offer, *first, *second)) return;
    if (auto* feed = dynamic_cast<SoccerPersonaEngine*>(day.feed))
        feed->AddSoccerTradeMessage(*second, *first, soldNames, offer.TransferMoney);
}

// Holds the votes due on this league day. The catch keeps a failed vote from failing the whole
// day, but the votes after it on the same day are not held.
void SoccerSeasonEvents::ManageAwardsForPlayers(SoccerSeason& season, const SoccerDayEngines& day) {
    try {
        const int currentDay = season.CurrentDay;
        if (season.IsInPlayoffs() || season.IsPreseason || currentDay < 1) return;
        auto* feed = dynamic_cast<BasePersonaEngine*>(day.feed);
        // A missing feed is fine and the votes run without posts; a feed of the wrong kind ends
        // the day's awards through the catch below.
        if (day.feed && !feed) throw std::logic_error("The soccer awards need a feed of the shared kind");
        if (currentDay <= LAST_WEEKLY_AWARDS_DAY) {
            // The month goes before the week: day 20 is a multiple of both 10 and 4 and brings
            // only the monthly award.
            if (IsMultiple(currentDay, MONTH_AWARD_EVERY_DAYS))
                SoccerAwarder::VoteForPlayerOfMonth(season, feed, day.mail);
            else if (IsMultiple(currentDay, WEEK_AWARD_EVERY_DAYS))
                SoccerAwarder::VoteForPlayersOfWeek(season, feed, day.userTeamId, day.mail);
            if (currentDay == SoccerGameConsts::ALL_STAR_DAY)
                SoccerAwarder::VoteForAllStarPlayers(day.strings, season, feed, day.magazine, day.mail);
        }
        if (currentDay == SoccerGameConsts::MVP_ELECTION_DAY)
            SoccerAwarder::VoteForMvpPlayer(season, feed, day.userTeamId, day.mail);
        if (currentDay == SoccerGameConsts::ROTY_ELECTION_DAY) {
            SoccerAwarder::VoteForRookieOfYear(season, feed, day.mail);
            SoccerAwarder::VoteForGoalOfYear(season, day.mail);
        }
        if (currentDay == SoccerGameConsts::POSITION_PLAYERS_YEAR_ELECTION_DAY)
            SoccerAwarder::VoteForPositionPlayersOfTheYear(season, day.strings, feed, day.mail, day.magazine);
        if (currentDay == FIRST_WORLD_RANKING_DAY || currentDay == SECOND_WORLD_RANKING_DAY)
            SoccerAwarder::SendBestPlayersWorldRanking(season, day.mail);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
