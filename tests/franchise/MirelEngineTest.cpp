// The personality engine over a save slot: what the user's games, awards,
// contracts and season changes do to his players, what it stores, and the
// replies it finds for a talk.

#include "franchise/PeopleFixture.h"
#include "sports/baseball/BaseballGameResults.h"
#include "sports/baseball/BaseballMinorTeam.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Memory = NpcMemory::MemoryType;

class MirelEngineTest : public test::PeopleTest {
protected:
    MirelEngineTest() {
        // A certain win memory and no new relationships take chance out of the results, so that a
        // test can name the exact memories it expects.
        tuning.MemoryWinProbability = 100;
        tuning.ProbabilityToCreateNewRelationships = 0;
        UseTuning();
        // The id is what a memory keeps of the other team, and the tests look for it there.
        opponent.Id = "boise";
    }

    // The types of the memories every player of the team got last.
    std::vector<Memory> LastMemories() {
        // A player without a personality or without memories adds nothing, so the list can be
        // shorter than the team. Comparing it with a full-length list therefore also finds a
        // player who was left out.
        std::vector<Memory> types;
        for (const auto& player : coachTeam.GetListAllPlayers()) {
            // Asking with false only looks the player up; true would create a personality and
            // spoil the tests that count them.
            const auto person = mirel.GetNpcPersonnality(*player, false);
            if (person && !person->ListMemories.empty()) types.push_back(person->ListMemories.back().Type);
        }
        return types;
    }

    // The size is taken before the test body runs, so it does not follow later changes to the
    // team.
    const std::size_t players = coachTeam.GetListAllPlayers().size();
};

TEST_F(MirelEngineTest, AResultIsAWinALossOrAHumiliationForTheWholeTeamAndIsStored) {
    // The margin decides between the two kinds of defeat: 2-10 is lost by 8 and humiliates, 2-9 is
    // lost by 7 and is a plain loss. A win by 11 is still just a win for the user's players.
    const std::tuple<int, int, Memory> games[] = {
        {2, 10, Memory::Humiliation}, {2, 9, Memory::Loss}, {12, 1, Memory::Win}};
    for (const auto& [scored, conceded, expected] : games) {
        mirel.OnGamePlayed(nullptr, coachTeam, opponent, scored, conceded,
                           BaseballGameResults::HUMILIATION_MARGIN);
        EXPECT_EQ(LastMemories(), std::vector<Memory>(players, expected)) << scored << "-" << conceded;
    }
    EXPECT_EQ(mirel.GetPersonnalities().size(), players);
    // The test did not ask for a save, so finding the data here shows that the game itself stored
    // it.
    const auto stored = saver->Load<MirelEngine::PersonalityMap>(MirelEngine::PREFS_MIREL_PER);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), players);
    EXPECT_EQ(stored->at(coachTeam.listBatters[0]->Id)->ListMemories.back().OtherEntityTeamId, "boise");
}

TEST_F(MirelEngineTest, ATieChangesNothingAndSavesNothing) {
    mirel.OnGamePlayed(nullptr, coachTeam, opponent, 4, 4, BaseballGameResults::HUMILIATION_MARGIN);
    // Not even empty personalities may appear after a tie, and the slot must stay without an
    // entry.
    EXPECT_TRUE(mirel.GetPersonnalities().empty());
    EXPECT_FALSE(saver->Load<MirelEngine::PersonalityMap>(MirelEngine::PREFS_MIREL_PER));
}

TEST_F(MirelEngineTest, AnUnknownIdIsNotCreatedUnlessAskedAndARestartReadsTheSlot) {
    EXPECT_EQ(mirel.GetNpcPersonnality("nobody", false), nullptr);
    EXPECT_TRUE(mirel.GetPersonnalities().empty());
    const auto created = mirel.GetNpcPersonnality("somebody", true);
    created->Pleasure = 33;
    mirel.SaveMirel();
    // This change comes after the save and must be lost. Reading 33 after the restart shows that
    // the value came from the slot and not from the object still held here.
    created->Pleasure = 0;
    mirel.RestartGame();
    ASSERT_TRUE(mirel.GetNpcPersonnality("somebody", false));
    EXPECT_EQ(mirel.GetNpcPersonnality("somebody", false)->Pleasure, 33);
}

