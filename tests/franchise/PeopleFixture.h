/*
 * Sets up the shared state that the people tests run on and takes it down again. The constructor
 * starts the saver on its slot and puts it in the DataContainer singleton, then gives one text
 * metadata object to both the text engine and the feed. Tests read or change the public tuning
 * copy, and UseTuning passes a snapshot of it to mirel. The destructor waits for background saves
 * before the saver is released.
 */
#pragma once
// The people of a save over a temporary slot: the packaged personality tuning
// and first names, a feed, a user's club of ten batters and five pitchers, its
// opponent, and fresh personality and trait engines.

#include "franchise/MirelEngine.h"
#include "franchise/WillEngine.h"
#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"
#include "text/BasePersonaEngine.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/ProceduralTextMetadata.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb::test {

inline const std::string PEOPLE_SLOT = "0b6c9e2a-7d41-4c3e-9a15-5f8e2d7c4b10";

class PeopleTest : public ::testing::Test {
protected:
    PeopleTest()
        : pool(std::make_shared<WorkerPool>(2)), saver(std::make_shared<DataSaver>(temp.Path(), pool)) {
        // A fixed seed makes the generated players and later rolls the same on each run.
        RandomExtension::Seed(2024);
        // The root must be set before the FromResFile calls below, which read from it.
        Resources::SetRoot(AssetsDir());
        saver->Init();
        saver->SetCurrentGameId(PEOPLE_SLOT);
        auto& hub = DataContainer::Instance();
        hub.DataSaver = saver;
        const auto textMetadata = std::make_shared<const ProceduralTextMetadata>(
            JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH));
        hub.ProceduralTextEngine->InitMetadata(textMetadata);
        feed->Init();
        feed->InitMetadata(textMetadata);
        tuning = JsonConverter::FromResFile<MirelMetadata>(MirelMetadata::RESOURCE_PATH);
        UseTuning();
        for (const char* name : {"Abara", "Brisco", "Calloway", "Dunmore", "Ellery", "Fontaine", "Greer",
                                 "Hollis", "Ives", "Jansen"})
            coachTeam.listBatters.push_back(BaseballPlayerGenerator::GenerateBatter(name, "SS", 1, 0));
        for (const char* name : {"Kessler", "Lowry", "Maddox", "Nakamura", "Orsini"})
            coachTeam.listPitchers.push_back(BaseballPlayerGenerator::GeneratePitcher(name, 1, true, 0));
        // Gender is set by hand so that tests can rely on male pronouns in generated texts.
        for (const auto& player : coachTeam.GetListAllPlayers())
            player->Gender = SportsPlayer::GENDER_MALE;
        coachTeam.CoachName = "Whitcombe";
    }
    ~PeopleTest() override {
        // Saves run on the worker pool, so they have to end before the temporary folder is
        // removed.
        saver->WaitForPendingSaves();
        DataContainer::Instance().DataSaver.reset();
    }

    // The engine gets a copy, so later edits to tuning reach it only after another call.
    void UseTuning() { mirel.SetMetadata(std::make_shared<const MirelMetadata>(tuning)); }

    // Declaration order matters: saver is built from temp and pool, and feed from saver.
    // Destruction runs the other way round, so the folder goes last.
    TempDir temp;
    std::shared_ptr<WorkerPool> pool;
    std::shared_ptr<DataSaver> saver;
    MirelMetadata tuning;
    std::shared_ptr<BasePersonaEngine> feed = std::make_shared<BasePersonaEngine>(saver);
    MirelEngine mirel{DataContainer::Instance().FranchiseHost()};
    WillEngine will{DataContainer::Instance().FranchiseHost()};
    BaseballTeam coachTeam{"Tacoma", "Comets", "#1f4e79"};
    BaseballTeam opponent{"Boise", "Foxes", "#7a2e0e"};
};

} // namespace xb::test
