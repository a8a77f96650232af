/*
 * Saves stadiums, the chef contest and monuments through the engine's container, drops what it
 * holds in memory with RestartGame, and compares what the slot gives back. StoreLeague prepares
 * numbered teams for the tests that need a league, and SwitchTo changes the slot underneath the
 * same engine. The tests also fix when the container must leave a slot alone, and when a team
 * without a stadium may take over another's. Files on disk are looked at directly where the
 * question is whether a record was written at all.
 */
#include "stadium/StadiumContainer.h"

#include "StadiumFixture.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumChefChallenge.h"
#include "stadium/StadiumSouvenir.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

class StadiumStore : public test::StadiumSlotTest {
protected:
    // A test may install a callback that captures its local variables by reference. Those are gone
    // once the test body ends, so the callback is removed before the base fixture is torn down.
    ~StadiumStore() override { Store().SetLeagueTeamIds(nullptr); }

    IStadiumContainer& Store() { return *engine.StadiumContainer; }

    std::filesystem::path SlotFile(const std::string& slot, const std::string& key) const {
        return temp.Path() / "XB21" / ("Save_" + slot) / (key + ".binary");
    }

    // `count` stadiums of the teams "team-0", "team-1" ... stored in the slot.
    void StoreLeague(int count) {
        auto list = std::make_shared<IStadiumContainer::StadiumList>();
        for (int index = 0; index < count; ++index)
            list->push_back(std::make_shared<Stadium>("team-" + std::to_string(index), "Park"));
        // The restart makes later reads come from the stored records. Without it the tests would
        // get back the very objects built here.
        Store().SaveListStadiums(list);
        Store().RestartGame();
    }
};

TEST_F(StadiumStore, AFreshSlotHasNoStadiumsButAnEmptyMonumentList) {
    EXPECT_FALSE(Store().GetListStadiums());
    EXPECT_FALSE(Store().GetNullableStadiumByTeamId("team-1"));
    EXPECT_FALSE(Store().GetStadiumByTeamId("team-1"));
    EXPECT_FALSE(Store().GetChefChallenge());

    // Unlike the stadiums and the contest, which are null in a fresh slot, the monuments come back
    // as an empty list. Asking for that list is also what lets the following save write it.
    EXPECT_TRUE(Store().GetListSouvenirs().empty());
    Store().SaveListSouvenirs();
    Store().RestartGame();
    // Saves finish in the background, so the file may not exist until they have been waited for.
    saver->WaitForPendingSaves();
    EXPECT_TRUE(std::filesystem::exists(SlotFile(test::SLOT_A, StadiumContainer::PREFS_STADIUM_SOUVENIRS)));
    EXPECT_TRUE(Store().GetListSouvenirs().empty());
}