TEST_F(MirelEngineTest, ACupIsRememberedOnceAndOutlivesTheNewSeasonWhileLeaversAreForgotten) {
    mirel.OnGamePlayed(nullptr, coachTeam, opponent, 5, 1, BaseballGameResults::HUMILIATION_MARGIN);
    // The win of the game before is gone afterwards: each player is left with one memory, the cup.
    mirel.OnSeasonEnded(coachTeam, true);
    for (const auto& player : coachTeam.GetListAllPlayers()) {
        const auto& memories = mirel.GetNpcPersonnality(*player, false)->ListMemories;
        ASSERT_EQ(memories.size(), 1u);
        EXPECT_EQ(memories[0].Type, Memory::CupWon);
    }
    // One player is traded away, one sent down to the farm team.
    BaseballMinorTeam farm;
    // The pointer is copied before pop_back, so the player can still be asked about after he has
    // left the list.
    const auto traded = coachTeam.listBatters.back();
    coachTeam.listBatters.pop_back();
    const auto sentDown = coachTeam.listBatters.back();
    coachTeam.listBatters.pop_back();
    farm.ListBatters.push_back(sentDown);
    // Leaving the team does not remove a personality by itself; that happens when the new season
    // starts.
    EXPECT_TRUE(mirel.GetNpcPersonnality(*traded, false));

    // This gives the pitcher a fresh memory that the new season has to remove while it keeps the
    // cup. Without it the check at the end would hold even if nothing were forgotten.
    mirel.GetNpcPersonnality(*coachTeam.listPitchers[0], false)
        ->AddMemory(Memory::Win, 5, 1, std::string(), std::string());
    // Both teams are handed in, because a player on either list still belongs to the club. The
    // traded player is on neither and is forgotten.
    mirel.OnNewSeasonStarted(coachTeam, farm);
    EXPECT_FALSE(mirel.GetNpcPersonnality(*traded, false));
    EXPECT_TRUE(mirel.GetNpcPersonnality(*sentDown, false));
    for (const auto& player : coachTeam.GetListAllPlayers()) {
        const auto& memories = mirel.GetNpcPersonnality(*player, false)->ListMemories;
        ASSERT_EQ(memories.size(), 1u);
        EXPECT_EQ(memories[0].Type, Memory::CupWon);
    }
}

TEST_F(MirelEngineTest, AwardsContractsAndGameDeedsReachThePlayer) {
    const auto& star = *coachTeam.listBatters[0];
    // The failure comes first so that the later success has something to remove.
    mirel.OnContractFailure(star);
    mirel.OnAwardWon(coachTeam, star);
    auto person = mirel.GetNpcPersonnality(star, false);
    ASSERT_TRUE(person);
    EXPECT_EQ(person->ListMemories.back().Type, Memory::Awards);
    mirel.OnContractSuccess(star);
    // The person fetched above is the engine's own, so it shows the change without a new lookup.
    // No failed contract may be left once one is signed.
    for (const auto& memory : person->ListMemories)
        EXPECT_NE(memory.Type, Memory::ContractFailure);
    EXPECT_EQ(person->ListMemories.back().Type, Memory::ContractSuccess);

    const auto& pitcher = *coachTeam.listPitchers[0];
    mirel.OnPlayerHumiliatedByTeam(coachTeam, pitcher, opponent);
    EXPECT_EQ(mirel.GetNpcPersonnality(pitcher, false)->ListMemories.back().OtherEntityTeamId, "boise");
    const auto memories = mirel.GetNpcPersonnality(pitcher, false)->ListMemories.size();
    // Scoring may touch the player's mood, but it must not add a memory, hence the comparison with
    // the count before.
    mirel.OnPlayerScoring(coachTeam, pitcher);
    EXPECT_EQ(mirel.GetNpcPersonnality(pitcher, false)->ListMemories.size(), memories);
}

