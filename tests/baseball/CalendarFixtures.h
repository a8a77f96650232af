#pragma once
// What the tests of the league's calendar share: a generated league whose user
// profile the state hub holds, a feed that counts its season posts, a
// season-end engine that counts the pre-season upgrades, a catalogue of
// special players, and the day of the league as the hub would gather it.

#include "baseball/DayFixtures.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "sports/baseball/IPlayerCatalogue.h"
#include "state/GameDayContext.h"
#include "state/ISeasonEndEngine.h"
#include "support/FixedTextEngines.h"
#include "text/BasePersonaEngine.h"
#include "text/PersonaFlavorData.h"
#include "text/ProceduralTextMetadata.h"

#include <stdexcept>

namespace xb::test {

class CountingFeed : public BasePersonaEngine {
public:
    using BasePersonaEngine::BasePersonaEngine;
    void CreateNewSeasonMessage() override { ++newSeasonPosts; }
    void AddEndOffseasonMessages() override { ++endOffseasonPosts; }
    void AddTrainingMessage(const SportsPlayer& player, const SportsTeam& team) override {
        ++trainingPosts;
        BasePersonaEngine::AddTrainingMessage(player, team);
    }
    int newSeasonPosts = 0;
    int endOffseasonPosts = 0;
    int trainingPosts = 0;
};

class CountingSeasonEnd : public ISeasonEndEngine {
public:
    void AddTeamTitlesAtSeasonEnd(const GameDayContext&, const CollectableRings&) override {}
    void UpgradeTeamsAfterSeason(const GameDayContext&, bool isPreseason) override {
        if (isPreseason) ++preseasonUpgrades;
    }
    void StartOffseason(const GameDayContext&) override {}
    int preseasonUpgrades = 0;
};

// An inbox whose spring-training-end letter fails the first `failures` times.
class FailingSpringPostman : public LeagueLettersPostman {
public:
    using LeagueLettersPostman::LeagueLettersPostman;
    void SendSpringTrainingEndMessage() override {
        ++springEndLetters;
        if (springEndLetters <= failures) throw std::runtime_error("the inbox is full");
    }
    int failures = 0;
    int springEndLetters = 0;
};

class FixedCatalogue : public IPlayerCatalogue {
public:
    const BattersByCity& GetExistingBatters() override { return batters; }
    const PitchersByCity& GetExistingPitchers() override { return pitchers; }
    BattersByCity batters;
    PitchersByCity pitchers;
};

class CalendarTest : public DayLeagueTest {
protected:
    CalendarTest() {
        Resources::SetRoot(AssetsDir());
        // The league's own letters are written from the packaged templates.
        postman->BaseballPostmanEngine::Init();
        auto& hub = DataContainer::Instance();
        // The hub's text engines are the fixture's inbox and feed.
        auto textEngines = std::make_shared<FixedTextEngines>();
        textEngines->postman = postman;
        textEngines->feed = feed;
        hub.TextEngineFactory = textEngines;
        const auto textMetadata = std::make_shared<const ProceduralTextMetadata>(
            JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH));
        hub.ProceduralTextEngine->InitMetadata(textMetadata);
        feed->InitMetadata(textMetadata);
        feed->InitFlavorData(std::make_shared<const PersonaFlavorData>(
            JsonConverter::FromResFile<PersonaFlavorData>(PersonaFlavorData::RESOURCE_PATH)));
        DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>(UserTeam().Id));
    }
    ~CalendarTest() override {
        auto& hub = DataContainer::Instance();
        hub.RestartGame();
        hub.TextEngineFactory.reset();
    }

    BaseballTeam& UserTeam() const { return *season->ListTeams.front(); }
    // The day of the hub's profile with the fixture's inbox, feed and
    // season-end engine; a test attaches what else it needs by name.
    virtual GameDayContext Day() {
        GameDayContext day(*season, DataContainer::Instance().GetPlayer().get(), UserTeam().Id);
        day.mail = postman.get();
        day.feed = feed.get();
        day.seasonEnd = seasonEnd.get();
        return day;
    }
    void FinishDay() { season->FinishCurrentGameDay(Day()); }

    std::shared_ptr<BaseballSeason> season = MakeGeneratedLeague(6, 0);
    std::shared_ptr<CountingFeed> feed = std::make_shared<CountingFeed>(saver);
    std::shared_ptr<CountingSeasonEnd> seasonEnd = std::make_shared<CountingSeasonEnd>();
};

} // namespace xb::test
