// How a person's relationships live from game to game: the limits that turn
// friends into partners and couples apart, the links with teammates, new
// friends and the feed posts about a teammate.

#include "franchise/PeopleFixture.h"
#include "model/SeasonConfig.h"
#include "state/DataContainer.h"

#include <array>
#include <gtest/gtest.h>

namespace xb {
namespace {

using Type = NpcRelationship::RelationshipType;
using Memory = NpcMemory::MemoryType;

// Adds a fixed tuning to the people fixture, so that each test switches on just the daily step it
// is about.
class NpcRelationshipTest : public test::PeopleTest {
protected:
    NpcRelationshipTest() {
        // 101 lies above a full percentage, so the relationship update goes through on each call.
        // The three zeros below keep new friends, mood balancing and feed posts from disturbing
        // the lists and moods a test checks.
        tuning.RelationshipUpdateProbability = 101;
        tuning.ProbabilityToCreateNewRelationships = 0;
        tuning.ProbabilityToBalanceHumors = 0;
        tuning.ProbabilityToPostAboutTeammatesRelationship = 0;
    }

    // The other person is always Maren Holt, so tests can look for that name in memories and
    // posts. Health is set after construction to replace the value the relationship starts with.
    static NpcRelationship Link(Type type, int health) {
        GenericNpc other;
        other.FirstName = "Maren";
        other.Name = "Holt";
        NpcRelationship relationship(type, other);
        relationship.HealthPoints = health;
        return relationship;
    }

    // The reference points into coachTeam, so it holds only while the first batter stays in that
    // list.
    const BaseballBatter& Player() const { return *coachTeam.listBatters.front(); }

