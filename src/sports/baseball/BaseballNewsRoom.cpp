/*
 * Turns the day the season has just finished into articles, letters and votes by matching its
 * number against fixed calendar days and intervals. The public entry checks the engines it needs,
 * leaves early outside the regular calendar and then runs the steps in order, each deciding for
 * itself whether the day is its own. College, franchise player and ordinary careers take different
 * branches. An article is usually created first, and the letter that announces it carries the id
 * it returned. Since the steps act on equality with a day, running the same day twice would send
 * its news twice.
 */
#include "sports/baseball/BaseballNewsRoom.h"

#include "careers/ICareerEngines.h"
#include "careers/MyUniversityData.h"
#include "careers/UniversityEngine.h"
#include "franchise/IFranchiseEngines.h"
#include "model/DraftScouts.h"
#include "model/GameConsts.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballAwarder.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/BaseballTeamSeasonRules.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "text/INeverendingEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"
#include "text/PowerRankingFacts.h"

#include <algorithm>

namespace xb {
namespace {

using TeamList = IPostmanEngine::TeamList;
using PlayerList = IPostmanEngine::PlayerList;
using TeamAndPlayerList = IPostmanEngine::TeamAndPlayerList;

// A league player with his team and the key he is ranked by.
struct RankedPlayer {
    std::shared_ptr<BaseballTeam> team;
    std::shared_ptr<BaseballPlayer> player;
    // Higher keys come first in the ranking.
    double key = 0;
};

// Every player of the league older than `minAgeExclusive`, team after team,
// batters before pitchers, each with the key `keyOf` gives him (read once).
template <class KeyOf>
std::vector<RankedPlayer> RankLeaguePlayers(const BaseballSeason& season, int minAgeExclusive, KeyOf keyOf) {
    std::vector<RankedPlayer> ranked;
    const auto add = [&](const std::shared_ptr<BaseballTeam>& team, const auto& players) {
        for (const auto& player : players)
            if (player && player->Age > minAgeExclusive) ranked.push_back({team, player, keyOf(*player)});
    };
    for (const auto& team : season.ListTeams) {
        add(team, team->listBatters);
        add(team, team->listPitchers);
    }
    // The stable sort keeps players with equal keys in the order they were gathered, so ties do
    // not move between runs.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RankedPlayer& a, const RankedPlayer& b) { return a.key > b.key; });
    return ranked;
}

template <class P>
TeamAndPlayerList
ToTeamAndPlayers(const std::vector<Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<P>>>& pairs) {
    // Widens the baseball pointers to the list type the inbox takes; order and length stay as
    // given.
    TeamAndPlayerList list;
    list.reserve(pairs.size());
    for (const auto& [team, player] : pairs)
        list.emplace_back(team, player);
    return list;
}

// The interview of the best prospect names his university, which only the
// career engine knows.
void SendFirstProspectArticle(const GameDayContext& context, const PlayerList& prospects) {
    // Without careers only this interview is dropped; the function returns normally and the day's
    // other news goes on.
    if (!context.careers) {
        Logger::Log("The first prospect's interview skipped: no career engine is attached");
        return;
    }
    const std::string articleId = context.magazine->CreateArticleForDraftFirstProspect(
        context.feed->GetRandomReporter(), prospects, context.careers->GetListUniversities(),
        UniversityEngine::GetInstance().UniversityMetadatas.get());
    context.mail->SendDraftFirstProspectMessage(articleId);
}

} // namespace

void BaseballNewsRoom::SendNewsMessages(const GameDayContext& context) {
    // Checked before the season's phase is looked at, so an incomplete context throws even on a
    // day without news. The private steps rely on this and dereference these engines without
    // testing them again.
    if (!context.profile || !BaseballUserTeamOf(context) || !context.feed || !context.magazine || !context.mail)
        throw std::logic_error(
            "The day's news needs the user's profile and team, the feed, the magazine and the inbox");
    PlayerProfile& playerProfile = *context.profile;
    BaseballSeason& season = BaseballSeasonOf(context);
    IPersonaEngine& personaEngine = *context.feed;
    IQuilloEngine& quilloEngine = *context.magazine;
    IPostmanEngine& postmanEngine = *context.mail;
    INeverendingEngine* neverendingEngine = context.storyline;
    BaseballTeam& coachTeam = *BaseballUserTeamOf(context);
    const int day = season.CurrentDay;
    const bool isCollegeMode = season.IsCollegeMode();
    const bool isFranchisePlayerMode = season.IsFranchisePlayerMode();
    // Letters about contracts, trades and moods go only to a user who is neither in college nor in
    // franchise player mode.
    const bool sendsRosterLetters = !isCollegeMode && !isFranchisePlayerMode;

    // The offseason has no news here, and the preseason has the cover athlete at most. Both return
    // before the day tests below, which would otherwise match preseason day numbers too.
    if (season.IsOffseason) return;
    if (season.IsPreseason) {
        if (day == BaseballGameConsts::XB_COVER_DAY && !isCollegeMode)
            SendXbCoverAthleteMessage(season, postmanEngine, coachTeam);
        return;
    }

    // Falls on days 7, 14 and so on up to 77, the last multiple of 7 within the limit of 78. Day 0
    // is also a multiple of 7, which is why the lower bound is needed.
    if (!isCollegeMode && day >= 1 && day <= LAST_POWER_RANKINGS_DAY && day % POWER_RANKINGS_EVERY_DAYS == 0)
        SendPowerRankings(season, personaEngine, quilloEngine, postmanEngine, coachTeam);

    if (sendsRosterLetters) SendRosterLetters(context, day);

    // Only in the career's first season.
    if (day == BaseballGameConsts::BALLPARK_DAY_HELP && !isFranchisePlayerMode &&
        playerProfile.SeasonsCount == 1 && !isCollegeMode && neverendingEngine)
        neverendingEngine->SendBallparkSponsorMessage(coachTeam, postmanEngine);

    const auto& expiringDays = BaseballGameConsts::LIST_EXPIRING_CONTRACTS_DAY;
    if (std::find(expiringDays.begin(), expiringDays.end(), day) != expiringDays.end() &&
        !season.IsInPlayoffs() && sendsRosterLetters)
        BaseballTeamSeasonRules::SendMessagesForExpiringContract(
            coachTeam,
            [&postmanEngine](const BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& player) {
                postmanEngine.SendContractExpiringMessage(team, *player);
            });

    // True on the day before the season's day count is reached: with 80 days, on day 79. Testing
    // equality rather than a range keeps the letter and the vote to a single day, and both happen
    // in every mode.
    if (season.DaysInSeason() == day + 1) {
        postmanEngine.SendPlayoffsMessage();
        BaseballAwarder::VoteForCoachOfTheYear(context, postmanEngine);
    }

    if (day == GameConsts::ALL_STAR_PREVIEW_DAY && !isCollegeMode) SendAllStarPreview(season, postmanEngine);

    if (sendsRosterLetters) {
        // Angry letters can come on days 8, 16, 24 and 32, happy ones on 45, 54, 63 and later
        // multiples of 9 outside the playoffs. The ranges do not meet, so a day rolls for one mood
        // at most, with a chance of one in ten.
        if (day >= 1 && day <= LAST_ANGRY_PLAYER_DAY && day % ANGRY_PLAYER_EVERY_DAYS == 0) {
            if (RandomExtension::NextDouble() < MOOD_LETTER_CHANCE)
                postmanEngine.SendAngryPlayerMessage(coachTeam);
        } else if (day >= FIRST_HAPPY_PLAYER_DAY && day % HAPPY_PLAYER_EVERY_DAYS == 0 &&
                   !season.IsInPlayoffs()) {
            if (RandomExtension::NextDouble() < MOOD_LETTER_CHANCE)
                postmanEngine.SendHappyPlayerMessage(coachTeam);
        }
    }

    if (!isCollegeMode) SendDraftArticles(context, day);

    // Not tied to a mode, so college leagues get nicknames as well.
    if (day == BaseballGameConsts::NICKNAME_DAY)
        GiveNicknameToAllStars(season, personaEngine, postmanEngine, coachTeam);

    if (isCollegeMode) {
        SendCollegeDraftTexts(context, day);
    } else {
        const auto issue = std::find(MAGAZINE_DAYS.begin(), MAGAZINE_DAYS.end(), day);
        // The issue number is the day's place in the list plus one: day 58 stands at index 2 and
        // gives issue 3. Reordering the list would renumber the issues.
        if (issue != MAGAZINE_DAYS.end())
            quilloEngine.CreateArticleForMagazine(season, personaEngine, postmanEngine,
                                                  static_cast<int>(issue - MAGAZINE_DAYS.begin()) + 1);
        if (day == season.DraftDay() + BaseballAwarder::JEUX_DE_PARIS_DAY_AFTER_DRAFT)
            BaseballAwarder::SendJeuxDeParisMessage(season, postmanEngine);
    }

    if (day == CAREERS_REMINDER_DAY) SendMyUniversityReminder(context);

    // Both bounds are strict: in a season of 80 days, chats can come from day 11 to day 69.
    if (day > MEMORY_CHAT_MARGIN_DAYS && day < season.DaysInSeason() - MEMORY_CHAT_MARGIN_DAYS)
        SendTeamMemberMemoryMessage(context);

    // The nudge is for an ordinary career in its second season, and only while the attached career
    // engine reports no prodigy character.
    if (day == CAREERS_REMINDER_DAY && season.SeasonConfig &&
        season.SeasonConfig->SpecialSelectedGameMode == SeasonConfig::SpecialGameMode::None &&
        playerProfile.SeasonsCount == PRODIGY_NUDGE_SEASON) {
        if (context.careers && !context.careers->HasProdigyCharacter())
            postmanEngine.SendProdigyNudgeMessage(coachTeam);
    }
}

void BaseballNewsRoom::SendPowerRankings(BaseballSeason& season, IPersonaEngine& personaEngine,
                                         IQuilloEngine& quilloEngine, IPostmanEngine& postmanEngine,
                                         const BaseballTeam& coachTeam) {
    // The sort works on this separate list, so the season's own team order is left alone. The
    // league must have at least one team, because the letter's facts are built around the leader.
    TeamList ordered = season.GetListTeams();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->Elo > b->Elo; });
    const std::string articleId = quilloEngine.CreateArticleAboutPowerRankings(
        personaEngine.GetRandomReporter(), ordered, coachTeam.Id);
    // The day's games are over: the table the letter speaks of is the day's last.
    postmanEngine.SendPowerRankingsMessage(
        ordered, articleId, PowerRankingFacts::Of(*ordered.front(), season.GetListTeams(), season.ListTeamsStats));
    // Written last, so the article and the letter are made while the teams still hold their places
    // from the ranking before. Places count from 1.
    for (std::size_t place = 0; place < ordered.size(); ++place)
        ordered[place]->PreviousPowerRanking = static_cast<int>(place) + 1;
}

