/*
 * Supplies builders for artefacts, archeologists and stories, a catalogue made from them, and a
 * test base class that runs the engine on that catalogue. The engine is a singleton shared between
 * tests, so the constructor and destructor both call RestartGame to keep one test's crew and
 * expedition out of the next. The catalogue is built anew for each test, which lets a test change
 * it freely. Its values are the source of the odds, morale and counts the tests expect.
 */
#pragma once
// A small expedition catalogue, a temporary save slot and the expedition
// engine pointed at both; everything is put back afterwards.

#include "model/Resources.h"
#include "stadium/ExpeditionEngine.h"
#include "stadium/StadiumEngine.h"
#include "support/TestEnvironment.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb::test {

inline ExpeditionArtefact MakeArtefact(const std::string& id, ExpeditionArtefact::ArtefactRarity rarity) {
    ExpeditionArtefact artefact;
    artefact.Id = id;
    artefact.Name = "Piece " + id;
    artefact.Rarity = rarity;
    return artefact;
}

inline ExpeditionArcheologist MakeArcheologist(const std::string& id, int history, int wit, int charisma,
                                               bool isHero = false) {
    ExpeditionArcheologist archeologist;
    archeologist.Id = id;
    archeologist.FirstName = "First" + id;
    archeologist.Name = "Last" + id;
    archeologist.HistorySkill = history;
    archeologist.WitSkill = wit;
    archeologist.CharismaSkill = charisma;
    archeologist.IsHeroArcheologist = isHero;
    return archeologist;
}

// One choice per story: a History test at base 50 that costs 10 morale on
// failure and gives 5 on success.
inline ExpeditionStory MakeStory(const std::string& id, Expedition::ExpeditionTheme theme) {
    ExpeditionStory story;
    story.Id = id;
    story.Title = "Title " + id;
    story.Theme = static_cast<int>(theme);
    ExpeditionChoice choice;
    choice.Label = "Try";
    choice.TestType = ExpeditionChoice::ChoiceTestType::History;
    // Morale moves in whole points, so 5.9 gives 5 and shows that the fraction is cut, not
    // rounded.
    choice.ListSuccessRewards = {{ExpeditionReward::RewardType::HP_GAIN, 5.9f}};
    choice.ListFailureRewards = {{ExpeditionReward::RewardType::HP_LOSS, 10.0f}};
    story.ListChoices = {choice};
    return story;
}

// Heroes H1 (museum level 0, the first leader), H2 (level 3) and H3 (level 4);
// four US stories, one Egypt story; one artefact of each rarity but two Commons.
inline std::shared_ptr<ExpeditionsData> SmallExpeditionCatalogue() {
    using Rarity = ExpeditionArtefact::ArtefactRarity;
    using Theme = Expedition::ExpeditionTheme;
    auto data = std::make_shared<ExpeditionsData>();
    data->AvailableExpeditions = 3;
    // {0} takes the city's name: Sandgate gives "The Sandgate Dig".
    data->ListExpeditionNames = {"The {0} Dig"};
    data->ExpeditionEgyptListCities = {"Sandgate"};
    data->ExpeditionMediumBudgetMoraleBonus = 10;
    data->ExpeditionMediumBudgetPrice = 100;
    data->ExpeditionHighBudgetMoraleBonus = 20;
    data->ExpeditionHighBudgetPrice = 300;
    data->EasyDifficultyStoriesCount = 1;
    data->RegularDifficultyStoriesCount = 2;
    data->HardDifficultyStoriesCount = 3;
    data->HardDifficultySuccessModifier = -10;
    data->EasyDifficultySuccessModifier = 10;
    // Tests that count eligible stories rely on this split: a US expedition can draw four, an
    // Egypt one all five.
    data->ListStories = {MakeStory("S1", Theme::US), MakeStory("S2", Theme::US), MakeStory("S3", Theme::US),
                         MakeStory("S4", Theme::US), MakeStory("E1", Theme::Egypt)};
    auto h1 = MakeArcheologist("H1", 40, 40, 40, true);
    auto h2 = MakeArcheologist("H2", 60, 60, 60, true);
    // Compared with the museum's attractiveness: an exposed R1 counts 3, and C1 adds 1 to reach
    // H3's 4.
    h2.RequiredMuseumLevel = 3;
    auto h3 = MakeArcheologist("H3", 70, 70, 70, true);
    h3.RequiredMuseumLevel = 4;
    data->ListPredefinedArcheologists = {h1, h2, h3};
    data->AvailableArcheologists = 3;
    data->RefreshCrewCandidatesPrice = 50;
    data->ListBios = {"FNAME NAME digs."};
    data->ListArtefacts = {MakeArtefact("C1", Rarity::Common), MakeArtefact("C2", Rarity::Common),
                           MakeArtefact("U1", Rarity::Uncommon), MakeArtefact("R1", Rarity::Rare),
                           MakeArtefact("E1", Rarity::Epic), MakeArtefact("B1", Rarity::Brilmont)};
    data->MaxExposedArtefacts = 2;
    // Equal weights put the bounds at 10, 20, 30, 40 and 50, in order of rarity.
    data->ProbabilityDropCommon = 10;
    data->ProbabilityDropUncommon = 10;
    data->ProbabilityDropRare = 10;
    data->ProbabilityDropEpic = 10;
    data->ProbabilityDropBrilmont = 10;
    return data;
}

class ExpeditionSlotTest : public ::testing::Test {
protected:
    static inline const std::string SLOT = "6a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

    // Members are initialised in the order they are declared, so previous is read from the engine
    // before the body installs the catalogue. The saver and its slot must be in place before the
    // engine reads or saves anything.
    ExpeditionSlotTest()
        : engine(ExpeditionEngine::GetInstance()), previous(engine.ExpeditionsData),
          saver(std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1))) {
        Resources::SetRoot(AssetsDir());
        saver->Init();
        saver->SetCurrentGameId(SLOT);
        DataContainer::Instance().DataSaver = saver;
        engine.InitExpeditionsData(catalogue);
        engine.RestartGame();
    }
    // The engine is cleared first, so nothing built from the test catalogue remains when the
    // previous one returns.
    ~ExpeditionSlotTest() override {
        engine.RestartGame();
        engine.InitExpeditionsData(previous);
        DataContainer::Instance().DataSaver.reset();
    }

    // A started Regular US expedition whose first story is pending.
    std::shared_ptr<Expedition> StartPending(Expedition::ExpeditionDifficulty difficulty =
                                                 Expedition::ExpeditionDifficulty::Regular) {
        engine.StartExpedition(Expedition(ExpeditionStory::StoryType::Generic, difficulty, Expedition::ExpeditionTheme::US),
                               Expedition::BudgetLevel::Low);
        auto expedition = engine.GetCurrentExpedition();
        // The object is shared with the engine, so zeroing its countdown makes the first story due
        // without playing home games. Low adds no budget bonus.
        expedition->DaysUntilNextStep = 0;
        return expedition;
    }

    std::shared_ptr<ExpeditionsData> catalogue = SmallExpeditionCatalogue();
    ExpeditionEngine& engine;
    std::shared_ptr<const ExpeditionsData> previous;
    // Declared before saver because saver's initialiser uses its path; destruction runs in
    // reverse, so the fixture lets go of the saver before the directory.
    TempDir temp;
    std::shared_ptr<DataSaver> saver;
};

} // namespace xb::test
