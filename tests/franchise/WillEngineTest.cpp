// The save's player traits: given from a template at most once, naming
// another person where the template asks, taken away, forgotten at a
// retirement, and stored in the slot.

#include "franchise/PeopleFixture.h"
#include "state/DataContainer.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Condition = WillTraitMetadata::OtherPlayerCondition;

// The engine under test, the team and the saver come from the base fixture, so an engine that
// writes its store can be checked through the same saver.
class WillEngineTest : public test::PeopleTest {
protected:
    // Sets just the three fields the tests vary. A {0} in the name marks where the other person's
    // name goes.
    static WillTraitMetadata Template(const std::string& id, const std::string& name, Condition condition) {
        WillTraitMetadata trait;
        trait.Id = id;
        trait.Name = name;
        trait.Condition = condition;
        return trait;
    }

    // The first batter plays the trait holder throughout. The list is read unchecked, so the
    // fixture's team needs at least one batter, and two for the retirement test.
    const BaseballBatter& Batter() const { return *coachTeam.listBatters.front(); }
};

TEST_F(WillEngineTest, ATemplateGivesOneTraitWhateverHowOftenItIsGiven) {
    const auto early = Template("early", "Early bird", Condition::NONE);
    will.AddTraitToPlayer(Batter(), coachTeam, early);
    // The second call with the same template id must change nothing, so the list below still has
    // one entry.
    will.AddTraitToPlayer(Batter(), coachTeam, early);
    const auto traits = will.GetTraitsForPlayer(Batter());
    ASSERT_EQ(traits.size(), 1u);
    EXPECT_EQ(traits[0], WillTrait("early", "Early bird"));
    EXPECT_TRUE(will.HasPlayerTrait(Batter(), "early"));
    EXPECT_FALSE(will.HasPlayerTrait(Batter(), "late"));
}

TEST_F(WillEngineTest, TheOtherPersonOfATemplateComesFromTheTeamAndNeverIsThePlayer) {
    // The order of these four calls matters: the checks below find the traits by position, 0 to 3.
    will.AddTraitToPlayer(Batter(), coachTeam, Template("grudge", "Grudge against {0}", Condition::COACH));
    will.AddTraitToPlayer(Batter(), coachTeam, Template("mate", "Cage partner of {0}", Condition::BATTER));
    will.AddTraitToPlayer(Batter(), coachTeam, Template("arm", "Trusts {0}", Condition::PITCHER));
    will.AddTraitToPlayer(Batter(), coachTeam, Template("pal", "Pals with {0}", Condition::PLAYER));
    const auto traits = will.GetTraitsForPlayer(Batter());
    ASSERT_EQ(traits.size(), 4u);
    EXPECT_EQ(traits[0].Label, "Grudge against Whitcombe");
    // Cuts the fixed prefix off the label, leaving the inserted name, and checks on the way that
    // it is not the holder's own.
    const auto named = [&](const WillTrait& trait, const std::string& prefix) {
        const std::string name = trait.Label.substr(prefix.size());
        EXPECT_NE(name, Batter().Name);
        return name;
    };
    bool inLineup = false;
    for (const auto& batter : coachTeam.BattingLineup())
        inLineup = inLineup || batter->Name == named(traits[1], "Cage partner of ");
    EXPECT_TRUE(inLineup);
    bool isPitcher = false;
    for (const auto& pitcher : coachTeam.listPitchers)
        isPitcher = isPitcher || pitcher->Name == named(traits[2], "Trusts ");
    EXPECT_TRUE(isPitcher);
    named(traits[3], "Pals with ");
}

TEST_F(WillEngineTest, ATemplateWithNobodyToNameGivesNothing) {
    // With one pitcher left, the sole candidate is the player himself. No trait is added, and
    // nothing is written to the store either.
    coachTeam.listPitchers.resize(1);
    const auto& onlyPitcher = *coachTeam.listPitchers.front();
    will.AddTraitToPlayer(onlyPitcher, coachTeam, Template("arm", "Trusts {0}", Condition::PITCHER));
    EXPECT_TRUE(will.GetTraitsForPlayer(onlyPitcher).empty());
    EXPECT_FALSE(saver->Load<WillEngine::TraitMap>(WillEngine::PREFS_WILL));
}

TEST_F(WillEngineTest, ThePlayersListIsACopyAndTheStoreFollowsEveryChange) {
    // Asking about a player without traits gives an empty list and must not create an entry for
    // him in the map.
    auto copy = will.GetTraitsForPlayer(Batter());
    copy.emplace_back("ghost", "Ghost");
    EXPECT_TRUE(will.GetMapPlayerIdAndTraits().empty());

    const auto early = Template("early", "Early bird", Condition::NONE);
    will.AddTraitToPlayer(Batter(), coachTeam, early);
    will.AddTraitToPlayer(*coachTeam.listBatters[1], coachTeam,
                          Template("owl", "Night owl", Condition::NONE));
    auto stored = saver->Load<WillEngine::TraitMap>(WillEngine::PREFS_WILL);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, will.GetMapPlayerIdAndTraits());

    will.RemoveTraitFromPlayer(Batter(), early);
    EXPECT_FALSE(will.HasPlayerTrait(Batter(), "early"));
    will.OnPlayerRetired(*coachTeam.listBatters[1]);
    // Retirement drops the player in memory but does not write, so the stored map still holds him
    // until the explicit save below.
    EXPECT_EQ(saver->Load<WillEngine::TraitMap>(WillEngine::PREFS_WILL)->count(coachTeam.listBatters[1]->Id),
              1u);
    will.SaveWillTraits();
    stored = saver->Load<WillEngine::TraitMap>(WillEngine::PREFS_WILL);
    EXPECT_EQ(stored->count(coachTeam.listBatters[1]->Id), 0u);
    // Removing the last trait leaves an empty list under the player's id; at() would throw if the
    // key had gone too.
    EXPECT_TRUE(stored->at(Batter().Id).empty());
}

TEST_F(WillEngineTest, SavingBeforeAnyLoadLeavesTheStoredTraits) {
    will.AddTraitToPlayer(Batter(), coachTeam, Template("early", "Early bird", Condition::NONE));
    // A second engine on the same host has loaded nothing yet. Its save must not replace the
    // stored map with an empty one, which the trait found after RestartGame proves.
    WillEngine fresh{DataContainer::Instance().FranchiseHost()};
    fresh.SaveWillTraits();
    EXPECT_EQ(fresh.ExportTraits(), nullptr);
    fresh.RestartGame();
    EXPECT_TRUE(fresh.HasPlayerTrait(Batter(), "early"));
}

} // namespace
} // namespace xb
