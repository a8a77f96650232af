// Generated chefs, the chefs of computer stadiums, and the user's weekly
// cooking show from its opening to its reward.

#include "StadiumFixture.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballSeason.h"
#include "stadium/StadiumChefChallenge.h"
#include "stadium/StadiumContainer.h"
#include "stadium/StadiumEngine.h"
#include "text/BaseProceduralTextEngine.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Sets up one user stadium and two computer stadiums, with a profile pointing at the user's. The
// tests change and inspect these objects directly and rely on the container working on the same
// ones.
class Chefs : public test::StadiumSlotTest {
protected:
    Chefs() {
        catalogue->StadiumChefData.ListSkinColors = {"#a1b2c3"};
        // Written without "#" and in lower case, unlike the skin colour, so that generated chefs
        // show both forms being normalised to plain upper-case hex.
        catalogue->StadiumChefData.ListHairColors = {"0f0f0f"};
        catalogue->StadiumChefData.ShowRewardTp = 500;
        catalogue->StadiumChefData.ShowRewardFinalLossTp = 100;
        auto list = std::make_shared<IStadiumContainer::StadiumList>();
        for (const char* id : {"user", "cpu1", "cpu2"})
            list->push_back(std::make_shared<Stadium>(id, std::string(id) + " Park"));
        engine.StadiumContainer->SaveListStadiums(list);
        stadiums = list;
        profile.TeamId = "user";
    }
    // The game type lives in a singleton and the candidates in the engine, so both are put back
    // for the tests that follow.
    ~Chefs() override {
        DataContainer::Instance().Type = GameType::Baseball;
        engine.listAvailableChefs.clear();
    }

    // Valid because "user" is the first id pushed in the constructor.
    Stadium& User() { return *stadiums->front(); }

    // The days of a season on which the show is open, the user's chef hired.
    std::vector<int> OpeningDays(int seasonsCount) {
        profile.SeasonsCount = seasonsCount;
        std::vector<int> days;
        for (int day = 0; day <= 21; ++day) {
            season.CurrentDay = day;
            // Cleared before each call, so a day is recorded only if that call opened the show and
            // not because an earlier day did.
            User().IsCuisineShowAvailable = false;
            engine.ManageChefChallenge(season, profile);
            if (User().IsCuisineShowAvailable) days.push_back(day);
        }
        return days;
    }

    BaseballSeason season;
    PlayerProfile profile;
    BaseProceduralTextEngine textEngine;
    std::shared_ptr<IStadiumContainer::StadiumList> stadiums;
};

TEST_F(Chefs, TheShowOpensEverySeventhDayFromTheSecondSeason) {
    EXPECT_TRUE(OpeningDays(1).empty());
    // Day 0 is in the tested range but is no opening day, although it divides by seven.
    EXPECT_EQ(OpeningDays(2), (std::vector<int>{7, 14, 21}));
    season.IsPreseason = true;
    EXPECT_TRUE(OpeningDays(2).empty());
}

TEST_F(Chefs, AClosedShowStaysClosedForTheSeason) {
    profile.SeasonsCount = 2;
    User().Chef = std::make_shared<StadiumChef>();
    season.CurrentDay = 14;
    engine.ManageChefChallenge(season, profile);
    ASSERT_TRUE(engine.IsChefChallengeAvailable(season, "user"));

    BaseballTeam team;
    // A default contest has not reached FINISHED_ROUND, so closing returns false. The show is
    // still closed for the season: day 21, normally an opening day, no longer opens it.
    const StadiumChefChallenge running;
    EXPECT_FALSE(engine.CloseChefShow(team, User(), running));
    season.CurrentDay = 21;
    engine.ManageChefChallenge(season, profile);
    EXPECT_FALSE(User().IsCuisineShowAvailable);
    EXPECT_FALSE(engine.IsChefChallengeAvailable(season, "user"));
}

TEST_F(Chefs, WithoutAContestTheShowIsOverAfterDayThirty) {
    User().Chef = std::make_shared<StadiumChef>();
    User().IsCuisineShowAvailable = true;
    season.CurrentDay = 28;
    EXPECT_TRUE(engine.IsChefChallengeAvailable(season, "user"));
    // Day 35 is a multiple of seven like day 28, so it is the limit on days and not the weekly
    // rhythm that ends the show here.
    season.CurrentDay = 35;
    EXPECT_FALSE(engine.IsChefChallengeAvailable(season, "user"));
    // A stored contest lifts the limit, so a user who has started one can finish it after day
    // thirty.
    engine.StadiumContainer->SaveChefChallenge(std::make_shared<StadiumChefChallenge>());
    EXPECT_TRUE(engine.IsChefChallengeAvailable(season, "user"));
    EXPECT_TRUE(engine.IsChefChallengeInProgress("user"));
}

