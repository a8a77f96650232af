// Epic skills and abilities: prices, the climbing rule of a tree with a pair,
// purchases stored at once and the bonuses the match engine reads.

#include "baseball/BaseballFixtures.h"
#include "franchise/EpicEngine.h"
#include "franchise/SlotFixture.h"
#include "model/GameType.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Badge = EpicSportsSkill::BadgeType;
using Rarity = EpicSportsSkill::BadgeRarity;

// The defaults make a common single skill. An overrideBonus of 0 leaves the bonus to the rarity;
// any other value used here replaces it.
EpicSportsSkill Skill(const std::string& id, Badge type = Badge::Skill1, Rarity rarity = Rarity::Common,
                      const std::string& excludes = "", int overrideBonus = 0) {
    EpicSportsSkill skill;
    skill.Id = id;
    skill.Name = id;
    skill.Type = type;
    skill.Rarity = rarity;
    skill.ExcludesAnotherBadge = excludes;
    skill.OverrideBonus = overrideBonus;
    return skill;
}

class EpicSkillsTest : public test::SlotTest {
protected:
    EpicSkillsTest() {
        // The smallest tree with every case of the climbing rule: a single skill, a pair whose
        // halves name each other, and a skill after the pair.
        tuning->BatterSkillsTree = {Skill("X"), Skill("A", Badge::Skill2, Rarity::Rare, "B"),
                                    Skill("B", Badge::Skill2, Rarity::Rare, "A"), Skill("C", Badge::Skill3)};
        tuning->MasterySkillsTree = {Skill("M", Badge::Skill2, Rarity::Epic, "", 7)};
        tuning->SuperheroSkillsTree = {Skill("Forever", Badge::Immortal, Rarity::Brilmont)};
        // Twenty skills let a test own 19 of them and still have one left to price.
        for (int i = 0; i < 20; ++i)
            tuning->PitcherSkillsTree.push_back(Skill("P" + std::to_string(i)));
        EpicAbility ability;
        ability.Id = "glove";
        ability.MaxLevel = 4;
        tuning->ListAbilities = {ability};
        tuning->AbilityUnlockPrices = {100, 200, 300, 400, 500};
        engine.Init(tuning, nullptr);
        engine.RestartGame();
        // The progression files skills under the player's id, so the two players need different
        // ones to keep their purchases apart.
        batter->Id = "batter-1";
        pitcher->Id = "pitcher-1";
    }
    // Besides the engine, this puts back the game type and the analytics sender, which the
    // football test changes in the process-wide container.
    ~EpicSkillsTest() override {
        engine.RestartGame();
        engine.Init(nullptr, nullptr);
        DataContainer::Instance().Type = GameType::Baseball;
        DataContainer::Instance().AnalyticsSender.reset();
    }

    // Writes skills straight into the progression, without charge or climbing rule, so a test can
    // set up states that a purchase would refuse, such as both halves of a pair. Only the id
    // matters here: the bonus test shows type and rarity being looked up in the tuning.
    void Own(const SportsPlayer& player, std::initializer_list<const char*> ids) {
        for (const auto* id : ids)
            engine.GetProgression().AddSkillToPlayer(player.Id, Skill(id));
    }
    // Looks the skill up in the tree that the tuning gives for this player, and asks the engine
    // with that very entry. The id must be in that tree, because the search result is dereferenced
    // directly.
    bool Unlockable(const SportsPlayer& player, const char* id) {
        const auto& tree = tuning->GetPositionSkillsTree(&player);
        const auto at = std::find_if(tree.begin(), tree.end(), [id](const auto& s) { return s.Id == id; });
        return engine.IsSkillUnlockable(player, tree, *at);
    }

    std::shared_ptr<EpicTiersMetadata> tuning = std::make_shared<EpicTiersMetadata>();
    EpicEngine& engine = EpicEngine::GetInstance();
    std::shared_ptr<BaseballBatter> batter = test::MakeBatter("Holloway");
    std::shared_ptr<BaseballPitcher> pitcher = test::MakePitcher("Brandvold");
    BaseballTeam team{"Ashford", "Ashford Herons", "#224466"};
};

