#pragma once
// What the tests of the league's calendar share: a generated league whose user
// profile the state hub holds, a feed that counts its season posts, a
// season-end engine that counts the pre-season upgrades, and a catalogue of
// special players.

#include "baseball/BaseballCalendarEngines.h"
#include "baseball/DayFixtures.h"
#include "baseball/IPlayerCatalogue.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "state/ControllerEngines.h"
#include "state/ISeasonEndEngine.h"
#include "state/ITextEngineFactory.h"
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
    int newSeasonPosts = 0;
    int endOffseasonPosts = 0;
};

class CountingSeasonEnd : public ISeasonEndEngine {
public:
    void AddTeamTitlesAtSeasonEnd(BaseballSeason&, BaseballTeam&, IPostmanEngine*,
                                  const CollectableRings&) override {}
    void UpgradeTeamsAfterSeason(BaseballSeason&, bool isPreseason) override {
        if (isPreseason) ++preseasonUpgrades;
    }
    void StartOffseason(BaseballSeason&, const std::string&, IPostmanEngine*) override {}
    int preseasonUpgrades = 0;
};

// An inbox whose spring-training-end letter fails the first `failures` times.
class FailingSpringPostman : public RecordingPostman {
public:
    using RecordingPostman::RecordingPostman;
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

// The hub's text engines are the fixture's inbox, feed and magazine, if any.
class FixtureTextEngines : public ITextEngineFactory {
public:
    FixtureTextEngines(std::shared_ptr<IPostmanEngine> postman, std::shared_ptr<IPersonaEngine> feed,
                       std::shared_ptr<IQuilloEngine> magazine = nullptr)
        : postman(std::move(postman)), feed(std::move(feed)), magazine(std::move(magazine)) {}
    std::shared_ptr<IPostmanEngine> CreatePostmanEngine(GameType) override { return postman; }
    std::shared_ptr<IPersonaEngine> CreatePersonaEngine(GameType) override { return feed; }
    std::shared_ptr<IQuilloEngine> CreateQuilloEngine(GameType) override { return magazine; }
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType) override { return nullptr; }
    std::shared_ptr<IPostmanEngine> postman;
    std::shared_ptr<IPersonaEngine> feed;
    std::shared_ptr<IQuilloEngine> magazine;
};

class CalendarTest : public DayLeagueTest {
protected:
    CalendarTest() {
        Resources::SetRoot(AssetsDir());
        // The league's own letters are written from the packaged templates.
        postman->BaseballPostmanEngine::Init();
        auto& hub = DataContainer::Instance();
        hub.TextEngineFactory = std::make_shared<FixtureTextEngines>(postman, feed);
        const auto textMetadata = std::make_shared<const ProceduralTextMetadata>(
            JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH));
        hub.ProceduralTextEngine->InitMetadata(textMetadata);
        feed->InitMetadata(textMetadata);
        feed->InitFlavorData(std::make_shared<const PersonaFlavorData>(
            JsonConverter::FromResFile<PersonaFlavorData>(PersonaFlavorData::RESOURCE_PATH)));
        DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>(UserTeam().Id));
        ControllerEngines::Attach({nullptr, nullptr, nullptr, nullptr, seasonEnd, nullptr});
    }
    ~CalendarTest() override {
        ControllerEngines::Attach({});
        BaseballCalendarEngines::Reset();
        auto& hub = DataContainer::Instance();
        hub.RestartGame();
        hub.TextEngineFactory.reset();
    }

    BaseballTeam& UserTeam() const { return *season->ListTeams.front(); }
    void FinishDay() {
        season->FinishCurrentGameDay(nullptr, UserTeam().Id, feed.get(), nullptr, postman.get(), nullptr,
                                     nullptr);
    }

    std::shared_ptr<BaseballSeason> season = MakeGeneratedLeague(6, 0);
    std::shared_ptr<CountingFeed> feed = std::make_shared<CountingFeed>(saver);
    std::shared_ptr<CountingSeasonEnd> seasonEnd = std::make_shared<CountingSeasonEnd>();
};

} // namespace xb::test