    // Passes tuning as it stands at the call, so a test may change a chance just before it without
    // calling UseTuning. There is no season config and no text engine here, and the feed stays
    // null unless a test wants posts.
    void UpdateDay(NpcPersonnality& person, IPersonaEngine* feed = nullptr) {
        person.UpdateRelationships(Player(), nullptr, tuning, nullptr, feed,
                                   DataContainer::Instance().FranchiseHost());
    }
};

// At -5 health a link breaks. Dating falls back to Friend with a Breakup memory and Married turns
// to Divorced with a Divorce memory, while Teammates and Divorced are removed. Five links thus
// become three, still in list order, with the healthy friend last.
TEST_F(NpcRelationshipTest, CouplesThatFallApartChangeTypeAndTheOthersAreDropped) {
    NpcPersonnality person;
    person.ListRelationships = {Link(Type::Dating, -5), Link(Type::Married, -5), Link(Type::Teammates, -5),
                                Link(Type::Divorced, -5), Link(Type::Friend, 50)};
    UpdateDay(person);
    ASSERT_EQ(person.ListRelationships.size(), 3u);
    EXPECT_EQ(person.ListRelationships[0].Type, Type::Friend);
    EXPECT_EQ(person.ListRelationships[1].Type, Type::Divorced);
    // Only the first two links changed type and got a fresh health between 10 and 30; without that
    // reset they would break again on the next update. The third is the friend who began at 50.
    for (int i = 0; i < 2; ++i) {
        EXPECT_GE(person.ListRelationships[i].HealthPoints, 10);
        EXPECT_LE(person.ListRelationships[i].HealthPoints, 30);
    }
    std::vector<Memory> memories;
    for (const auto& memory : person.ListMemories)
        memories.push_back(memory.Type);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The order of the memories follows the order of the links.
    EXPECT_EQ(memories, (std::vector<Memory>{Memory::Breakup, Memory::Divorce}));
    EXPECT_EQ(person.ListMemories[0].OtherEntityNpcName, "Maren");
}

// Health 110 is enough to turn a friend into a partner, but the step also depends on the rest of
// the list: the second person already has a Dating link, so the same 110 leaves the friend a
// friend.
TEST_F(NpcRelationshipTest, AStrongFriendshipTurnsToDatingOnlyForSomeoneNotInLove) {
    NpcPersonnality single;
    single.ListRelationships = {Link(Type::Friend, 110)};
    UpdateDay(single);
    EXPECT_EQ(single.ListRelationships[0].Type, Type::Dating);
    EXPECT_TRUE(single.IsInLove());
    ASSERT_EQ(single.ListMemories.size(), 1u);
    EXPECT_EQ(single.ListMemories[0].Type, Memory::Dating);

    NpcPersonnality dating;
    dating.ListRelationships = {Link(Type::Dating, 50), Link(Type::Friend, 110)};
    UpdateDay(dating);
    EXPECT_EQ(dating.ListRelationships[1].Type, Type::Friend);
    EXPECT_EQ(dating.GetLoveRelationship()->RelationshipNpc.Name, "Holt");
}

// The wedding sets off from 110 and must leave the couple with at least 50 health, well away from
// breaking up.
TEST_F(NpcRelationshipTest, AStrongCoupleMarries) {
    NpcPersonnality person;
    person.ListRelationships = {Link(Type::Dating, 110)};
    UpdateDay(person);
    EXPECT_EQ(person.ListRelationships[0].Type, Type::Married);
    EXPECT_GE(person.ListRelationships[0].HealthPoints, 50);
    EXPECT_EQ(person.ListMemories.back().Type, Memory::Wedding);
}

TEST_F(NpcRelationshipTest, NoRollNoChange) {
    // With a chance of 1 instead of 101 the update does not go through in this call, so the health
    // keeps its exact 50.
    tuning.RelationshipUpdateProbability = 1;
    NpcPersonnality person;
    person.ListRelationships = {Link(Type::Dating, 50)};
    UpdateDay(person);
    EXPECT_EQ(person.ListRelationships[0].HealthPoints, 50);
}

TEST_F(NpcRelationshipTest, NewFriendsStopAtTheLimitOrInLoveButTeammateLinksDoNot) {
    tuning.ProbabilityToCreateNewRelationships = 100;
    // With updates off, no friendship can grow into Dating, which would itself stop new friends
    // and blur which limit is being tested.
    tuning.RelationshipUpdateProbability = 0;
    tuning.MaxFriends = 2;
    NpcPersonnality person;
    // Three days at a chance of 100 with room for two friends: the last day must add nobody.
    UpdateDay(person);
    UpdateDay(person);
    UpdateDay(person);
    ASSERT_EQ(person.ListRelationships.size(), 2u);
    EXPECT_EQ(person.ListRelationships[0].Type, Type::Friend);
    // A friend gets a name even though UpdateDay passes no text engine.
    EXPECT_FALSE(person.ListRelationships[0].RelationshipNpc.Name.empty());
    EXPECT_EQ(person.ListRelationships[0].RelationshipNpc.Gender, Npc::GENDER_MALE);

    NpcPersonnality inLove;
    inLove.ListRelationships = {Link(Type::Dating, 50)};
    UpdateDay(inLove);
    EXPECT_EQ(inLove.ListRelationships.size(), 1u);

    // The list is already at MaxFriends, yet a teammate link is added, so the limit applies to
    // Friend links and not to the list as a whole.
    person.MayBecomeFriendWithTeammate(Player(), coachTeam, tuning);
    ASSERT_EQ(person.ListRelationships.size(), 3u);
    const auto& link = person.ListRelationships.back();
    EXPECT_EQ(link.Type, Type::Teammates);
    // A teammate is stored by Id, with FirstName left empty, and is looked up through the team.
    // The player must never be linked to himself.
    EXPECT_NE(link.RelationshipNpc.Id, Player().Id);
    EXPECT_TRUE(coachTeam.getPlayerById(link.RelationshipNpc.Id));
    EXPECT_TRUE(link.RelationshipNpc.FirstName.empty());
    // A second try adds nothing, so a person with a teammate link does not collect another one
    // here.
    person.MayBecomeFriendWithTeammate(Player(), coachTeam, tuning);
    EXPECT_EQ(person.ListRelationships.size(), 3u);
}

TEST_F(NpcRelationshipTest, AFriendInAMensLeagueIsAWomanAndAWomensLeagueFriendAMan) {
    tuning.ProbabilityToCreateNewRelationships = 100;
    tuning.RelationshipUpdateProbability = 0;
    // 40 is above the 30 days played, so the limit cannot cut the sample short, and with updates
    // off nobody falls in love and stops making friends.
    tuning.MaxFriends = 40;
    SeasonConfig men;
    SeasonConfig women;
    women.IsWomenLeague = true;
    NpcPersonnality inMen;
    NpcPersonnality inWomen;
    for (int day = 0; day < 30; ++day) {
        inMen.UpdateRelationships(Player(), &men, tuning,
                                  DataContainer::Instance().ProceduralTextEngine.get(), nullptr,
                                  DataContainer::Instance().FranchiseHost());
        inWomen.UpdateRelationships(Player(), &women, tuning,
                                    DataContainer::Instance().ProceduralTextEngine.get(), nullptr,
                                    DataContainer::Instance().FranchiseHost());
    }
    int menWomen = 0;
    int womenMen = 0;
    for (const auto& friendship : inMen.ListRelationships) {
        // The comparison adds 1 when true and 0 when false.
        menWomen += friendship.RelationshipNpc.Gender == Npc::GENDER_FEMALE;
        EXPECT_FALSE(friendship.RelationshipNpc.FirstName.empty());
        EXPECT_GE(friendship.RelationshipNpc.Age, 21);
        EXPECT_LE(friendship.RelationshipNpc.Age, 45);
    }
    for (const auto& friendship : inWomen.ListRelationships)
        womenMen += friendship.RelationshipNpc.Gender == Npc::GENDER_MALE;
    // A flip to the league's own gender comes on a roll of 4 or less.
    EXPECT_GE(menWomen, 24);
    // Both bounds ask for 24 of the 30 days, which leaves room for six exceptions from the random
    // flip.
    EXPECT_GE(womenMen, 24);
}

// The limits are strict: 91 posts a love message and 90 nothing, 9 posts a hate message and 10
// nothing. The chance of 101 makes sure that silence comes from the health and not from a failed
// roll.
TEST_F(NpcRelationshipTest, OnlyAVeryStrongOrBrokenTeammateLinkIsPosted) {
    tuning.RelationshipUpdateProbability = 0;
    tuning.ProbabilityToPostAboutTeammatesRelationship = 101;
    // PLAYER is also the start of PLAYER2, so the longer word must be handled first; otherwise the
    // text would read "Abara2". HEA becomes "he" because the fixture makes all players male.
    tuning.ListTeammatesLoveMessages = {"PLAYER and PLAYER2 are close; HEA says so."};
    tuning.ListTeammatesHateMessages = {"PLAYER and PLAYER2 are feuding."};
    const std::pair<int, std::string> cases[] = {{95, "love"}, {50, ""},    {91, "love"},
                                                 {90, ""},     {9, "hate"}, {10, ""}};
    for (const auto& [health, kind] : cases) {
        NpcPersonnality person;
        auto link = Link(Type::Teammates, health);
        link.RelationshipNpc.Name = "O'Hara";
        person.ListRelationships = {link};
        // The same feed serves all six cases and keeps its earlier posts, so each case compares
        // with the count just before its own update.
        const auto before = feed->GetListMessages().size();
        UpdateDay(person, feed.get());
        const auto posts = feed->GetListMessages();
        ASSERT_EQ(posts.size(), before + (kind.empty() ? 0 : 1)) << health;
        const std::string expected =
            kind == "love" ? "Abara and O'Hara are close; he says so." : "Abara and O'Hara are feuding.";
        if (!kind.empty()) {
            EXPECT_EQ(posts.back().Content, expected);
        }
    }
}

// Two extremes of opposite sign each move 20 towards zero, and only one pair moves per call.
// Pleasure and arousal are tried first, then pleasure and dominance: (-60, 60, -60) becomes (-40,
// 40, -60), with dominance left alone. A 40 is not extreme enough to pair with -60, and two
// extremes of the same sign, as in (-60, 20, -60), stay put.
TEST_F(NpcRelationshipTest, ExtremeMoodsAreEvenedOut) {
    const std::array<int, 3> cases[][2] = {
        {{-60, 60, -60}, {-40, 40, -60}}, {{-60, -60, 60}, {-40, -60, 40}}, {{60, -60, -60}, {40, -40, -60}},
        {{60, 0, -60}, {40, 0, -40}},     {{-60, 40, 40}, {-60, 40, 40}},   {{-60, 20, -60}, {-60, 20, -60}}};
    for (const auto& [before, after] : cases) {
        NpcPersonnality person;
        person.Pleasure = before[0];
        person.Arousal = before[1];
        person.Dominance = before[2];
        person.BalancePadIfPossible();
        EXPECT_EQ((std::array<int, 3>{person.Pleasure, person.Arousal, person.Dominance}), after)
            << before[0] << " " << before[1] << " " << before[2];
    }
}

} // namespace
} // namespace xb