TEST_F(Chefs, AFinishedContestRewardsTheWinnerMoreThanTheLoser) {
    BaseballTeam team;
    StadiumChefChallenge contest;
    // A finished contest whose one remaining participant is the user counts as won and pays
    // ShowRewardTp.
    contest.CurrentRound = StadiumChefChallenge::FINISHED_ROUND;
    contest.ListRemainingParticipants = {"user"};
    const int points = team.TrainingPoints();
    engine.StadiumContainer->SaveChefChallenge(std::make_shared<StadiumChefChallenge>(contest));

    EXPECT_TRUE(engine.CloseChefShow(team, User(), contest));
    EXPECT_EQ(team.TrainingPoints(), points + 500);
    EXPECT_TRUE(User().IsCuisineShowFinished);
    // Closing also removes the stored contest, so it cannot count as in progress afterwards.
    EXPECT_FALSE(engine.StadiumContainer->GetChefChallenge());

    contest.ListRemainingParticipants = {"cpu1"};
    EXPECT_TRUE(engine.CloseChefShow(team, User(), contest));
    // The 500 of the win are still included: the lost final adds ShowRewardFinalLossTp, 100, for
    // 600 in total.
    EXPECT_EQ(team.TrainingPoints(), points + 600);
}

TEST_F(Chefs, AGeneratedChefHasYearsLeftAndDistinctIngredients) {
    // Generation is random, so the ranges are checked over many draws.
    for (int draw = 0; draw < 200; ++draw) {
        const StadiumChef chef = engine.GenerateChef(textEngine);
        EXPECT_GE(chef.Age, 24);
        EXPECT_LE(chef.Age, 60);
        // Even the oldest chef, aged 60, has at least three years left, and retirement at 63 still
        // fits under the limit of 72.
        EXPECT_GE(chef.RetirementAge, chef.Age + 3);
        EXPECT_LE(chef.RetirementAge, 72);
        ASSERT_EQ(chef.ListSpecialties.size(), 1u);
        // An ingredient cannot be both a weakness and a source of a bonus.
        for (const auto ingredient : chef.ListUnskilledIngredients)
            EXPECT_FALSE(chef.HasBonusWithIngredient(ingredient));
        EXPECT_EQ(chef.SkinColor, "A1B2C3");
        EXPECT_EQ(chef.HairColor, "0F0F0F");
    }
}

TEST_F(Chefs, TheCandidatesStayUntilTwoAreLeft) {
    // A copy, so the original front candidate stays available for comparison after the engine's
    // list is cut.
    const auto first = engine.GetListAvailableChefs(textEngine);
    ASSERT_EQ(first.size(), 5u);
    engine.listAvailableChefs.resize(3);
    EXPECT_EQ(engine.GetListAvailableChefs(textEngine).front(), first.front());
    // Two or fewer candidates cause a new draw of five that replaces the leftovers too, hence the
    // different front; three are still kept.
    engine.listAvailableChefs.resize(2);
    EXPECT_NE(engine.GetListAvailableChefs(textEngine).front(), first.front());
    EXPECT_EQ(engine.listAvailableChefs.size(), 5u);
}

TEST_F(Chefs, ComputerStadiumsGetChefsOnlyInBaseballWhenChefsAreOffered) {
    // Chefs are not on offer in the catalogue yet, so the computer stadiums stay empty. Offering
    // them in football changes nothing either, since both conditions must hold.
    engine.FillEmptyChefsSpot("user");
    EXPECT_FALSE((*stadiums)[1]->Chef);

    catalogue->AreChefsAvailable = true;
    DataContainer::Instance().Type = GameType::Football;
    engine.FillEmptyChefsSpot("user");
    EXPECT_FALSE((*stadiums)[1]->Chef);

    DataContainer::Instance().Type = GameType::Baseball;
    // Hiring for the user also fills the computer stadiums without a chef, so no separate call is
    // needed. Their chefs come without a biography.
    engine.RecruitChef(User(), std::make_shared<StadiumChef>(), "user");
    ASSERT_TRUE((*stadiums)[1]->Chef);
    ASSERT_TRUE((*stadiums)[2]->Chef);
    EXPECT_TRUE((*stadiums)[1]->Chef->Bio.empty());
    EXPECT_TRUE(User().Chef);
}

} // namespace
} // namespace xb