void BaseballNewsRoom::SendRosterLetters(const GameDayContext& context, int day) {
    IPostmanEngine& postmanEngine = *context.mail;
    BaseballTeam& coachTeam = *BaseballUserTeamOf(context);
    if (day == TRADE_DEADLINE_LETTERS_DAY) postmanEngine.SendTradeDeadlineMessages(coachTeam);
    if (day == BaseballGameConsts::DRAFT_OPENING_DAY) {
        // The leader scout is optional: with no franchise engine or no scouts the letter still
        // goes out, with null in his place.
        const auto draftScouts = context.franchise ? context.franchise->GetDraftScouts() : nullptr;
        postmanEngine.SendDraftBeginningMessage(coachTeam,
                                                draftScouts ? draftScouts->LeaderScout.get() : nullptr);
    }
    if (day == BaseballGameConsts::PLAYER_SOON_RETIRING_DAY) {
        // A generic lambda, because batters and pitchers are held in lists of different types.
        const auto sendFor = [&](const auto& players) {
            for (const auto& player : players)
                if (player && player->WillSoonRetireBecauseOfAge())
                    postmanEngine.SendSoonRetiringPlayerMessage(coachTeam, *player);
        };
        sendFor(coachTeam.listBatters);
        sendFor(coachTeam.listPitchers);
    }
}

