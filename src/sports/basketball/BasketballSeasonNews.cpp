// The basketball day's news on its fixed calendar, the stars' nicknames, the
// cover athlete, and the weekly trade proposals.
#include "franchise/IFranchiseEngines.h"
#include "model/DraftScouts.h"
#include "model/IStringProvider.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/TradeOffer.h"
#include "sports/basketball/BasketGameConsts.h"
#include "sports/basketball/BasketballAwarder.h"
#include "sports/basketball/BasketballDayEngines.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/basketball/BasketballTrader.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "text/BasePostmanEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <algorithm>

namespace xb {
namespace {

// Day 0 is a multiple of every period, so callers that must not act on it also test for day 1 or
// later. The period must not be zero.
bool IsMultiple(int day, int every) {
    return day % every == 0;
}

// Nothing is sent unless the feed, the magazine and the mail are all there, because the reporter
// signs the article and the letter carries the article's id.
void SendPowerRankings(BasketballSeason& season, const BasketballDayEngines& day,
                       const BasketballTeam& playerTeam) {
    if (!day.feed || !day.magazine || !day.mail) return;
    // The sort works on a copy, so the order of ListTeams stays as it was; teams with equal Elo
    // keep their league order.
    IQuilloEngine::TeamList teams(season.ListTeams.begin(), season.ListTeams.end());
    std::stable_sort(teams.begin(), teams.end(),
                     [](const auto& a, const auto& b) { return a->Elo > b->Elo; });
    const auto articleId =
        day.magazine->CreateArticleAboutPowerRankings(day.feed->GetRandomReporter(), teams, playerTeam.Id);
    day.mail->SendPowerRankingsMessage(teams, articleId);
}

// Gives null when there is no franchise engine, no scouts or no leader among them, and the draft
// letter is then sent with that null.
const Scout* LeaderScout() {
    const auto franchise = ControllerEngines::Get().franchise;
    const auto scouts = franchise ? franchise->GetDraftScouts() : nullptr;
    return scouts ? scouts->LeaderScout.get() : nullptr;
}

// The three best of `list` by `key`, ties in list order, and one of them at random.
template <class T, class Key> std::shared_ptr<T> OneOfTheBest(std::vector<std::shared_ptr<T>> list, Key key) {
    if (list.empty()) return nullptr;
    std::stable_sort(list.begin(), list.end(),
                     [&key](const auto& a, const auto& b) { return key(*a) > key(*b); });
    // The minimum matters for short lists: resizing two entries to a shortlist of three would add
    // a null pointer that the draw could pick.
    list.resize(std::min(list.size(), BasketballSeason::COVER_SHORTLIST));
    return ListExtensions::Sample(list);
}

} // namespace

// The off-season sends nothing and the preseason only has its cover day; the rest of the calendar
// belongs to the regular days. Several letters can go out on the same day, since most of the tests
// are independent of each other.
void BasketballSeason::SendNewsMessages(const BasketballDayEngines& day, BasketballTeam& playerTeam) {
    if (IsOffseason) return;
    const int today = CurrentDay;
    if (IsPreseason) {
        if (today == BasketGameConsts::XBK_COVER_DAY) sendXbCoverAthleteMessage(day.mail, playerTeam);
        return;
    }
    // Stands before the mail test because SendPowerRankings checks its own engines.
    if (today >= 1 && today <= LAST_POWER_RANKINGS_DAY && IsMultiple(today, NEWS_WEEK_DAYS))
        SendPowerRankings(*this, day, playerTeam);
    if (!day.mail) return;
    IPostmanEngine& mail = *day.mail;
    if (today >= 1) {
        if (today == TRADE_DEADLINE_LETTER_DAY) mail.SendTradeDeadlineMessages(playerTeam);
        if (today == BasketGameConsts::DRAFT_OPENING_DAY)
            mail.SendDraftBeginningMessage(playerTeam, LeaderScout());
        // The loop walks a copy of the roster, so a change to the team's list while letters are
        // being sent cannot invalidate the iteration.
        if (today == BasketGameConsts::PLAYER_SOON_RETIRING_DAY)
            for (const auto& player : BasketballTeam::Players(playerTeam.ListPlayers))
                if (player->WillSoonRetireBecauseOfAge())
                    mail.SendSoonRetiringPlayerMessage(playerTeam, *player);
    }
    // With 82 days in the season this falls on day 81. The vote for the coach is held on the same
    // day as the playoffs letter.
    if (today == DaysInSeason() - 1) {
        mail.SendPlayoffsMessage();
        BasketballAwarder::voteForCoachOfTheYear(*this, playerTeam, day.mail);
    }
    const bool isLateSeason = today >= LATE_SEASON_FIRST_DAY && !IsInPlayoffs();
    if (isLateSeason && IsMultiple(today, NEWS_WEEK_DAYS)) playerTeam.SendMessagesForExpiringContract(mail);
    // The happy letter takes precedence: once its day has come in the late season, a failed roll
    // does not fall through to the angry letter. A late day that is not a happy day still reaches
    // the angry test, which has its own last day.
    if (isLateSeason && IsMultiple(today, HAPPY_LETTER_EVERY_DAYS)) {
        if (RandomExtension::NextDouble() < MOOD_LETTER_CHANCE) mail.SendHappyPlayerMessage(playerTeam);
    } else if (today >= 1 && today <= ANGRY_LETTER_LAST_DAY && IsMultiple(today, ANGRY_LETTER_EVERY_DAYS)) {
        if (RandomExtension::NextDouble() < MOOD_LETTER_CHANCE) mail.SendAngryPlayerMessage(playerTeam);
    }
    if (today == NICKNAME_DAY) GiveNicknameToAllStars(day.feed, day.mail, playerTeam);
}

// Players are chosen first and named in a second pass over that choice. A nickname already held is
// never replaced, and the dice are rolled only for all-stars without one, as the earlier
// conditions cut the test short.
void BasketballSeason::GiveNicknameToAllStars(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                              const BasketballTeam& playerTeam) {
    if (!personaEngine) return;
    for (const auto& team : ListTeams) {
        BasketballTeam::Players chosen;
        for (const auto& player : team->ListPlayers)
            if (player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR && player->Nickname.empty() &&
                RandomExtension::RollD100() < NICKNAME_ROLL_BELOW)
                chosen.push_back(player);
        for (const auto& player : chosen) {
            const auto nickname = personaEngine->GetNicknameForPlayer(*player);
            // Without a proposal the player stays nameless and can be chosen again by a later
            // call.
            if (!nickname) continue;
            player->Nickname = nickname->first.name;
            // Nicknames are given throughout the league, but only those in the user's team cause a
            // letter.
            if (team->Id == playerTeam.Id && postmanEngine)
                postmanEngine->SendNicknameMessage(*player, *nickname);
            Logger::Log(player->Name + " gets a nickname!");
        }
    }
}

// Draws twice: a team from the most popular ones, then an athlete from the best rated of that
// team. A top player of a less popular team therefore cannot be chosen. An empty league or an
// empty roster leaves the cover without an athlete.
void BasketballSeason::sendXbCoverAthleteMessage(IPostmanEngine* postmanEngine,
                                                 const BasketballTeam& playerTeam) {
    const auto team = OneOfTheBest(ListTeams, [](const BasketballTeam& club) { return club.Popularity(); });
    const auto athlete =
        team ? OneOfTheBest(team->ListPlayers,
                            [](const BasketballPlayer& player) { return player.GetPlayerRating(); })
             : nullptr;
    if (!athlete) return;
    athlete->BecomesXbCoverAthlete();
    // The athlete has already been changed by now, so a missing mail engine costs only the letter.
    if (team->Id == playerTeam.Id && postmanEngine) postmanEngine->SendXbCoverMessage(*athlete, *team);
}

// Runs once a week during the regular days. Offers addressed to the user's team are stored for an
// answer, while those addressed to other teams are carried out at once.
void BasketballSeason::GenerateTradeOffers(const BasketballDayEngines& day) {
    if (CurrentDay < 1 || !IsMultiple(CurrentDay, NEWS_WEEK_DAYS) || IsOffseason || IsPreseason) return;
    try {
        Logger::Log("Creating new trade offers");
        std::vector<std::shared_ptr<TradeOffer>> kept;
        for (const auto& offer :
             BasketballTrader::generateTradeOffersBetweenTeams(ListTeams, day.userTeamId, day.analytics)) {
            if (offer->secondTeamId == day.userTeamId) {
                kept.push_back(offer);
                continue;
            }
            const auto first = getTeamById(offer->proposingTeamId);
            const auto second = getTeamById(offer->secondTeamId);
            // An offer is dropped when either of its teams cannot be found in the league.
            if (first && second) BasketballTrader::AcceptTrade(*offer, *first, *second);
        }
        // Up to the cap all offers stay. Above it the list is cut from its end to a random length
        // between 1 and the cap, so the earliest offers survive.
        if (kept.size() > MAX_KEPT_TRADE_OFFERS)
            kept.resize(static_cast<std::size_t>(
                RandomExtension::NextInt(1, static_cast<int>(MAX_KEPT_TRADE_OFFERS))));
        const auto userTeam = getTeamById(day.userTeamId);
        // These conditions govern the letter only; its text depends on the count left after the
        // cut.
        if (!kept.empty() && IsAcceptingTradeNotifications && day.mail && day.strings && userTeam) {
            const std::string body = kept.size() == 1 ? day.strings->GetString("trade_one_offer")
                                                      : day.strings->GetString("trade_several_offers",
                                                                               std::to_string(kept.size()));
            day.mail->SendGenericMessage(day.strings->GetString("trade_inbox_sender", userTeam->City),
                                         day.strings->GetString("trade_offers"), body,
                                         BasePostmanEngine::TRADES_TAG, false);
        }
        // Saved without regard to the letter, and also when the list is empty.
        DataContainer::Instance().saveTradeOffers(kept);
    } catch (const std::exception& e) {
        // The error stops here, so a failure in the trades does not break off the caller's day.
        Logger::LogException(e);
    }
}

} // namespace xb