TEST_F(StadiumStore, EveryFieldOfAStadiumSurvivesTheSlot) {
    auto stadium = std::make_shared<Stadium>("team-1", "Harbor Park");
    stadium->Size = 2;
    stadium->Money = 1234.5;
    stadium->DirectorName = "Quill";
    stadium->ListShops = {1, 4};
    stadium->AddAttendance(21000);
    // Adds to Money and, because of the flag, to the season's earnings as well. Both are checked
    // below: 1234.5 + 14.25 = 1248.75, and a single earning of 14.25.
    stadium->AddMoney(14.25, true);
    stadium->ListAwards = {Stadium::AWARD_BEST_MUSEUM};
    stadium->ListFoodItems = {2, 1};
    stadium->SpecialtyFoodItem = 2;
    stadium->TrendyFood = StadiumFood::FoodCategory::Tacos;
    stadium->UpcomingEvent = std::make_shared<StadiumEvent>();
    stadium->UpcomingEvent->Name = "Post-Game Concert";
    stadium->UpcomingEvent->personaTexts = {"EVENT at PARK!"};
    stadium->Chef = std::make_shared<StadiumChef>();
    stadium->Chef->FirstName = "Mina";
    stadium->Chef->RestaurantName = "The Copper Pot";
    stadium->Chef->ListSpecialties = {StadiumFood::FoodCategory::Pizzas};
    stadium->Chef->ListLearnedMeals = {"MEAL01"};
    stadium->StadiumGuestId = "GUEST03";
    stadium->GetPopulationDataById(0).EventNeed = 80;
    stadium->TicketsPrice = Stadium::StadiumPrice::LOW;
    stadium->AddPlayerJerseySales("p2", 30);
    stadium->AddPlayerJerseySales("p1", 60);
    Store().SaveListStadiums(
        std::make_shared<IStadiumContainer::StadiumList>(IStadiumContainer::StadiumList{stadium}));
    Store().RestartGame();

    const auto loaded = Store().GetNullableStadiumByTeamId("team-1");
    ASSERT_TRUE(loaded);
    // A different object proves that the stadium was read from the slot. If the same one came
    // back, each comparison below would hold without anything having been stored.
    ASSERT_NE(loaded, stadium);
    EXPECT_EQ(loaded->Name, "Harbor Park");
    EXPECT_EQ(loaded->Size, 2);
    EXPECT_DOUBLE_EQ(loaded->Money, 1234.5 + 14.25);
    EXPECT_EQ(loaded->DirectorName, "Quill");
    // Fields this test doesn't set are compared with the original object and not with a literal,
    // so the test needn't know their starting values.
    EXPECT_EQ(loaded->SeasonTicketHolders, stadium->SeasonTicketHolders);
    EXPECT_EQ(loaded->Strategy, stadium->Strategy);
    EXPECT_EQ(loaded->ListShops, stadium->ListShops);
    EXPECT_EQ(loaded->ListSeasonAttendances, std::vector<std::int32_t>{21000});
    EXPECT_EQ(loaded->ListSeasonEarnings, std::vector<double>{14.25});
    EXPECT_EQ(loaded->ListAwards, stadium->ListAwards);
    EXPECT_EQ(loaded->ListFoodItems, stadium->ListFoodItems);
    EXPECT_EQ(loaded->SpecialtyFoodItem, 2);
    EXPECT_EQ(loaded->TrendyFood, StadiumFood::FoodCategory::Tacos);
    ASSERT_TRUE(loaded->UpcomingEvent);
    EXPECT_EQ(loaded->UpcomingEvent->personaTexts, stadium->UpcomingEvent->personaTexts);
    // LastEvent was never set, and a null pointer must come back as null and not as a default
    // event.
    EXPECT_FALSE(loaded->LastEvent);
    ASSERT_TRUE(loaded->Chef);
    EXPECT_EQ(loaded->Chef->Id, stadium->Chef->Id);
    EXPECT_EQ(loaded->Chef->RestaurantName, "The Copper Pot");
    EXPECT_EQ(loaded->Chef->ListSpecialties, stadium->Chef->ListSpecialties);
    EXPECT_EQ(loaded->Chef->MainDishSkill, stadium->Chef->MainDishSkill);
    EXPECT_EQ(loaded->Chef->ListLearnedMeals, stadium->Chef->ListLearnedMeals);
    EXPECT_EQ(loaded->StadiumGuestId, "GUEST03");
    EXPECT_EQ(loaded->GetPopulationDataById(0).EventNeed, 80);
    EXPECT_EQ(loaded->TicketsPrice, Stadium::StadiumPrice::LOW);
    EXPECT_EQ(loaded->mapPlayerIdAndJerseySales, stadium->mapPlayerIdAndJerseySales);
}

TEST_F(StadiumStore, AStoreMadeAsideKeepsItsRecordsInTheSaverItIsHanded) {
    test::TempDir otherFolder;
    // Declared before the containers that use it, because the source below hands out a reference
    // to this saver. Locals are destroyed in reverse order, so the saver outlives both containers.
    DataSaver other(otherFolder.Path(), std::make_shared<WorkerPool>(1));
    other.Init();
    other.SetCurrentGameId(test::SLOT_B);
    const StadiumContainer::SaverSource source = [&other]() -> IDataSaver& { return other; };

    StadiumContainer aside(source);
    // The parentheses select the count and value constructor, which makes a list of one stadium.
    aside.SaveListStadiums(std::make_shared<IStadiumContainer::StadiumList>(
        1, std::make_shared<Stadium>("team-9", "Quay Park")));
    other.WaitForPendingSaves();

    // A second container has nothing in memory from the first, so finding the team shows that the
    // record went through the saver.
    StadiumContainer reread(source);
    ASSERT_TRUE(reread.GetStadiumByTeamId("team-9"));
    EXPECT_EQ(reread.GetStadiumByTeamId("team-9")->Name, "Quay Park");
    EXPECT_FALSE(Store().GetListStadiums()) << "the game's slot was written";
}