void BaseballNewsRoom::SendAllStarPreview(BaseballSeason& season, IPostmanEngine& postmanEngine) {
    // Two separate draws, so the preview may pair the young batters with the regular pitchers or
    // the other way round.
    const bool forYoungBatters = RandomExtension::GetRandomBool();
    const bool forYoungPitchers = RandomExtension::GetRandomBool();
    TeamAndPlayerList batters =
        ToTeamAndPlayers(BaseballStatsEngine::GetAllStarBatters(season, forYoungBatters, false));
    TeamAndPlayerList pitchers =
        ToTeamAndPlayers(BaseballStatsEngine::GetAllStarPitchers(season, forYoungPitchers, false));
    postmanEngine.SendAllStarPreview(batters, pitchers);
}

void BaseballNewsRoom::SendDraftArticles(const GameDayContext& context, int day) {
    const BaseballSeason& season = BaseballSeasonOf(context);
    IPersonaEngine& personaEngine = *context.feed;
    IQuilloEngine& quilloEngine = *context.magazine;
    IPostmanEngine& postmanEngine = *context.mail;
    const BaseballTeam& coachTeam = *BaseballUserTeamOf(context);
    // The projections are sent only when the user's team holds a pick; the prospect interview does
    // not depend on it.
    const bool isProjectionsDay =
        day == BaseballGameConsts::DRAFT_DAY_PROJECTIONS && coachTeam.DraftOrder >= 0;
    if (!isProjectionsDay && day != BaseballGameConsts::DRAFT_DAY_PROSPECT_INTERVIEW) return;
    const auto draftClass = DataContainer::Instance().GetDraftClass<BaseballDraftClass>();
    if (!draftClass) return;
    // Batters come before pitchers, in the draft class's own order; no ranking is done here.
    PlayerList prospects(draftClass->listBatters.begin(), draftClass->listBatters.end());
    prospects.insert(prospects.end(), draftClass->listPitchers.begin(), draftClass->listPitchers.end());
    // Both articles are about prospects; an empty class has none to write about.
    if (prospects.empty()) return;

    if (!isProjectionsDay) {
        SendFirstProspectArticle(context, prospects);
        return;
    }
    const IStringProvider* strings = context.strings;
    if (!strings) {
        Logger::LogWarning("The draft projections need the string provider; none is set");
        return;
    }
    // A team without a pick has a DraftOrder below 0 and is left out of the order.
    TeamList teamsInDraftOrder;
    for (const auto& team : season.ListTeams)
        if (team->DraftOrder >= 0) teamsInDraftOrder.push_back(team);
    std::stable_sort(teamsInDraftOrder.begin(), teamsInDraftOrder.end(),
                     [](const auto& a, const auto& b) { return a->DraftOrder < b->DraftOrder; });
    const std::string articleId = quilloEngine.CreateArticleAboutDraftProjections(
        *strings, personaEngine.GetRandomReporter(), prospects,
        [draftClass](const std::string& playerId) { return draftClass->GetPlayerTitleId(playerId); },
        teamsInDraftOrder);
    postmanEngine.SendDraftProjectionsMessage(articleId);
}

