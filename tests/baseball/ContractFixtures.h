/*
 * Turns letters, engine callbacks and saves into plain lists and counters that a test can compare.
 * A test puts players and offers into the league, passes Day() to the rules under test, then reads
 * what the recorders hold. Day() lends raw pointers to objects the fixture owns, so a day must not
 * outlive its test. Recorders are not cleared between calls, and a test that runs several steps
 * sees the entries of all of them in the lists that append.
 */
#pragma once
// What the contract and retirement tests share: a league of three teams over
// the temporary store (the user's team "A" first) with an empty pool, an inbox
// that records the contract, free-agency and hall-of-fame letters, and the
// day of the league with the user's farm team, recorders for the personality,
// trait and souvenir engines and the analytics attached.

#include "baseball/SeasonFixtures.h"
#include "franchise/IContractPersonalities.h"
#include "franchise/IPlayerTraits.h"
#include "model/IdleGeneratorsData.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "stadium/ISouvenirs.h"
#include "state/GameDayContext.h"
#include "state/IMinorTeamKeeper.h"
#include "support/RecordingAnalytics.h"

#include <memory>
#include <string>
#include <vector>

namespace xb::test {

// Overridden letters are recorded instead of written; letters without an override still go to the
// base engine. Where both matter, an entry reads player id, "@", team id, such as "p1@A".
class ContractPostman : public BaseballPostmanEngine {
public:
    // Keeps the offered money and the negotiating flag, so a test can tell a final refusal from
    // one that leaves talks open.
    struct Refusal {
        std::string playerId;
        double offerMoney = 0;
        bool isNegotiating = false;
    };

    explicit ContractPostman(std::shared_ptr<IDataSaver> saver)
        : BaseballPostmanEngine(std::move(saver), std::make_shared<BaseProceduralTextEngine>()) {}

    // Skips the base engine's own setup, so the recorder does not depend on it.
    void Init() override {}
    void SendContractOfferAcceptation(const SportsPlayer& player, const std::string&, const SportsTeam& team,
                                      const SportsContract&) override {
        acceptations.push_back(player.Id + "@" + team.Id);
    }
    // The rival contract and its team are ignored, so their pointers are never followed.
    void SendContractOfferRefusal(const SportsPlayer& player, const std::string&, const SportsTeam&,
                                  const SportsContract& offer, const SportsContract*, const SportsTeam*,
                                  bool isNegociating) override {
        refusals.push_back({player.Id, offer.money, isNegociating});
    }
    // Assigns rather than appends: a second opening letter replaces the first. The watchlist
    // letter works the same way.
    void SendFreeAgencyOpeningMessage(const PlayerList& players) override { opening = Ids(players); }
    // Keeps one inner list per letter, so a test can count the letters as well as the players.
    void SendNewFreeAgentsMessage(const SportsTeam&, const PlayerList& players) override {
        newFreeAgents.push_back(Ids(players));
    }
    void SendFreeAgentsFromWatchlistMessage(const SportsTeam&, const PlayerList& players) override {
        watched = Ids(players);
    }
    void SendHofMessage(const SportsTeam& team, const SportsPlayer& player) override {
        hofLetters.push_back(player.Id + "@" + team.Id);
    }
    // Flattens the letter into one entry per pair; an empty letter leaves no trace, and the number
    // of letters cannot be read back.
    void SendNewHofNewPlayersMessage(const TeamAndPlayerList& listPlayers) override {
        for (const auto& [team, player] : listPlayers)
            newHofPlayers.push_back(player->Id + "@" + team->Id);
    }
    void SendRetiringPlayersMessage(const SportsTeam& team, const PlayerList& players) override {
        for (const auto& id : Ids(players))
            retiringLetters.push_back(id + "@" + team.Id);
    }

    // Keeps the order and any duplicates, and copies ids only, so a record stays readable after a
    // player has left his team.
    static std::vector<std::string> Ids(const PlayerList& players) {
        std::vector<std::string> ids;
        for (const auto& player : players)
            ids.push_back(player->Id);
        return ids;
    }