TEST_F(StadiumStore, EachSlotKeepsItsOwnStadiums) {
    StoreLeague(2);
    SwitchTo(test::SLOT_B);
    EXPECT_FALSE(Store().GetListStadiums());
    StoreLeague(3);

    SwitchTo(test::SLOT_A);
    ASSERT_TRUE(Store().GetListStadiums());
    EXPECT_EQ(Store().GetListStadiums()->size(), 2u);
    SwitchTo(test::SLOT_B);
    EXPECT_EQ(Store().GetListStadiums()->size(), 3u);
}

TEST_F(StadiumStore, SavingWhatWasNeverLoadedKeepsTheSlot) {
    StoreLeague(2);
    auto challenge = std::make_shared<StadiumChefChallenge>();
    challenge->CurrentRound = 3;
    Store().SaveChefChallenge(challenge);
    Store().RestartGame();

    // After the restart neither list nor contest has been loaded. Saving without an argument, or
    // with null, must then write nothing, or it would replace the two stadiums and the contest
    // with emptiness.
    Store().SaveListStadiums();
    Store().SaveListStadiums(nullptr);
    Store().SaveChefChallenge();
    Store().SaveChefChallenge(nullptr);
    Store().SaveListSouvenirs();

    ASSERT_TRUE(Store().GetListStadiums());
    EXPECT_EQ(Store().GetListStadiums()->size(), 2u);
    ASSERT_TRUE(Store().GetChefChallenge());
    EXPECT_EQ(Store().GetChefChallenge()->CurrentRound, 3);
    // The monuments were never asked for in this test, so their save has no list to write and
    // creates no file.
    EXPECT_FALSE(std::filesystem::exists(SlotFile(test::SLOT_A, StadiumContainer::PREFS_STADIUM_SOUVENIRS)));
}

TEST_F(StadiumStore, AMissedLookupKeepsTheDaysChanges) {
    StoreLeague(2);
    // Changed in memory and not saved. If the failed lookup below read the slot again, this value
    // would be lost.
    Store().GetNullableStadiumByTeamId("team-0")->Money = 999;
    EXPECT_FALSE(Store().GetStadiumByTeamId("no-such-team"));
    EXPECT_DOUBLE_EQ(Store().GetStadiumByTeamId("team-0")->Money, 999);
}

TEST_F(StadiumStore, ATeamMissingFromAFullLeagueTakesOverTheFirstOrphanedStadium) {
    // Of the stored "team-0" ... "team-29", team-3 and team-7 left the league
    // and the newcomer joined it; team-0 still plays in the first stadium.
    std::vector<std::string> playing{"newcomer"};
    for (int index = 0; index < 30; ++index)
        if (index != 3 && index != 7) playing.push_back("team-" + std::to_string(index));
    // The list is captured by reference, so later changes to it reach the callback without
    // installing it again.
    Store().SetLeagueTeamIds([&playing] { return playing; });

    // Both leagues contain orphaned stadiums, team-3 and team-7 among them, so it is the count
    // other than 30 that rules out a takeover.
    for (const int count : {29, 31}) {
        StoreLeague(count);
        EXPECT_FALSE(Store().GetStadiumByTeamId("newcomer")) << count;
    }

    StoreLeague(30);
    const auto stadium = Store().GetStadiumByTeamId("newcomer");
    ASSERT_TRUE(stadium);
    // team-3 sits at index 3 and is the first whose team no longer plays. The stadium itself is
    // handed over by changing its TeamId, so the list keeps its length and team-7 keeps its own.
    EXPECT_EQ(stadium, Store().GetListStadiums()->at(3));
    EXPECT_EQ(stadium->TeamId, "newcomer");
    EXPECT_EQ(Store().GetListStadiums()->size(), 30u);
    EXPECT_EQ(Store().GetStadiumByTeamId("team-0"), Store().GetListStadiums()->front());
    EXPECT_EQ(Store().GetListStadiums()->at(7)->TeamId, "team-7");
    // Kept only once the list is saved.
    Store().RestartGame();
    EXPECT_FALSE(Store().GetNullableStadiumByTeamId("newcomer"));

    // Nobody's ballpark is taken while every stadium's club plays, nor while the league is unknown.
    playing.insert(playing.end(), {"team-3", "team-7"});
    // The first source now names 31 teams, the newcomer and team-0 to team-29, which leaves no
    // orphan. The second knows no teams, and the third removes the callback.
    const std::vector<IStadiumContainer::LeagueTeamIds> noneToTake = {
        [&playing] { return playing; }, [] { return std::vector<std::string>{}; }, nullptr};
    for (std::size_t index = 0; index < noneToTake.size(); ++index) {
        Store().SetLeagueTeamIds(noneToTake[index]);
        StoreLeague(30);
        EXPECT_FALSE(Store().GetStadiumByTeamId("newcomer")) << index;
        EXPECT_FALSE(Store().GetNullableStadiumByTeamId("newcomer")) << index;
    }
}

