#pragma once
// The news a finished day of the baseball league brings besides its results:
// power rankings, draft and magazine articles, the inbox letters of the
// season's calendar, mood letters of the user's players, nicknames for the
// all-stars, a chat that recalls a player's memory, and the coach-of-the-year
// and Jeux de Paris votes. The class keeps no state; the only fields it writes
// are the teams' PreviousPowerRanking, the nicknames it gives and the cover
// athlete's flag and popularity.
//
// Engines of the day that are not attached (the draft scouts, the careers,
// the players' memories) leave their steps out.

#include "sports/baseball/BaseballTeam.h"

#include <array>

namespace xb {

class BaseballSeason;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
struct GameDayContext;

class BaseballNewsRoom {
public:
    static constexpr int POWER_RANKINGS_EVERY_DAYS = 7;
    static constexpr int LAST_POWER_RANKINGS_DAY = 78;
    static constexpr int ANGRY_PLAYER_EVERY_DAYS = 8;
    static constexpr int LAST_ANGRY_PLAYER_DAY = 39;
    static constexpr int HAPPY_PLAYER_EVERY_DAYS = 9;
    static constexpr int FIRST_HAPPY_PLAYER_DAY = 41;
    static constexpr double MOOD_LETTER_CHANCE = 0.1;
    static constexpr int TRADE_DEADLINE_LETTERS_DAY = 43;
    static constexpr int CAREERS_REMINDER_DAY = 10;
    // Memory chats stay this many days clear of both ends of the regular season.
    static constexpr int MEMORY_CHAT_MARGIN_DAYS = 10;
    static constexpr int PRODIGY_NUDGE_SEASON = 2;
    static constexpr int COLLEGE_FIRST_PROSPECT_DAY = 22;
    static constexpr int COLLEGE_PROSPECT_OLDER_THAN = 20;
    static constexpr int COLLEGE_FIRST_PROSPECT_CANDIDATES = 10;
    static constexpr int COLLEGE_PRE_DRAFT_PLAYERS = 30;
    static constexpr double COLLEGE_PRE_DRAFT_MIN_LUCK = 0.9;
    static constexpr double COLLEGE_PRE_DRAFT_MAX_LUCK = 1.1;
    // Magazine issues 1 to 4 by day; the third comes two days before the draft.
    static constexpr std::array<int, 4> MAGAZINE_DAYS{20, 41, 58, 75};
    static constexpr int NICKNAME_MAX_ROLL = 2;
    static constexpr int COVER_ATHLETE_CANDIDATES = 3;
    static constexpr int BIGGEST_FA_SIGNATURES = 10;
    static constexpr double BIGGEST_FA_MIN_MONEY = 8.0;

    // Sends the news of the day that the season's CurrentDay still names,
    // before the day pipeline moves the counter on. The day needs the user's
    // profile and team, the feed, the magazine and the inbox
    // (std::logic_error otherwise); without the storyline the sponsor letter
    // is left out. It runs on the day end's worker, so the nickname pass of
    // day 62 runs inline rather than on a second worker it would wait for. A
    // failing step ends the day's news there and reaches the caller.
    static void SendNewsMessages(const GameDayContext& context);

    // Each all-star without a nickname gets one on a d100 roll of 2 or less;
    // the user hears of those of his team.
    static void GiveNicknameToAllStars(BaseballSeason& season, IPersonaEngine& personaEngine,
                                       IPostmanEngine& postmanEngine, const BaseballTeam& playerTeam);
    // A batter of one of the three most popular teams makes the cover; the
    // user hears of it when the team is his.
    static void SendXbCoverAthleteMessage(BaseballSeason& season, IPostmanEngine& postmanEngine,
                                          const BaseballTeam& playerTeam);
    // The ten richest contracts signed in free agency, above 8.0 each.
    static void SendBiggestFaSignatures(BaseballSeason& season, IPostmanEngine& postmanEngine);
    // A player of the user's team may recall a memory about the game in a
    // chat; nothing without the day's memories engine, inbox or user's team.
    static void SendTeamMemberMemoryMessage(const GameDayContext& context);

private:
    static void SendPowerRankings(BaseballSeason& season, IPersonaEngine& personaEngine,
                                  IQuilloEngine& quilloEngine, IPostmanEngine& postmanEngine,
                                  const BaseballTeam& coachTeam);
    // The private steps below read the engines that SendNewsMessages checked.
    static void SendRosterLetters(const GameDayContext& context, int day);
    static void SendAllStarPreview(BaseballSeason& season, IPostmanEngine& postmanEngine);
    static void SendDraftArticles(const GameDayContext& context, int day);
    static void SendCollegeDraftTexts(const GameDayContext& context, int day);
    static void SendMyUniversityReminder(const GameDayContext& context);
};

} // namespace xb