    std::vector<std::string> acceptations;
    std::vector<Refusal> refusals;
    std::vector<std::string> opening;
    std::vector<std::vector<std::string>> newFreeAgents;
    std::vector<std::string> watched;
    std::vector<std::string> hofLetters;
    std::vector<std::string> newHofPlayers;
    std::vector<std::string> retiringLetters;
};

// Saving only raises the counter. The farm is looked up on each call, so a test may replace it, or
// reset it to have no farm team.
class FarmKeeper : public IMinorTeamKeeper {
public:
    MinorTeam* GetMinorTeam() override { return farm.get(); }
    const IdleGeneratorsData& GetIdleGeneratorsData() override { return generators; }
    void SaveMinorTeam() override { ++saves; }

    std::shared_ptr<BaseballMinorTeam> farm = std::make_shared<BaseballMinorTeam>();
    IdleGeneratorsData generators;
    int saves = 0;
};

// One object stands behind three interfaces, which lets a test check a retirement's effects on all
// of them in one place.
class EngineRecorder : public IContractPersonalities, public IPlayerTraits, public ISouvenirs {
public:
    void OnContractFailure(const SportsPlayer& player) override { failures.push_back(player.Id); }
    void OnContractSuccess(const SportsPlayer& player) override { successes.push_back(player.Id); }
    void OnPlayerRetired(const SportsPlayer& player) override { forgotten.push_back(player.Id); }
    void AddSouvenir(int type, const std::string& playerId, const std::string&) override {
        // Type 3 for player "p1" is recorded as "3:p1"; the last argument is dropped.
        souvenirs.push_back(std::to_string(type) + ":" + playerId);
    }

    std::vector<std::string> failures;
    std::vector<std::string> successes;
    std::vector<std::string> forgotten;
    std::vector<std::string> souvenirs;
};

class ContractLeagueTest : public SeasonStoreTest {
protected:
    ContractLeagueTest() {
        // One id per team: a league of more than three teams would read past this array.
        const char* ids[] = {"A", "B", "C"};
        for (std::size_t i = 0; i < season->ListTeams.size(); ++i) {
            season->ListTeams[i]->Id = ids[i];
            season->ListTeams[i]->SetTeamMoney(1000);
        }
        // The teams were renamed after the league was built, so clearing the stats leaves no entry
        // under an earlier id.
        season->ListTeamsStats.clear();
    }
    ~ContractLeagueTest() override {
        // Pending saves must finish before the hub is reset and before the members they may still
        // use are destroyed.
        saver->WaitForPendingSaves();
        DataContainer::Instance().RestartGame();
    }

    // The day of the league for the user's team "A".
    virtual GameDayContext Day() {
        // No user profile is given, so the user's team is known only by its id.
        GameDayContext day(*season, nullptr, "A");
        day.mail = postman.get();
        day.analytics = &analytics;
        day.minorTeams = keeper.get();
        // The same recorder is attached three times, each time converted to the interface that the
        // field expects.
        day.contractPersonalities = recorder.get();
        day.traits = recorder.get();
        day.souvenirs = recorder.get();
        return day;
    }

    BaseballTeam& Team(const std::string& id) { return *season->GetBaseballTeamById(id); }
    // Free agents live in a team of their own, reached through this field and not by one of the
    // three ids.
    BaseballTeam& Pool() { return *season->freeAgentsTeam; }

    // A batter without a contract in the given team.
    std::shared_ptr<BaseballBatter> AddBatter(BaseballTeam& team) {
        auto batter = std::make_shared<BaseballBatter>();
        // Each added batter has the same name, so use the returned pointer to tell two of them
        // apart.
        batter->Name = "Ollander";
        batter->preferedPosition = "2B";
        team.listBatters.push_back(batter);
        return batter;
    }

    // Puts the offer straight on the player's list, past any budget or window check. Repeated
    // calls leave several offers open side by side.
    static void Offer(SportsPlayer& player, const std::string& teamId, double money,
                      bool isExtension = false) {
        player.ListOfferedContract.push_back(
            std::make_shared<SportsContract>(2, money, isExtension, false, teamId, 50));
    }

    std::shared_ptr<BaseballSeason> season = MakeLeague(3, 1, 1);
    // The saver comes from the base fixture, which is built before these members.
    std::shared_ptr<ContractPostman> postman = std::make_shared<ContractPostman>(saver);
    std::shared_ptr<FarmKeeper> keeper = std::make_shared<FarmKeeper>();
    std::shared_ptr<EngineRecorder> recorder = std::make_shared<EngineRecorder>();
    RecordingAnalytics analytics;
};

} // namespace xb::test