void BaseballNewsRoom::SendCollegeDraftTexts(const GameDayContext& context, int day) {
    const BaseballSeason& season = BaseballSeasonOf(context);
    if (day == COLLEGE_FIRST_PROSPECT_DAY) {
        // College leagues have no draft class to read here, so the prospects are the league's own
        // players, best rating first and cut off at ten.
        const auto ranked =
            RankLeaguePlayers(season, COLLEGE_PROSPECT_OLDER_THAN, [](const BaseballPlayer& player) {
                return static_cast<double>(player.GetPlayerRating());
            });
        PlayerList prospects;
        for (const auto& entry : ranked) {
            if (prospects.size() == COLLEGE_FIRST_PROSPECT_CANDIDATES) break;
            prospects.push_back(entry.player);
        }
        if (!prospects.empty()) SendFirstProspectArticle(context, prospects);
    }
    if (day == BaseballGameConsts::COLLEGE_PRE_DRAFT_DAY) {
        // One draw of luck per player, taken before the sort so the order is consistent.
        const auto ranked =
            RankLeaguePlayers(season, COLLEGE_PROSPECT_OLDER_THAN, [](const BaseballPlayer& player) {
                // Luck moves a rating by up to a tenth either way: an 80 ranks somewhere from 72
                // to 88 and a 75 from 67.5 to 82.5, so the weaker player can come out ahead.
                return player.GetPlayerRating() *
                       RandomExtension::NextDouble(COLLEGE_PRE_DRAFT_MIN_LUCK, COLLEGE_PRE_DRAFT_MAX_LUCK);
            });
        TeamAndPlayerList pairs;
        for (const auto& entry : ranked) {
            if (pairs.size() == COLLEGE_PRE_DRAFT_PLAYERS) break;
            pairs.emplace_back(entry.team, entry.player);
        }
        // Sent even when no player is old enough, with an empty list, whereas the interview above
        // needs at least one prospect.
        context.mail->SendCollegePreDraftMessage(*BaseballUserTeamOf(context), pairs);
    }
}

void BaseballNewsRoom::SendMyUniversityReminder(const GameDayContext& context) {
    ICareerEngines* careers = context.careers;
    const auto myUniversity = careers ? careers->GetMyUniversityData() : nullptr;
    // No reminder for a coach without a university or one whose budget is already decided.
    if (!myUniversity || careers->HasDecidedMyUniversityBudget()) return;
    const auto universities = careers->GetListUniversities();
    const auto university = std::find_if(universities.begin(), universities.end(), [&](const auto& entry) {
        return entry && entry->Id == myUniversity->UniversityId;
    });
    const auto& catalogue = UniversityEngine::GetInstance().UniversityMetadatas;
    const UniversityMetadata* metadata =
        catalogue ? catalogue->GetMetadataById(myUniversity->UniversityId) : nullptr;
    // The letter needs both the university and its metadata, which come from different sources.
    // Both are checked before they are dereferenced, and a missing one costs only this letter.
    if (university == universities.end() || !metadata) {
        Logger::LogWarning("The university reminder skipped: the coach's university is unknown");
        return;
    }
    context.mail->SendMyUniversityReminderMessage(*BaseballUserTeamOf(context), **university, *metadata);
}

} // namespace xb