TEST_F(MirelEngineTest, RepliesFitTheMoodOrTheMemory) {
    const auto& player = *coachTeam.listBatters[0];
    const auto person = mirel.GetNpcPersonnality(player, true);
    // Walks through all temperaments up to Neutral, the last one. Each row of signs gives
    // pleasure, arousal and dominance for the temperament of that number: row 2 becomes 40, 40 and
    // -40.
    for (int temperament = 0; temperament <= static_cast<int>(Temperament::Neutral); ++temperament) {
        const int sign[8][3] = {{1, 1, 1},  {-1, -1, -1}, {1, 1, -1},  {-1, -1, 1},
                                {1, -1, 1}, {-1, 1, -1},  {1, -1, -1}, {-1, 1, 1}};
        const int scale = temperament == static_cast<int>(Temperament::Neutral) ? 0 : 40;
        // The remainder keeps the index within the eight rows. For Neutral the row does not
        // matter, since a scale of 0 turns all three values into 0.
        const auto& s = sign[temperament % 8];
        person->Pleasure = s[0] * scale;
        person->Arousal = s[1] * scale;
        person->Dominance = s[2] * scale;
        // Checks the set-up first: if the values gave another temperament, the replies below would
        // be compared with the wrong one.
        ASSERT_EQ(static_cast<int>(person->GetCurrentTemperament()), temperament);
        for (const auto& reply :
             {mirel.GetCongratulateReplyMessage(player), mirel.GetCriticizeReplyMessage(player)}) {
            ASSERT_TRUE(reply) << temperament;
            const auto& moods = reply->ListTemperamentConditions;
            EXPECT_NE(std::find(moods.begin(), moods.end(), person->GetCurrentTemperament()), moods.end());
        }
    }
    // Every memory type needs a reply of its own, so a new type without one in the tuning fails
    // here by its number.
    for (int type = 0; type <= static_cast<int>(Memory::Wedding); ++type) {
        const NpcMemory memory(static_cast<Memory>(type), 5, 1);
        const auto reply = mirel.GetMemoryReplyMessage(player, memory);
        ASSERT_TRUE(reply) << type;
        EXPECT_EQ(reply->MemoryType, memory.Type);
    }
    // Without any replies to choose from the engine returns nothing, and a caller has to allow for
    // that.
    tuning.ListMemoryReplies.clear();
    UseTuning();
    EXPECT_FALSE(mirel.GetMemoryReplyMessage(player, NpcMemory(Memory::Win, 5, 1)));
}

TEST_F(MirelEngineTest, TheTextsReadTheBestMemoryAndTheLovePartner) {
    const auto& player = *coachTeam.listBatters[0];
    // The questions are asked before a personality exists. They must answer with nothing and must
    // not create one on the way.
    EXPECT_FALSE(mirel.GetBestMemory(player));
    EXPECT_FALSE(mirel.GetLovePartnerName(player));
    EXPECT_FALSE(mirel.HasPlayerALoveAffair(player));
    EXPECT_TRUE(mirel.GetPersonnalities().empty());
    const auto person = mirel.GetNpcPersonnality(player, true);
    GenericNpc partner;
    partner.FirstName = "Maren";
    partner.Name = "Holt";
    person->ListRelationships.emplace_back(NpcRelationship::RelationshipType::Married, partner);
    person->AddMemory(Memory::Loss, 6, 1, std::string("boise"), std::string());
    // The name is the first name, a space and the family name.
    EXPECT_EQ(mirel.GetLovePartnerName(player), "Maren Holt");
    EXPECT_TRUE(mirel.HasPlayerALoveAffair(player));
    const auto memory = mirel.GetBestMemory(player);
    ASSERT_TRUE(memory);
    // The memory returned here holds its type as a number and not as the enum, hence the cast.
    EXPECT_EQ(memory->Type, static_cast<int>(Memory::Loss));
    EXPECT_EQ(memory->OtherEntityTeamId, "boise");
    // Given this form of memory the engine returns the reply as text, unlike the reply object it
    // returns for an NpcMemory.
    EXPECT_FALSE(mirel.GetMemoryReplyMessage(player, *memory).empty());
}

} // namespace
} // namespace xb