TEST_F(StadiumStore, ARestartReadsTheSlotAgain) {
    StoreLeague(1);
    Store().GetNullableStadiumByTeamId("team-0")->Name = "Unsaved Name";
    Store().RestartGame();
    EXPECT_EQ(Store().GetNullableStadiumByTeamId("team-0")->Name, "Park");

    Store().GetNullableStadiumByTeamId("team-0")->Name = "Saved Name";
    // Without an argument the save writes the list the container currently holds, including
    // changes made through the pointers it gave out.
    Store().SaveListStadiums();
    Store().RestartGame();
    EXPECT_EQ(Store().GetNullableStadiumByTeamId("team-0")->Name, "Saved Name");
}

TEST_F(StadiumStore, AResetContestStaysGoneUntilTheNextOne) {
    auto challenge = std::make_shared<StadiumChefChallenge>();
    challenge->ListParticipantIds = {"team-0", "team-1"};
    // The optional must hold a list before a grade can be added. The meals stay unset, and line by
    // line they must come back unset rather than empty.
    challenge->mapChefIdAndGrade.emplace();
    challenge->mapChefIdAndGrade->emplace_back("team-1", 8);
    Store().SaveChefChallenge(challenge);
    Store().RestartGame();
    const auto loaded = Store().GetChefChallenge();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ListParticipantIds, challenge->ListParticipantIds);
    ASSERT_TRUE(loaded->mapChefIdAndGrade);
    EXPECT_EQ(*loaded->mapChefIdAndGrade, *challenge->mapChefIdAndGrade);
    EXPECT_FALSE(loaded->mapChefIdAndMeal);

    Store().ResetChefChallenge();
    EXPECT_FALSE(Store().GetChefChallenge());
    // The second check, after a restart, shows that the reset reached the slot and not just
    // memory.
    Store().RestartGame();
    EXPECT_FALSE(Store().GetChefChallenge());
    Store().SaveChefChallenge(std::make_shared<StadiumChefChallenge>());
    EXPECT_TRUE(Store().GetChefChallenge());
}

TEST_F(StadiumStore, MonumentsAreStoredWithTheirBuildingTime) {
    // This is the container's own list, so adding to it is enough for the save without an argument
    // to store the monument.
    auto& monuments = Store().GetListSouvenirs();
    monuments.emplace_back(StadiumSouvenir::SouvenirSection::LeftField, Souvenir::SouvenirType::CUP,
                           StadiumSouvenir::SouvenirMonumentType::Banner, "team-0", "Comets", "A banner.", 3);
    monuments.back().EndBuilding = 1'000'000;
    // Copied, because the reference to the list must not be used after the restart.
    const std::string id = monuments.back().Id;
    Store().SaveListSouvenirs();
    Store().RestartGame();

    ASSERT_EQ(Store().GetListSouvenirs().size(), 1u);
    const auto& monument = Store().GetListSouvenirs().front();
    EXPECT_EQ(monument.Id, id);
    EXPECT_EQ(monument.Section, StadiumSouvenir::SouvenirSection::LeftField);
    EXPECT_EQ(monument.MonumentType, StadiumSouvenir::SouvenirMonumentType::Banner);
    EXPECT_EQ(monument.Rarity, StadiumSouvenir::SouvenirRarity::Common);
    EXPECT_EQ(monument.Year, 3);
    // Building lasts while the given time is below EndBuilding, and at exactly 1,000,000 it is
    // over.
    EXPECT_TRUE(monument.IsBuilding(999'999));
    EXPECT_FALSE(monument.IsBuilding(1'000'000));
}

} // namespace
} // namespace xb
