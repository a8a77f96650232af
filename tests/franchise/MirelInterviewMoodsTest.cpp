// The clubhouse mood the press interview reads from the players' personalities.

#include "franchise/MirelInterviewMoods.h"

#include "franchise/PeopleFixture.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

class MirelInterviewMoodsTest : public test::PeopleTest {
protected:
    void SetPleasure(std::size_t playerIndex, int pleasure) {
        // at() throws when the index is beyond the team, so a wrong index stops the test.
        const auto player = coachTeam.GetListAllPlayers().at(playerIndex);
        mirel.GetNpcPersonnality(*player, true)->Pleasure = pleasure;
    }

    MirelInterviewMoods moods{mirel};
};

TEST_F(MirelInterviewMoodsTest, AClubWithoutPersonalitiesIsCalmAndGetsNone) {
    EXPECT_EQ(moods.ClubhouseMood(coachTeam), 0);
    EXPECT_TRUE(mirel.GetPersonnalities().empty()) << "reading the mood creates nobody";
}

TEST_F(MirelInterviewMoodsTest, TheAveragePleasureOfThePlayersWithAPersonalityDecides) {
    // Two unhappy players and one without a personality: only the two count.
    SetPleasure(0, -60);
    // The average is (-60 - 30) / 2 = -45, which is mood -2. Counting one more player as 0 would
    // give -30 and only -1.
    SetPleasure(1, -30);
    EXPECT_EQ(moods.ClubhouseMood(coachTeam), -2);
    // Now the average is (-60 + 20) / 2 = -20, inside the band of -1.
    SetPleasure(1, 20);
    EXPECT_EQ(moods.ClubhouseMood(coachTeam), -1);
    EXPECT_EQ(mirel.GetPersonnalities().size(), 2u);
}

TEST(MirelInterviewMoodsBandsTest, PleasureBandsMapToFiveMoods) {
    // The bands mirror each other around 0 and each limit belongs to the stronger mood: 15 is
    // already 1 and 14.9 still 0, -40 is already -2 and -39.5 still -1.
    const std::pair<double, int> cases[] = {{-100, -2}, {-40, -2}, {-39.5, -1}, {-15, -1}, {-14.9, 0}, {0, 0},
                                            {14.9, 0},  {15, 1},   {39.9, 1},   {40, 2},   {100, 2}};
    for (const auto& [pleasure, mood] : cases)
        EXPECT_EQ(MirelInterviewMoods::MoodOfAveragePleasure(pleasure), mood) << pleasure;
}

} // namespace
} // namespace xb
