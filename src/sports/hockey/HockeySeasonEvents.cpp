/*
 * Decides from the season's day number which hockey letters, articles, injuries and votes are due,
 * and passes the work to LeagueNews, HockeyAwarder, HockeyTrader or the mail engine.
 * HockeyLeagueDay calls the news, injury and award methods, while
 * HockeySeason::GenerateTradeOffers asks for trades and accepts those between computer clubs. The
 * class keeps no state of its own: everything comes from the season and from the day's engines, of
 * which mail and profile may be null. Calling a method twice on one day would therefore repeat its
 * letters or rolls.
 */
#include "sports/hockey/HockeySeasonEvents.h"

#include "franchise/LeagueNews.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/TradeOffer.h"
#include "sports/hockey/HockeyAwarder.h"
#include "sports/hockey/HockeyDayEngines.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeyTrader.h"
#include "text/BasePersonaEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace xb {
namespace {

// Day 0 is a multiple of everything, so callers whose range could include it check for day 1 or
// later first.
bool IsMultiple(int day, int every) {
    return day % every == 0;
}

} // namespace

// Nothing is sent in the off-season, and preseason has the cover athlete alone. The remaining
// dates count league days.
void HockeySeasonEvents::SendNewsMessages(HockeySeason& season, const HockeyDayEngines& day, HockeyTeam& playerTeam) {
    if (season.IsOffseason) return;
    const int currentDay = season.CurrentDay;
    if (season.IsPreseason) {
        if (currentDay == COVER_ATHLETE_PRESEASON_DAY) SendXbCoverAthleteMessage(season, day);
        return;
    }
    const bool isInPlayoffs = season.IsInPlayoffs();
    // With a step of 7 and a last day of 78, rankings go out on days 7, 14 and so on up to 77.
    // They stand outside the mail check because the feed and the magazine carry them too.
    if (currentDay >= 1 && currentDay <= LAST_POWER_RANKINGS_DAY && IsMultiple(currentDay, POWER_RANKINGS_EVERY_DAYS))
        LeagueNews::SendPowerRankings(LeagueNews::ByElo(season.ListTeams), playerTeam.Id, day.feed,
                                      day.magazine, day.mail);
    if (day.mail) {
        IPostmanEngine& mail = *day.mail;
        if (currentDay == TRADE_DEADLINE_DAY) mail.SendTradeDeadlineMessages(playerTeam);
        if (currentDay == DRAFT_LETTER_DAY) mail.SendDraftBeginningMessage(playerTeam, nullptr);
        // The loop walks its own copy of the roster, so it would stay valid if the roster changed
        // meanwhile.
        if (currentDay == SOON_RETIRING_DAY)
            for (const auto& player : HockeyTeam::PlayerList(playerTeam.ListPlayers))
                if (player->WillSoonRetireBecauseOfAge()) mail.SendSoonRetiringPlayerMessage(playerTeam, *player);
        // This is the day before the day count reaches DaysInSeason: in a season of 82 days, day
        // 81.
        if (currentDay + 1 == season.DaysInSeason()) {
            mail.SendPlayoffsMessage();
            if (day.profile) HockeyAwarder::VoteForCoachOfTheYear(season, *day.profile, day.mail);
        }
        // Late season starts on day 41, so the expiring contract letters fall on days 42, 49, 56
        // and so on until the playoffs.
        const bool isLateSeason = currentDay >= LATE_SEASON_FIRST_DAY && !isInPlayoffs;
        if (isLateSeason && IsMultiple(currentDay, EXPIRING_CONTRACTS_EVERY_DAYS))
            playerTeam.SendMessagesForExpiringContract(mail);
        // Happy letters can come on days 45, 54, 63 and so on, angry ones on days 8, 16, 24 and
        // 32. The two ranges don't overlap, and each date has a chance of one in ten.
        if (isLateSeason && IsMultiple(currentDay, HAPPY_LETTER_EVERY_DAYS)) {
            if (RandomExtension::NextDouble() < MORALE_LETTER_CHANCE) mail.SendHappyPlayerMessage(playerTeam);
        } else if (currentDay >= 1 && currentDay <= ANGRY_LETTER_LAST_DAY &&
                   IsMultiple(currentDay, ANGRY_LETTER_EVERY_DAYS)) {
            if (RandomExtension::NextDouble() < MORALE_LETTER_CHANCE) mail.SendAngryPlayerMessage(playerTeam);
        }
    }
    if (currentDay == NICKNAME_DAY) GiveNicknameToAllStars(season, day);
}

