/*
 * Builds the surroundings that the scouting tests share and takes them down again. The constructor
 * seeds the random generator, opens the slot, puts the saver in the global hub and loads the
 * packaged texts and tuning before handing the tuning to the engine. Tests then drive the engine
 * and pass it the recording inbox, whose lists show which letters were sent. The destructor waits
 * for pending saves and clears the hub, because the hub outlives the test.
 */
#pragma once
// A scouting engine over a temporary save slot, with the packaged scouting
// tuning and first names, a user's club, an inbox that records the scouts'
// letters and a prospect of a fixed draft rating.

#include "franchise/ScoutingEngine.h"
#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballRatingHelper.h"
#include "sports/baseball/BaseballScouting.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/KeptSharedAssets.h"
#include "support/TestEnvironment.h"
#include "text/ProceduralTextMetadata.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb::test {

inline const std::string SCOUTING_SLOT = "6f1a2b3c-4d5e-4f60-8a7b-9c0d1e2f3a4b";

class ScoutLetters : public BaseballPostmanEngine {
public:
    // SendPostDraftScoutingReport fills this by position. The two ratings are both int, so
    // swapping their order here would still compile and would exchange their values.
    struct PostDraftLetter {
        std::string author;
        bool isPositive = false;
        int averageRating = 0;
        int averageReportRating = 0;
    };

    explicit ScoutLetters(std::shared_ptr<IDataSaver> saver)
        : BaseballPostmanEngine(std::move(saver), std::make_shared<BaseProceduralTextEngine>()) {}

    // Leaves out the base class's own initialisation; the overrides below record their arguments
    // and need none of it.
    void Init() override {}
    void SendPostDraftScoutingReport(const SportsTeam&, const std::string& author, bool isPositive,
                                     int averageRating, int averageReportRating) override {
        postDraftLetters.push_back({author, isPositive, averageRating, averageReportRating});
    }
    void SendScoutOfYearMessage(const SportsTeam&, const DraftScout& scout) override {
        scoutsOfYear.push_back(scout.Id);
    }
    // Both overloads add to one counter, so a test cannot tell a draft scout's level-up from an
    // international scout's by this number.
    void SendScoutLevelUpMessage(const DraftScout&) override { ++levelUps; }
    void SendScoutLevelUpMessage(const Scout&) override { ++levelUps; }
    void SendScoutRetiringMessage(const std::string& name, int) override { retiring.push_back(name); }

    std::vector<PostDraftLetter> postDraftLetters;
    std::vector<std::string> scoutsOfYear;
    std::vector<std::string> retiring;
    int levelUps = 0;
};

class ScoutingTest : public ::testing::Test {
protected:
    ScoutingTest()
        : pool(std::make_shared<WorkerPool>(2)), saver(std::make_shared<DataSaver>(temp.Path(), pool)) {
        // A fixed seed makes the draws of a test repeat from run to run.
        RandomExtension::Seed(77);
        // The root must be set before the two FromResFile calls below, which read packaged files.
        Resources::SetRoot(AssetsDir());
        saver->Init();
        saver->SetCurrentGameId(SCOUTING_SLOT);
        auto& hub = DataContainer::Instance();
        hub.DataSaver = saver;
        hub.ProceduralTextEngine->InitMetadata(std::make_shared<const ProceduralTextMetadata>(
            JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH)));
        tuning = JsonConverter::FromResFile<ScoutingMetadata>(ScoutingMetadata::RESOURCE_PATH);
        UseTuning();
    }
    ~ScoutingTest() override {
        // Saves may still be running on the pool, so they must finish before the members, the
        // temporary folder among them, are destroyed.
        saver->WaitForPendingSaves();
        DataContainer::Instance().DataSaver.reset();
    }

    // Hands the engine the tuning as the test has changed it.
    void UseTuning() { engine.InitMetadata(std::make_shared<const ScoutingMetadata>(tuning)); }

    // A batter whose true draft rating is known to the test.
    static std::shared_ptr<BaseballBatter> Prospect() {
        return BaseballPlayerGenerator::GenerateBatter("Okafor", "SS", 2, 0);
    }

    // Whether the key has a stored record in the slot.
    template <class T> bool IsStored(const char* key) { return saver->Load<T>(key) != nullptr; }

    KeptSharedAssets keptAssets;
    // The order of these three matters: members are built in declaration order, and the saver is
    // built from the folder's path and the pool.
    TempDir temp;
    std::shared_ptr<WorkerPool> pool;
    std::shared_ptr<DataSaver> saver;
    // A working copy. The engine gets its own copy from UseTuning, so a change made here has no
    // effect until that is called again.
    ScoutingMetadata tuning;
    ScoutingEngine engine{DataContainer::Instance().FranchiseHost()};
    BaseballTeam coachTeam{"Tacoma", "Comets", "#1f4e79"};
    ScoutLetters letters{saver};
};

} // namespace xb::test
