/*
 * Gives season tests a base class that takes a seed, points the process-wide state hub at its own
 * saver and text engines, and has the sport registry build a league. Tests then reach clubs and
 * their records by index, set the standings directly, or book a result with StandIn followed by
 * Apply, without playing a game. Letters sent through the hub's text engines end up as short names
 * in the inbox, where their order and number can be checked. As the hub and the soccer container
 * are shared by the whole process, two of these fixtures must not be alive at once.
 */
#pragma once
// A generated soccer league in a fresh save slot for the season's tests: the
// state hub writes through a temporary folder, reads the packaged assets, and
// its inbox notes the letters the season sends. Everything is put back after.

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerDayEngines.h"
#include "sports/soccer/SoccerGame.h"
#include "sports/soccer/SoccerGameScore.h"
#include "sports/soccer/SoccerSeason.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/FixedTextEngines.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb::test {

// Notes the names of the market's and the season end's letters.
class SoccerSeasonInbox : public BaseballPostmanEngine {
public:
    SoccerSeasonInbox() : BaseballPostmanEngine(nullptr, nullptr) {}
    void Init() override {}
    void SendTutorialMessage(const SportsTeam&, const std::vector<std::string>&) override {}
    void SendContractOfferAcceptation(const SportsPlayer&, const std::string&, const SportsTeam&,
                                      const SportsContract&) override {
        letters.emplace_back("acceptation");
    }
    void SendContractOfferRefusal(const SportsPlayer&, const std::string&, const SportsTeam&, const SportsContract&,
                                  const SportsContract*, const SportsTeam*, bool) override {
        letters.emplace_back("refusal");
    }
    void SendFolwenAwardMessage(const SportsTeam&) override { letters.emplace_back("repeat title"); }
    // The number of players is part of the note, so three players give "new free agents 3" and a
    // test can check the size with the name.
    void SendNewFreeAgentsMessage(const SportsTeam&, const PlayerList& players) override {
        letters.push_back("new free agents " + std::to_string(players.size()));
    }
    void SendFreeAgencyOpeningMessage(const PlayerList& players) override {
        letters.push_back("free agency " + std::to_string(players.size()));
    }
    std::vector<std::string> letters;
};

class SoccerLeagueSlot : public ::testing::Test {
protected:
    explicit SoccerLeagueSlot(std::uint64_t seed, bool isWomenLeague = false)
        : saver(std::make_shared<DataSaver>(folder.Path(), std::make_shared<WorkerPool>(2))),
          previousSaver(hub.DataSaver), previousEngines(hub.TextEngineFactory) {
        saver->Init();
        // The game id is drawn before the seed is set, so the league's own draws start at the
        // seed.
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        hub.DataSaver = saver;
        Resources::SetRoot(AssetsDir());
        RandomExtension::Seed(seed);
        hub.Type = GameType::Soccer;
        engines->postman = inbox;
        hub.TextEngineFactory = engines;
        SoccerDataContainer::Instance()->LoadPackagedAssets();
        auto user = std::make_shared<SoccerTeam>("Port Amberly", "Rovers", "#1B2A4A");
        auto config = std::make_shared<SoccerSeasonConfig>();
        config->IsWomenLeague = isWomenLeague;
        const auto sport = *SportRegistry::Instance().Find(GameType::Soccer);
        season = std::dynamic_pointer_cast<SoccerSeason>(sport.createLeague({user, config}));
        // The day's engines must name the same club that was given to createLeague as the user's.
        day.userTeamId = user->Id;
    }
    // Writes finish first, while the folder still exists. The earlier saver goes back last, so the
    // resets run with this slot's saver attached.
    ~SoccerLeagueSlot() override {
        saver->WaitForPendingSaves();
        hub.TextEngineFactory = previousEngines;
        hub.Type = GameType::Baseball;
        hub.RestartGame();
        SoccerDataContainer::Instance()->RestartGame();
        hub.DataSaver = previousSaver;
    }

    SoccerTeam& Club(std::size_t index) { return *season->ListTeams.at(index); }
    // The record is looked up by the club's id, so it is the right one even if the records are in
    // another order than the clubs.
    SoccerTeamStats& Record(std::size_t index) { return *season->GetTeamStatsById<SoccerTeamStats>(Club(index).Id); }
    // A finished game with the given score, standing in for a played one.
    SoccerGame StandIn(std::size_t home, std::size_t visitor, int homeGoals, int visitorGoals) {
        SoccerGame game(season->ListTeams.at(home), season->ListTeams.at(visitor));
        game.HomeScore = homeGoals;
        game.VisitorScore = visitorGoals;
        return game;
    }
    void Apply(const SoccerGame& game) {
        // The score carries just the two club ids; the goals to book are in the game.
        SoccerGameScore score;
        score.homeTeamId = game.HomeTeam->Id;
        score.visitorTeamId = game.VisitorTeam->Id;
        season->UpdateTeamsFromGame(game, score, day);
    }
    // Places 1 to 20 in league order.
    void RankInLeagueOrder() {
        // Wins fall by one per club, 30 for the first and 11 for the twentieth, so no two clubs
        // tie on wins.
        for (std::size_t index = 0; index < season->ListTeams.size(); ++index)
            Record(index).Wins = 30 - static_cast<int>(index);
    }

    DataContainer& hub = DataContainer::Instance();
    // Declared ahead of the saver, which is built on its path, and therefore destroyed after it.
    TempDir folder;
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<IDataSaver> previousSaver;
    std::shared_ptr<ITextEngineFactory> previousEngines;
    std::shared_ptr<SoccerSeasonInbox> inbox = std::make_shared<SoccerSeasonInbox>();
    std::shared_ptr<FixedTextEngines> engines = std::make_shared<FixedTextEngines>();
    std::shared_ptr<SoccerSeason> season;
    SoccerDayEngines day;
};

} // namespace xb::test