TEST(EpicSkillPrices, ClimbByLevelThenFlattenAtElevenAndTwenty) {
    // From level 2 to 10 each price adds 60 times the level to the one before: 100 + 120 is 220,
    // and 2740 + 600 is 3340. At 11 it drops to a flat 3000, which holds up to 19, and 20 costs
    // 7000. Levels of zero or below cost nothing.
    const int expected[] = {0, 100, 220, 400, 640, 940, 1300, 1720, 2200, 2740, 3340, 3000};
    for (int level = 0; level <= 11; ++level)
        EXPECT_EQ(EpicEngine::GetLevelUpPrice(level), expected[level]) << level;
    EXPECT_EQ(EpicEngine::GetLevelUpPrice(19), 3000);
    EXPECT_EQ(EpicEngine::GetLevelUpPrice(20), 7000);
    EXPECT_EQ(EpicEngine::GetLevelUpPrice(-2), 0);
}

TEST_F(EpicSkillsTest, APlayersNextSkillIsPricedByHowManyHeOwns) {
    struct Case {
        int owned, price;
    };
    for (const auto c : {Case{9, 3340}, Case{10, 3000}, Case{19, 7000}}) {
        engine.RestartGame();
        // Skills owned in the case before would add to the count, so each case empties the
        // progression first.
        engine.GetProgression() = {};
        for (int i = 0; i < c.owned; ++i)
            engine.GetProgression().AddSkillToPlayer(pitcher->Id, tuning->PitcherSkillsTree[i]);
        // The next skill is priced at the level it leads to: with 9 owned the player is at level
        // 10 and pays 3340, with 10 owned he is at 11 and pays 3000.
        EXPECT_EQ(engine.GetPlayerLevel(*pitcher), c.owned + 1);
        EXPECT_EQ(engine.GetLevelUpPrice(*pitcher), c.price) << c.owned;
    }
}

TEST_F(EpicSkillsTest, FootballPricesFollowASaneRemoteFactorOnly) {
    class FactorAnalytics : public test::RecordingAnalytics {
    public:
        double factor = 1;
        // Answers every key with the factor of the running case and ignores the default.
        double GetRemoteConfigDouble(const std::string&, double) override { return factor; }
    };
    auto analytics = std::make_shared<FactorAnalytics>();
    // The container and the test hold the same object, so setting the factor below reaches the
    // engine without installing a new sender.
    DataContainer::Instance().AnalyticsSender = analytics;
    Own(*batter, {"X"});
    struct Case {
        GameType type;
        double factor;
        int price;
    };
    // With one skill owned the base price is 220, and 1.5 makes it 330. The factors 2.0 and 0.1
    // are ignored and not clamped, so the base price stands; baseball never applies the factor.
    for (const auto c : {Case{GameType::Football, 1.5, 330}, Case{GameType::Football, 2.0, 220},
                         Case{GameType::Football, 0.1, 220}, Case{GameType::Baseball, 1.5, 220}}) {
        DataContainer::Instance().Type = c.type;
        analytics->factor = c.factor;
        EXPECT_EQ(engine.GetLevelUpPrice(*batter), c.price) << c.factor;
    }
}

TEST_F(EpicSkillsTest, ATreeIsClimbedInOrderAndAPairOffersOneOfItsTwo) {
    EXPECT_TRUE(Unlockable(*batter, "X"));
    EXPECT_FALSE(Unlockable(*batter, "A"));
    EXPECT_FALSE(Unlockable(*batter, "B"));
    EXPECT_FALSE(Unlockable(*batter, "C"));
    Own(*batter, {"X"});
    EXPECT_FALSE(Unlockable(*batter, "X")) << "owned already";
    EXPECT_TRUE(Unlockable(*batter, "A"));
    EXPECT_TRUE(Unlockable(*batter, "B"));
    EXPECT_FALSE(Unlockable(*batter, "C"));
    // Owning B alone completes the pair's step: A closes for good and C opens, though A was never
    // bought.
    Own(*batter, {"B"});
    EXPECT_FALSE(Unlockable(*batter, "A")) << "the other half of the pair is taken";
    EXPECT_TRUE(Unlockable(*batter, "C"));
}

