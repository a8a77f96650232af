/*
 * Gives each university test a known world: twenty universities, generated and saved into a slot
 * in a temporary folder. The engine and the data hub are process-wide, so the constructor sets
 * them up and the destructor restores them; otherwise one test's state would reach the next. The
 * hub needs its saver and the saver its game id before the universities are stored. Tests change
 * universities through ById, run the engine and then read the letters it handed to the recording
 * inbox.
 */
#pragma once
// Twenty catalogue universities handed to the university engine, the hub's
// save adapter over a temporary folder with one slot, and an inbox that
// records the university letters; all put back afterwards.

#include "careers/UniversityEngine.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"
#include "support/UniversityCatalogue.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb::test {

// Replaces the four university letters with records of their arguments, so a test can check who
// was written to without reading texts. Other letters keep the base class's behaviour.
class UniversityLetters : public BaseballPostmanEngine {
public:
    using BaseballPostmanEngine::BaseballPostmanEngine;

    void SendUniversityRankingMessages(const std::vector<UniversityMetadata>&, const UniversityList& first,
                                       const UniversityList& second) override {
        // The lists are copied but their entries are pointers, so a university changed after the
        // letter shows its new values here too.
        rankings.push_back({first, second});
    }
    void SendUniversityBestFriendFiredMessage(const SportsTeam&, const UniversityData& university,
                                              const UniversityMetadata&) override {
        bestFriendFired.push_back(university.Id);
    }
    void SendMyUniversityHiringMessage(const SportsTeam&, const UniversityData& university,
                                       const UniversityMetadata&) override {
        hiring.push_back(university.Id);
    }
    void SendMyUniversityFiredMessage(const SportsTeam&, const UniversityData& university,
                                      const UniversityMetadata&) override {
        fired.push_back(university.Id);
    }

    std::vector<std::pair<UniversityList, UniversityList>> rankings;
    std::vector<int> bestFriendFired;
    std::vector<int> hiring;
    std::vector<int> fired;
};

class UniversityTest : public ::testing::Test {
protected:
    // The engine member is declared before previous, so the old catalogue can be read through it
    // before InitMetadata replaces it.
    UniversityTest() : engine(UniversityEngine::GetInstance()), previous(engine.UniversityMetadatas) {
        // An older save's universities take the packaged surnames.
        Resources::SetRoot(AssetsDir());
        saver->Init();
        saver->SetCurrentGameId("5c1d2e3f-4a5b-4c6d-8e7f-9a0b1c2d3e4f");
        auto& hub = DataContainer::Instance();
        hub.DataSaver = saver;
        hub.RestartGame();
        engine.InitMetadata(test::TwentyUniversities());
        engine.GenerateUniversitiesForTeams({"Hale", "Moreno", "Quist"});
        // Saving at once lets a test restart the engine and find the same universities in the
        // slot.
        engine.SaveListUniversities();
    }
    ~UniversityTest() override {
        engine.RestartGame();
        engine.InitMetadata(previous);
        DataContainer::Instance().RestartGame();
        // The saver goes last, so both restarts above still find one in the hub.
        DataContainer::Instance().DataSaver.reset();
    }

    // There is no null check, so the id must be in the current list, 0 to 19 here. Each call looks
    // the university up anew, which keeps it valid after a restart.
    UniversityData& ById(int id) { return *engine.GetUniversityById(id); }

    // Declared before the saver, so the folder is destroyed after the fixture has let go of the
    // saver that writes into it.
    TempDir temp;
    std::shared_ptr<DataSaver> saver =
        std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1));
    UniversityEngine& engine;
    std::shared_ptr<const UniversityMetadatas> previous;
    UniversityLetters letters{saver, DataContainer::Instance().ProceduralTextEngine};
};

} // namespace xb::test
