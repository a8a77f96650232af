#pragma once
// The storyline of a football career, told in inbox letters. Plot letters
// arrive on given days of given chapters; a rival club is picked after a heavy
// loss and its coach writes; from chapter 6 the storyline rival coaches it
// with a veteran star, grows with each win over the user, taunts after his
// wins and leaks secrets after his losses. The progress lives in the profile
// and the two clubs.

#include "model/SportsTeam.h"
#include "text/INeverendingEngine.h"
#include "text/NeverendingData.h"

#include <memory>
#include <string>
#include <string_view>

namespace xb {

class FootballTeam;

class FootballNeverendingEngine : public INeverendingEngine {
public:
    static constexpr const char* RESOURCE_PATH = "Data/football/neverending";
    // The fixed story names: the storyline rival and his veteran star, whose
    // unique id is his name.
    static constexpr const char* MORVATH_NAME = "Lucan Morvath";
    static constexpr const char* MORVATH_STAR_NAME = "Ansel Brightwater";
    static constexpr const char* REPLACEMENT_COACH_NAME = "Quenby";
    static constexpr const char* FREE_AGENTS_ENTRY = "Free Agents";
    static constexpr int MORVATH_ARRIVAL_DAY = 13;
    static constexpr int MORVATH_CHAPTER = 6;
    static constexpr int MORVATH_SECRETS_COUNT = 7;
    static constexpr double RIVAL_FIRST_MONEY_BONUS = 10.0;
    static constexpr double RIVAL_SECOND_MONEY_BONUS = 20.0;
    static constexpr double LEVEL_UP_MONEY_BONUS = 10.0;
    static constexpr double LEVEL_UP_MONEY_CAP = 300.0;

    static_assert(std::string_view(MORVATH_NAME).find(SportsTeam::RIVAL_COACH_SURNAME) != std::string_view::npos,
                  "a coach change keeps a coach who carries the rival's surname");

    // Football's own content, read from its folder once.
    FootballNeverendingEngine();
    explicit FootballNeverendingEngine(std::shared_ptr<const NeverendingData> content);

    // The hub hands every storyline the baseball content; football keeps its own.
    void Init(std::shared_ptr<const NeverendingData> data) override;
    bool OnSeasonDayPassed(PlayerProfile& player, SportsTeam& team, SportsTeam* rivalTeam, int day, bool isPlayoffs,
                           IPostmanEngine& postmanEngine) override;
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

private:
    void StartMorvathChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                             IPostmanEngine& postmanEngine);
    void OnRivalryGamePlayed(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam, bool isPlayoffs,
                             IPostmanEngine& postmanEngine);
    // A player of the packaged free agents joins the rival: the best as the
    // veteran star, else one at random.
    static void SignFreeAgent(SportsTeam& rivalTeam, bool isStar);

    std::shared_ptr<const NeverendingData> content_;
};

} // namespace xb