TEST_F(EpicSkillsTest, APurchaseIsChargedAndStoredAtOnceAndRefusedWithoutThePoints) {
    batter->Age = 33;
    // The first skill costs 100, so 99 is one point short. The refusal has to leave both the
    // balance and the age untouched.
    team.SetSkillPoints(99);
    EXPECT_FALSE(engine.UnlockSkill(team, *batter, tuning->SuperheroSkillsTree[0]));
    EXPECT_EQ(team.SkillPoints(), 99);
    EXPECT_EQ(batter->Age, 33);
    team.SetSkillPoints(100);
    EXPECT_TRUE(engine.UnlockSkill(team, *batter, tuning->SuperheroSkillsTree[0]));
    EXPECT_EQ(team.SkillPoints(), 0);
    EXPECT_EQ(batter->Age, 18) << "the immortal badge turns back the clock";
    // Nothing here saves explicitly, so finding the skill after the restart proves that the
    // purchase stored itself.
    saver->WaitForPendingSaves();
    engine.RestartGame();
    EXPECT_TRUE(engine.HasPlayerUnlockedSkill(*batter, tuning->SuperheroSkillsTree[0]));
}

TEST_F(EpicSkillsTest, TheBonusSumsTheOwnedSkillsOfOneTypeAndIgnoresLostIds) {
    // The last id is in no tree. It stays in the progression but adds no bonus and has no
    // metadata, which is why five owned ids give four skills below.
    Own(*batter, {"A", "B", "M", "C", "retired-badge"});
    // The two rare skills give 3 each, and M gives its override of 7 in place of the bonus of its
    // rarity.
    EXPECT_EQ(engine.GetBonusFromSkillsAndType(*batter, Badge::Skill2), 3 + 3 + 7);
    EXPECT_EQ(engine.GetBonusFromSkillsAndType(*batter, SkillBadgeType::Skill3), 1);
    EXPECT_EQ(engine.GetBonusFromSkillsAndType(*batter, Badge::Skill4), 0);
    EXPECT_EQ(engine.GetBonusFromSkillsAndType(*pitcher, Badge::Skill2), 0);
    EXPECT_EQ(engine.GetPlayerSkillsWithMetadata(*batter).size(), 4u);
}

TEST_F(EpicSkillsTest, AnAbilityRisesALevelAPurchaseAndAtItsTopIsRefusedUncharged) {
    const auto& glove = tuning->ListAbilities[0];
    team.SetSkillPoints(10000);
    const int expectedPrices[] = {100, 200, 300, 400, 500};
    // The first purchase brings level 0, so the purchase number is both the index of the price and
    // the level reached. A MaxLevel of 4 therefore allows five purchases, 1500 points in all.
    for (int purchase = 0; purchase < 5; ++purchase) {
        EXPECT_EQ(engine.GetAbilityLevelUpPrice(*batter, glove), expectedPrices[purchase]);
        const int before = team.SkillPoints();
        // This has to be an ASSERT, because the ability is dereferenced two lines further on.
        ASSERT_TRUE(engine.UnlockAbility(team, *batter, glove));
        EXPECT_EQ(team.SkillPoints(), before - expectedPrices[purchase]);
        EXPECT_EQ(engine.GetPlayerAbilityById(*batter, glove)->Level, purchase);
    }
    EXPECT_FALSE(engine.UnlockAbility(team, *batter, glove));
    EXPECT_EQ(team.SkillPoints(), 10000 - 1500) << "nothing is charged at the top level";
    // With an empty balance the refusal must also leave no trace of the ability on the player.
    team.SetSkillPoints(0);
    EpicAbility other;
    other.Id = "other";
    EXPECT_FALSE(engine.UnlockAbility(team, *batter, other));
    EXPECT_FALSE(engine.HasPlayerUnlockedAbility(*batter, other));
}

} // namespace
} // namespace xb
