#pragma once
// The storyline of a baseball game. Plot letters arrive on given days of given
// chapters; a rival team is picked after a heavy loss and its coach writes;
// from chapter 6 the storyline rival coaches it, grows with each win over the
// user, taunts after his wins and leaks secrets after his losses; in chapter 8
// a second rival challenges the user to a series of ten games.

#include "franchise/RandomEvents.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/IExistingBattersSource.h"
#include "text/INeverendingEngine.h"

#include <memory>
#include <string>
#include <string_view>

namespace xb {

class BaseballSeason;
class BaseballTeam;
class WillEngine;

class BaseballNeverendingEngine : public INeverendingEngine {
public:
    static constexpr const char* DUZEVURIDI_NAME = "Duzevuridi";
    // The fixed story names: the rename dialog reserves the coach's, the trade
    // screen refuses to trade the veteran.
    static constexpr const char* MORVATH_NAME = "Caspar Morvath";
    static constexpr const char* MORVATH_VETERAN_NAME = "Grisholm";
    // The coach who takes over when the user turns the rival off.
    static constexpr const char* REPLACEMENT_COACH_NAME = "Quenby";
    static constexpr int MORVATH_CHAPTER = 6;
    static constexpr int DUZEVURIDI_CHAPTER = 8;
    static constexpr int FINAL_CHAPTER = 9;
    static constexpr int DUZEVURIDI_GAMES = 10;
    static constexpr int MORVATH_SECRETS_COUNT = 7;
    static constexpr double RIVAL_FIRST_MONEY_BONUS = 10.0;
    static constexpr double RIVAL_SECOND_MONEY_BONUS = 20.0;
    static constexpr double LEVEL_UP_MONEY_BONUS = 10.0;
    static constexpr double LEVEL_UP_MONEY_CAP = 300.0;
    static constexpr int RIVALRY_WINS_TO_LEAVE_REIGN = 151;
    static constexpr int CHALLENGE_FIRST_DAY = 11;
    static constexpr int CHALLENGE_LAST_DAY = 75;
    static constexpr const char* FREE_AGENTS_ENTRY = "Free Agents";

    static_assert(std::string_view(MORVATH_NAME).find(SportsTeam::RIVAL_COACH_SURNAME) !=
                      std::string_view::npos,
                  "a coach change keeps a coach who carries the rival's surname");

    explicit BaseballNeverendingEngine(std::shared_ptr<IExistingBattersSource> existingBatters);

    void Init(std::shared_ptr<const NeverendingData> data) override;
    bool OnSeasonDayPassed(PlayerProfile& player, SportsTeam& team, SportsTeam* rivalTeam, int day,
                           bool isPlayoffs, IPostmanEngine& postmanEngine) override;
    void CreateNewRival(PlayerProfile& player, SportsTeam& team, SportsTeam& rivalTeam,
                        IPostmanEngine& postmanEngine) override;
    void OnSeasonFinished(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam* rivalTeam, bool hasWonCup,
                          IPostmanEngine& postmanEngine) override;
    bool HasStartedMorvathChapter(const PlayerProfile& player) const override;
    void DisableRivalry(PlayerProfile& player, SportsTeam& rivalTeam) override;

    // Whether the season hub may offer the challenge event today: chapter 8,
    // accepted, fewer than ten challenge games, and a day from 11 to 75.
    bool CanOfferDuzevuridiChallenge(const PlayerProfile& playerProfile, int currentDay) const;
    // The day's invitation to the next challenge game, drawn from the
    // storyline's own events; null for none.
    RandomEvent* GetRandomEvent(const PlayerProfile& playerProfile, BaseballSeason& season,
                                const BaseballTeam& coachTeam, WillEngine& willEngine);
    // The second rival's first words, naming the user's coach, team and best player.
    std::string GetDuzevuridiFirstDialog(const SportsTeam& coachTeam) const;
    void OnDuzevuridiGameEnded(PlayerProfile& player, SportsTeam& coachTeam, bool hasWon,
                               IPostmanEngine& postmanEngine);
    bool HasStartedDuzevuridiChapter(const PlayerProfile& playerProfile) const;
    bool HasLostDuzevuridiChapter(const PlayerProfile& playerProfile) const;
    bool HasFinishedDuzevuridiChapter(const PlayerProfile& playerProfile) const;
    void RetryDuzevuridiChapter(PlayerProfile& player);

private:
    const NeverendingData& Content() const;
    bool SendPlotMessages(PlayerProfile& player, const SportsTeam& team, int day,
                          IPostmanEngine& postmanEngine);
    void SendRivalMessageForDay(PlayerProfile& player, const SportsTeam& team, const SportsTeam& rivalTeam,
                                int day, IPostmanEngine& postmanEngine);
    void StartMorvathChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                             IPostmanEngine& postmanEngine);
    void OnRivalryGamePlayed(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                             bool isPlayoffs, IPostmanEngine& postmanEngine);
    void OnSeasonFinishedForMorvath(int chapter, PlayerProfile& player, SportsTeam& coachTeam,
                                    SportsTeam& rivalTeam, IPostmanEngine& postmanEngine);
    void StartDuzevuridiChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                IPostmanEngine& postmanEngine);
    // A batter of the packaged free agents joins the rival team; the cache is
    // dropped after, so the object now on the team is never handed out again.
    void SignFreeAgent(SportsTeam& rivalTeam, bool isVeteran);
    static std::string ReplaceRivalGrammar(const std::string& message, const SportsTeam& team,
                                           const SportsTeam& rivalTeam);

    std::shared_ptr<IExistingBattersSource> existingBatters_;
    std::shared_ptr<const NeverendingData> neverendingData;
    // A copy of the content's challenge events: a drawn event carries its
    // showing (player, tokens) until it is answered.
    RandomEvents challengeEvents_;
};

} // namespace xb
