#pragma once
// What the tests of a day's games share: an inbox that records the league's
// letters instead of writing them, a generated league over the temporary store
// with its regular-season calendar, and players of a chosen rating.

#include "baseball/SeasonFixtures.h"
#include "sports/baseball/BaseballPostmanEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace xb::test {

class LeagueLettersPostman : public BaseballPostmanEngine {
public:
    struct Letter {
        std::string sender;
        std::string subject;
        std::string message;
        bool isNews = false;
    };

    explicit LeagueLettersPostman(std::shared_ptr<IDataSaver> saver)
        : BaseballPostmanEngine(std::move(saver), std::make_shared<BaseProceduralTextEngine>()) {}

    void Init() override {}
    void AddCupMvpMessage(const SportsTeam&, const SportsPlayer& player) override {
        cupMvps.push_back(player.Id);
    }
    void SendInjuryReport(const SportsTeam&, const SportsPlayer& player) override {
        injuryReports.push_back(player.Id);
    }
    void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::optional<std::string>&, bool isNews) override {
        letters.push_back({sender, subject, message, isNews});
    }
    void SendHofMessage(const SportsTeam& team, const SportsPlayer& player) override {
        hallOfFameLetters.push_back(player.Id);
        BaseballPostmanEngine::SendHofMessage(team, player);
    }

    std::vector<std::string> cupMvps;
    std::vector<std::string> injuryReports;
    // The players whose hall-of-fame letter was sent.
    std::vector<std::string> hallOfFameLetters;
    std::vector<Letter> letters;
};

class DayLeagueTest : public SeasonStoreTest {
protected:
    // `teams` generated teams (the user's first) with a regular season of
    // `days` days drawn in pairs, on day 0.
    std::shared_ptr<BaseballSeason> MakeGeneratedLeague(int teams, int days = BaseballSeason::DAYS_IN_SEASON);

    std::shared_ptr<LeagueLettersPostman> postman = std::make_shared<LeagueLettersPostman>(saver);
};

// Career figures that give exactly that rating (up to 99 for a batter, from
// 26 to 99 for a pitcher).
void SetRating(BaseballBatter& batter, int rating);
void SetRating(BaseballPitcher& pitcher, int rating);

} // namespace xb::test