void HockeySeasonEvents::GiveNicknameToAllStars(HockeySeason& season, const HockeyDayEngines& day) {
    LeagueNews::GiveNicknameToAllStars(season.ListTeams, day.userTeamId, day.feed, day.mail);
}

void HockeySeasonEvents::SendXbCoverAthleteMessage(HockeySeason& season, const HockeyDayEngines& day) {
    LeagueNews::SendXbCoverAthleteMessage(season.ListTeams, day.userTeamId, day.mail);
}

void HockeySeasonEvents::ManageInjuries(HockeySeason& season, const HockeyDayEngines& day) {
    if (!season.AreInjuriesEnabled || season.IsOffseason || season.IsPreseason || season.IsInPlayoffs()) return;
    const int currentDay = season.CurrentDay;
    // In a season of 82 days, injuries can happen from day 8 to day 74. The absolute value also
    // closes the first days past the season's end.
    if (currentDay < INJURY_MARGIN_DAYS || std::abs(season.DaysInSeason() - currentDay) < INJURY_MARGIN_DAYS) return;
    // A roll of 19 still leads to an injury, a roll of 20 ends the step. The empty league is ruled
    // out here because Sample needs an element.
    if (RandomExtension::RollD100() > INJURY_MAX_ROLL || season.ListTeams.empty()) return;
    const auto team = ListExtensions::Sample(season.ListTeams);
    if (team->ListPlayers.empty()) return;
    const auto player = ListExtensions::Sample(team->ListPlayers);
    // A legend never gets hurt; the day's injury is lost.
    if (player->IsLegendary()) return;
    player->GetAnInjury(season.SeasonConfig && season.SeasonConfig->AreHardInjuriesEnabled, 0);
    if (team->Id == day.userTeamId) {
        if (day.mail) day.mail->SendInjuryReport(*team, *player);
    } else {
        // A computer club rearranges its lines around the injured player at once. The user's lines
        // are left as they are, and he gets the report instead.
        team->OrganizePositions(true, false);
    }
    Logger::Log(player->Name + " got an injury for " + std::to_string(player->InjuryDays) + " days");
}

std::vector<std::shared_ptr<TradeOffer>> HockeySeasonEvents::GenerateTradeOffersBetweenTeams(HockeySeason& season,
                                                                                         const HockeyDayEngines& day) {
    return HockeyTrader::GenerateTradeOffersBetweenTeams(season.ListTeams, day.userTeamId);
}

void HockeySeasonEvents::AcceptTrade(HockeySeason& season, const TradeOffer& offer) {
    const auto first = season.getTeamById(offer.proposingTeamId);
    const auto second = season.getTeamById(offer.secondTeamId);
    // If either club is unknown the offer is dropped before any roster is touched.
    if (!first || !second) {
        Logger::Log("Cancelling the trade!");
        return;
    }
    HockeyTrader::AcceptTrade(offer, *first, *second);
}

void HockeySeasonEvents::ManageAwardsForPlayers(HockeySeason& season, const HockeyDayEngines& day) {
    const int currentDay = season.CurrentDay;
    if (season.IsInPlayoffs() || season.IsPreseason || currentDay <= 0) return;
    // A failing vote is logged and ends the day's remaining votes, but the league day itself goes
    // on.
    try {
        auto* feed = dynamic_cast<BasePersonaEngine*>(day.feed);
        // A missing feed is allowed and passed on as null. A feed of another kind throws into the
        // catch below, so that day has no awards.
        if (day.feed && !feed) throw std::logic_error("The hockey awards need a feed of the shared kind");
        if (currentDay <= LAST_WEEKLY_AWARDS_DAY) {
            // The month is tested first because each multiple of 20 is also one of 5: days 20, 40
            // and 60 vote for the month, days 5, 10, 15, 25 and so on for the week.
            if (IsMultiple(currentDay, MONTH_AWARD_EVERY_DAYS))
                HockeyAwarder::VoteForPlayerOfMonth(season, feed, day.mail);
            else if (IsMultiple(currentDay, WEEK_AWARD_EVERY_DAYS))
                HockeyAwarder::VoteForPlayersOfWeek(season, feed, day.userTeamId, day.mail);
            if (currentDay == ALL_STAR_DAY) HockeyAwarder::VoteForAllStarPlayers(season, feed, day.magazine, day.mail);
        }
        if (currentDay == MVP_DAY) HockeyAwarder::VoteForMvpPlayer(season, feed, day.userTeamId, day.mail);
        if (currentDay == SEASON_AWARDS_DAY) {
            HockeyAwarder::VoteForRookieOfYear(season, feed, day.mail);
            HockeyAwarder::VoteForGoalOfYear(season);
            HockeyAwarder::VoteForStatsTitle(season);
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
