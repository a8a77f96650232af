#pragma once
// The rival storyline of a league sport, told in inbox letters. Plot letters
// arrive on given days of given chapters; a rival club is picked after a
// heavy loss and its coach writes; from chapter 6 the storyline rival
// coaches it with a veteran star, grows with each win over the user, taunts
// after his wins and leaks secrets after his losses. The progress lives in
// the profile and the two clubs. A sport gives its content, its two story
// names and the players of its packaged free agents.

#include "text/INeverendingEngine.h"
#include "text/NeverendingData.h"

#include <memory>
#include <string>

namespace xb {

class SportsPlayer;

class RivalStorylineEngine : public INeverendingEngine {
public:
    struct StoryNames {
        // The storyline rival coach, and his veteran star, whose unique id is his name.
        std::string rivalCoach;
        std::string star;
        // Names the sport in errors about its content.
        std::string sport;
    };

    static constexpr const char* REPLACEMENT_COACH_NAME = "Quenby";
    static constexpr int MORVATH_ARRIVAL_DAY = 13;
    static constexpr int MORVATH_CHAPTER = 6;
    static constexpr int MORVATH_SECRETS_COUNT = 7;
    static constexpr double RIVAL_FIRST_MONEY_BONUS = 10.0;
    static constexpr double RIVAL_SECOND_MONEY_BONUS = 20.0;
    static constexpr double LEVEL_UP_MONEY_BONUS = 10.0;
    static constexpr double LEVEL_UP_MONEY_CAP = 300.0;

    RivalStorylineEngine(std::shared_ptr<const NeverendingData> content, StoryNames names);

    // The hub hands every storyline the baseball content; the sport keeps its own.
    void Init(std::shared_ptr<const NeverendingData> data) override;
    void SendBallparkSponsorMessage(SportsTeam&, IPostmanEngine&) override {}
    bool OnSeasonDayPassed(PlayerProfile& player, SportsTeam& team, SportsTeam* rivalTeam, int day,
                           bool isPlayoffs, IPostmanEngine& postmanEngine) override;
    void CreateNewRival(PlayerProfile& player, SportsTeam& team, SportsTeam& rivalTeam,
                        IPostmanEngine& postmanEngine) override;
    void OnSeasonFinished(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam* rivalTeam, bool hasWonCup,
                          IPostmanEngine& postmanEngine) override;
    bool HasStartedMorvathChapter(const PlayerProfile& player) const override;
    void DisableRivalry(PlayerProfile& player, SportsTeam& rivalTeam) override;

    // "COACH", "RIVAL", "TEAM" and "CITY", the names sealed.
    static std::string ReplaceRivalGrammar(const std::string& message, const SportsTeam& team,
                                           const SportsTeam& rivalTeam);
    const NeverendingData& Content() const { return *content_; }

protected:
    // A copy of one of the sport's packaged free agents, the best rated (the
    // first of equals) or one at random; none when there are none.
    virtual std::shared_ptr<SportsPlayer> CopyPackagedFreeAgent(bool isBest) = 0;
    // Later readers of the packaged players load fresh copies.
    virtual void DropPackagedPlayers() = 0;

private:
    void StartMorvathChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                             IPostmanEngine& postmanEngine);
    void OnRivalryGamePlayed(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                             bool isPlayoffs, IPostmanEngine& postmanEngine);
    void SignFreeAgent(SportsTeam& rivalTeam, bool isStar);
    const NeverendingPlotMessage& FirstEntry(const std::vector<NeverendingPlotMessage>& list,
                                             const char* listName) const;

    std::shared_ptr<const NeverendingData> content_;
    StoryNames names_;
};

} // namespace xb
