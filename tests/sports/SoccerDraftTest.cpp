// The soccer draft class and a computer club's pick: prospects of the league's
// gender, the shared reveal chance, the pick's quality and a pick that takes
// the first stored prospect of the most needed line, whatever the ratings.

#include "sports/soccer/SoccerDraftClass.h"
#include "sports/soccer/SoccerDraftEngine.h"
#include "sports/SoccerLeagueSlot.h"
#include "sports/SoccerTestPlayers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace xb {
namespace {

class SoccerDraftTest : public test::SoccerLeagueSlot {
protected:
    // The season is saved to the shared container before a test body runs. The draft classes below
    // are built without any argument that names the league or its gender.
    explicit SoccerDraftTest(bool isWomenLeague = false) : SoccerLeagueSlot(1115, isWomenLeague) {
        SoccerDataContainer::Instance()->SaveSeason(season, false);
    }
};

// GoogleTest builds a fixture without arguments, so the women's league needs a class of its own to
// pass the flag.
class SoccerWomenDraftTest : public SoccerDraftTest {
protected:
    SoccerWomenDraftTest() : SoccerDraftTest(true) {}
};

int CountOfGender(const SoccerDraftClass& draft, int gender) {
    return static_cast<int>(std::count_if(draft.ListPlayers.begin(), draft.ListPlayers.end(),
                                          [gender](const auto& player) { return player->Gender == gender; }));
}

TEST_F(SoccerWomenDraftTest, AWomensLeagueDraftsOneHundredWomen) {
    SoccerDraftClass draft;
    EXPECT_EQ(draft.GeneratePlayers().size(), 100u);
    EXPECT_EQ(CountOfGender(draft, SportsPlayer::GENDER_FEMALE), 100);
}

TEST_F(SoccerDraftTest, AMensLeagueDraftsOneHundredMenRevealedAtTheSharedChanceAndValuedByRound) {
    SoccerDraftClass draft;
    EXPECT_EQ(draft.GeneratePlayers().size(), 100u);
    EXPECT_EQ(CountOfGender(draft, SportsPlayer::GENDER_MALE), 100);
    EXPECT_EQ(draft.ChanceToRevealProspect(), 75);
    const auto prospect = test::SoccerRatedAt(SoccerPlayer::PositionType::Attack, 61, "prospect");
    // The cast drops the fraction: a rating of 61 gives 48.8, which becomes 48, and a second-round
    // pick is then worth 68.
    const int draftRating = static_cast<int>(0.8 * prospect->GetPlayerRating());
    EXPECT_EQ(draft.GetDraftPickQuality(*prospect, 2), draftRating + 20);
    EXPECT_EQ(draft.GetPlayerById(draft.ListPlayers[7]->Id), draft.ListPlayers[7]);
    draft.RemovePlayerFromList(*draft.ListPlayers[7]);
    EXPECT_EQ(draft.ListPlayers.size(), 99u);
}

TEST_F(SoccerDraftTest, APickTakesTheFirstStoredProspectOfTheMostNeededLine) {
    using Position = SoccerPlayer::PositionType;
    // The club's four defenders are rated 30 and its other players 80, which is meant to make
    // defence the line most in need.
    SoccerTeam club("Lowmere", "Strays", "#333333");
    for (const auto& [position, count, rating] :
         {std::tuple{Position::Goalkeeper, 2, 80}, std::tuple{Position::Defense, 4, 30},
          std::tuple{Position::Middle, 3, 80}, std::tuple{Position::Attack, 3, 80}})
        for (int index = 0; index < count; ++index)
            club.AddNewPlayer(test::SoccerRatedAt(position, rating, "p" + std::to_string(club.ListPlayers.size())),
                              false);
    auto needs = club.listTeamNeeds();
    // Puts the greatest need first, and lines with equal need keep the order in which the club
    // listed them.
    std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // The picks below prove something only if defence really comes first, so the test stops here
    // otherwise.
    ASSERT_EQ(needs.front().first, "Defense");

    SoccerDraftClass draft;
    // The order matters: the defender rated 40 stands before the one rated 90, and the striker
    // rated 95 before both. Choosing by rating or by place in the list alone would give another
    // player.
    draft.ListPlayers = {test::SoccerRatedAt(Position::Attack, 95, "striker"),
                         test::SoccerRatedAt(Position::Defense, 40, "first defender"),
                         test::SoccerRatedAt(Position::Defense, 90, "better defender")};
    SoccerDraftEngine engine;
    EXPECT_EQ(engine.ChoosePlayerToDraft(draft, nullptr, club)->Id, "first defender");
    // With no defender left the pick must move on to a less needed line instead of returning
    // nobody. An empty class, checked last, gives a null player.
    draft.ListPlayers = {draft.ListPlayers.front()};
    EXPECT_EQ(engine.ChoosePlayerToDraft(draft, nullptr, club)->Id, "striker");
    draft.ListPlayers.clear();
    EXPECT_FALSE(engine.ChoosePlayerToDraft(draft, nullptr, club));
}

} // namespace
} // namespace xb
