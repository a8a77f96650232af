/*
 * Pins down how BaseballTeam arranges its pitchers and batters: who is in the rotation or the
 * bullpen, the batting order, and who fields where. Each test fills listPitchers or listBatters by
 * hand with players whose earned runs, hits, energy or positions are fixed, calls an ordering
 * method and compares the names in list order. The methods rearrange those lists in place, and the
 * order itself carries the result: starters come before the bullpen, and the first nine batters
 * are the lineup. Calls therefore build on each other, and several tests call a method again to
 * see that it settles or moves on by one step.
 */
#include "BaseballFixtures.h"
#include "sports/baseball/BaseballTeam.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;

// Comparing names instead of pointers checks the order and makes a failed assertion readable.
std::vector<std::string> Names(const std::vector<std::shared_ptr<BaseballPitcher>>& pitchers) {
    std::vector<std::string> names;
    for (const auto& pitcher : pitchers)
        names.push_back(pitcher->Name);
    return names;
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<BaseballBatter>>& batters) {
    std::vector<std::string> names;
    for (const auto& batter : batters)
        names.push_back(batter->Name);
    return names;
}

// Earned run average is runs times nine over innings, so with nine innings the runs are the
// average: 9 and 3 give 3.00. Zero innings have no average and are ranked by a rule of their own.
std::shared_ptr<BaseballPitcher> PitcherWithEra(const std::string& name, bool isStarter, double innings,
                                                int runs) {
    auto pitcher = MakePitcher(name, isStarter);
    pitcher->InitialInningsPlayed = innings;
    pitcher->initialRuns = runs;
    return pitcher;
}

// A starter by nature who is set to relieve: IsStarter stays true, yet he is listed with the
// relievers. That pair of flags is what lets a short rotation call him back, unlike a natural
// reliever.
std::shared_ptr<BaseballPitcher> MovedStarter(const std::string& name, double innings = 9, int runs = 4) {
    auto pitcher = PitcherWithEra(name, true, innings, runs);
    pitcher->IsSetAsReliever = true;
    return pitcher;
}

// Gives one statistic an efficiency of 10 and the rest 0, so the team orders its batters by it: 0
// is OPS, 1 on-base, 2 slugging and 3 wOBA.
void UseStrategy(BaseballTeam& team, int strategy) {
    team.teamStrategyLearner.lineupOpsEfficiency = strategy == 0 ? 10 : 0;
    team.teamStrategyLearner.lineupObpEfficiency = strategy == 1 ? 10 : 0;
    team.teamStrategyLearner.lineupSlgEfficiency = strategy == 2 ? 10 : 0;
    team.teamStrategyLearner.lineupWobaEfficiency = strategy == 3 ? 10 : 0;
}

// A batter whose career on-base and slugging figures are hits / 1000.
std::shared_ptr<BaseballBatter> BatterWithHits(const std::string& name, int hits, int energy = 100,
                                               int morale = 100) {
    auto batter = MakeBatter(name);
    test::SetCareer(*batter, {.atBats = 1000, .hits = hits});
    batter->changeEnergy(energy);
    batter->changeMorale(morale);
    return batter;
}

TEST(BaseballTeamOrdering, ASixthStarterWithTheWorstEraMovesToTheBullpen) {
    BaseballTeam team;
    // B and D share the worst average, 6.00, and the earlier one in the list moves. F has not
    // pitched, and that does not count as a bad average.
    team.listPitchers = {PitcherWithEra("A", true, 9, 3), PitcherWithEra("B", true, 9, 6),
                         PitcherWithEra("C", true, 9, 2), PitcherWithEra("D", true, 9, 6),
                         PitcherWithEra("E", true, 9, 4), PitcherWithEra("F", true, 0, 0),
                         PitcherWithEra("R", false, 9, 1)};
    team.OrganizeBullpen();
    EXPECT_TRUE(team.getPitcherByName("B")->IsSetAsReliever);
    EXPECT_EQ(Names(team.ListStarters()), (std::vector<std::string>{"A", "C", "D", "E", "F"}));
    EXPECT_EQ(Names(team.ListRelievers()), (std::vector<std::string>{"B", "R"}));
    // B stands behind the five starters but ahead of R, who was a reliever all along.
    EXPECT_EQ(Names(team.listPitchers), (std::vector<std::string>{"A", "C", "D", "E", "F", "B", "R"}));

    // Five starters: nothing moves.
    team.OrganizeBullpen();
    EXPECT_EQ(team.ListStarters().size(), 5u);
}

TEST(BaseballTeamOrdering, AFranchisePlayerIsNeverSentToTheBullpen) {
    BaseballTeam team;
    for (const char* name : {"A", "B", "C", "D", "E"})
        team.listPitchers.push_back(PitcherWithEra(name, true, 9, 3));
    // His 9.00 is by far the worst of the six, yet he stays. Nobody is sent in his place either,
    // so the rotation keeps six.
    auto own = PitcherWithEra("Own", true, 9, 9);
    own->IsMyFranchisePlayer = true;
    team.listPitchers.push_back(own);
    team.OrganizeBullpen();
    EXPECT_EQ(team.ListStarters().size(), 6u);

    // With no earned run anywhere, the first starter is the one to move.
    BaseballTeam spotless;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        spotless.listPitchers.push_back(PitcherWithEra(name, true, 9, 0));
    spotless.OrganizeBullpen();
    EXPECT_EQ(Names(spotless.ListRelievers()), std::vector<std::string>{"A"});
}

TEST(BaseballTeamOrdering, AShortRotationCallsBackTheBestMovedStarter) {
    BaseballTeam team;
    // Three starters are too few, and the bullpen of four can spare one. M2 at 1.00 beats M1 at
    // 4.00 and both natural relievers, so he returns.
    team.listPitchers = {PitcherWithEra("A", true, 9, 3),  PitcherWithEra("B", true, 9, 3),
                         PitcherWithEra("C", true, 9, 3),  PitcherWithEra("R1", false, 9, 5),
                         MovedStarter("M1", 9, 4),         MovedStarter("M2", 9, 1),
                         PitcherWithEra("R2", false, 9, 2)};
    team.OrganizeBullpen();
    EXPECT_EQ(Names(team.ListStarters()), (std::vector<std::string>{"A", "B", "C", "M2"}));

    // Three relievers are too few to give one up.
    BaseballTeam thin;
    thin.listPitchers = {PitcherWithEra("A", true, 9, 3),
                         PitcherWithEra("B", true, 9, 3),
                         PitcherWithEra("C", true, 9, 3),
                         PitcherWithEra("D", true, 9, 3),
                         MovedStarter("M1"),
                         PitcherWithEra("R1", false, 9, 1),
                         PitcherWithEra("R2", false, 9, 1)};
    thin.OrganizeBullpen();
    EXPECT_EQ(thin.ListStarters().size(), 4u);
}

TEST(BaseballTeamOrdering, AnArmWithoutInningsRanksFirstUnlessHeAllowedRuns) {
    BaseballTeam team;
    // Unused, with no innings and no runs, ranks ahead of Best at 1.00, while Scored let in two
    // runs without an out and does not. One call brings back a single pitcher, so the rotation
    // ends at two although it is still short.
    team.listPitchers = {PitcherWithEra("A", true, 9, 3), MovedStarter("Scored", 0, 2),
                         MovedStarter("Best", 9, 1), MovedStarter("Unused", 0, 0),
                         PitcherWithEra("R", false, 9, 0)};
    team.OrganizeBullpen();
    EXPECT_EQ(Names(team.ListStarters()), (std::vector<std::string>{"A", "Unused"}));

    // A natural reliever chosen that way stays in the bullpen.
    BaseballTeam natural;
    // R2 ranks first, having neither innings nor runs, but he was never a starter. The call then
    // moves nobody, not even M, who could have started; it only puts M ahead of the natural
    // relievers.
    natural.listPitchers = {PitcherWithEra("A", true, 9, 3), PitcherWithEra("R1", false, 9, 5),
                            PitcherWithEra("R2", false, 0, 0), MovedStarter("M"),
                            PitcherWithEra("R3", false, 9, 2)};
    natural.OrganizeBullpen();
    EXPECT_EQ(Names(natural.ListStarters()), std::vector<std::string>{"A"});
    EXPECT_EQ(Names(natural.listPitchers), (std::vector<std::string>{"A", "M", "R1", "R2", "R3"}));
}

TEST(BaseballTeamOrdering, RotationSortKeepsStartersAheadOfTheBullpen) {
    auto tired = MakePitcher("Tired", true);
    tired->changeEnergy(40);
    auto rested = MakePitcher("Rested", true);
    auto hurt = MakePitcher("Hurt", true);
    hurt->InjuryDays = 3;
    auto moved = MakePitcher("Moved", true);
    moved->IsSetAsReliever = true;
    auto reliever = MakePitcher("Arm", false);
    reliever->changeEnergy(70);

    BaseballTeam team;
    team.listPitchers = {reliever, hurt, moved, tired, rested};
    // With false the starters are sorted by energy and the injured one goes last among them. Moved
    // starters and relievers follow, however rested they are.
    team.RotatePitchersLineup(false);
    EXPECT_EQ(Names(team.listPitchers),
              (std::vector<std::string>{"Rested", "Tired", "Hurt", "Moved", "Arm"}));

    // Season averages are now 1.00 for Tired, 3.00 for Hurt, 5.00 for Rested and, from three runs
    // in three innings, 9.00 for Arm.
    tired->SeasonInningsPlayed = 9;
    tired->seasonRuns = 1;
    rested->SeasonInningsPlayed = 9;
    rested->seasonRuns = 5;
    hurt->SeasonInningsPlayed = 9;
    hurt->seasonRuns = 3;
    reliever->SeasonInningsPlayed = 3;
    reliever->seasonRuns = 3;
    // With true the season average decides instead of energy, and the injury no longer counts:
    // Hurt stands ahead of Rested.
    team.RotatePitchersLineup(true);
    EXPECT_EQ(Names(team.listPitchers),
              (std::vector<std::string>{"Tired", "Hurt", "Rested", "Moved", "Arm"}));
}

TEST(BaseballTeamOrdering, ReorganizePutsMovedStartersBetweenRotationAndRelievers) {
    BaseballTeam team;
    team.listPitchers = {MakePitcher("R1", false), MovedStarter("M1"), MakePitcher("S1", true),
                         MakePitcher("R2", false), MovedStarter("M2"), MakePitcher("S2", true)};
    // Only the groups are put in order. Within each one the pitchers keep the sequence they had,
    // so S1 stays ahead of S2 and M1 ahead of M2.
    team.ReorganizePitchers();
    EXPECT_EQ(Names(team.listPitchers), (std::vector<std::string>{"S1", "S2", "M1", "M2", "R1", "R2"}));
}

TEST(BaseballTeamOrdering, BullpenByEnergyBehindTheRotation) {
    auto low = MakePitcher("Low", false);
    low->changeEnergy(30);
    auto high = MakePitcher("High", false);
    auto mid = MovedStarter("Mid");
    mid->changeEnergy(60);
    auto s1 = MakePitcher("S1", true);
    // An energy of 10 would put him last if the rotation were sorted too. He stays first, because
    // only the bullpen goes by energy, moved starters included.
    s1->changeEnergy(10);
    auto s2 = MakePitcher("S2", true);
    BaseballTeam team;
    team.listPitchers = {low, s1, mid, high, s2};
    team.RotateBullpen();
    EXPECT_EQ(Names(team.listPitchers), (std::vector<std::string>{"S1", "S2", "High", "Mid", "Low"}));
}

TEST(BaseballTeamOrdering, TheRotationTurnsByOne) {
    BaseballTeam team;
    // Starters and relievers are mixed on purpose: the turn must first gather the rotation A to E,
    // then send A to its end. The bullpen follows in its old order.
    team.listPitchers = {MakePitcher("A"), MakePitcher("B"),        MakePitcher("R1", false),
                         MakePitcher("C"), MakePitcher("D"),        MovedStarter("M"),
                         MakePitcher("E"), MakePitcher("R2", false)};
    team.rotateStarters();
    EXPECT_EQ(Names(team.listPitchers), (std::vector<std::string>{"B", "C", "D", "E", "A", "R1", "M", "R2"}));
    // The next turns start from a staff already in rotation order.
    team.rotateStarters();
    EXPECT_EQ(Names(team.listPitchers), (std::vector<std::string>{"C", "D", "E", "A", "B", "R1", "M", "R2"}));
    // The order is C, D, E, A, B, so this marks D. C then goes to the end of the remaining four,
    // giving E, A, B, C, and D leads the bullpen because he stood ahead of R1.
    team.listPitchers[1]->IsSetAsReliever = true;
    team.rotateStarters();
    EXPECT_EQ(Names(team.listPitchers), (std::vector<std::string>{"E", "A", "B", "C", "D", "R1", "M", "R2"}))
        << "a starter moved to the bullpen joins it in his place";

    // With no starter there is nobody to send to the back, and the list must come through
    // unchanged.
    BaseballTeam noRotation;
    noRotation.listPitchers = {MovedStarter("M1"), MakePitcher("R1", false)};
    noRotation.rotateStarters();
    EXPECT_EQ(Names(noRotation.listPitchers), (std::vector<std::string>{"M1", "R1"}));
}

TEST(BaseballTeamOrdering, BattingOrderFollowsTheLearntStatistic) {
    BaseballTeam team;
    team.listBatters = {BatterWithHits("Low", 350), BatterWithHits("High", 351)};
    UseStrategy(team, 1);
    team.RotateBattersLineup();
    // 200 / 400 is 0 in whole numbers: form does not lift .350 over .351.
    EXPECT_EQ(Names(team.listBatters), (std::vector<std::string>{"High", "Low"}));

    // Under OPS full energy and morale are worth a whole point.
    team.listBatters = {BatterWithHits("Worn", 400, 50, 49), BatterWithHits("Fresh", 300)};
    UseStrategy(team, 0);
    team.RotateBattersLineup();
    EXPECT_EQ(Names(team.listBatters), (std::vector<std::string>{"Fresh", "Worn"}));

    team.listBatters = {BatterWithHits("Hurt", 500), BatterWithHits("Weak", 200),
                        BatterWithHits("Even", 200)};
    // An injured batter goes behind the healthy ones whatever he hits. Weak and Even have equal
    // figures and keep their order, so the sort must be stable.
    team.listBatters[0]->InjuryDays = 2;
    UseStrategy(team, 3);
    team.RotateBattersLineup();
    EXPECT_EQ(Names(team.listBatters), (std::vector<std::string>{"Weak", "Even", "Hurt"}));
}

TEST(BaseballTeamOrdering, TheFranchisePlayerBatsNinthWhenLeftOut) {
    BaseballTeam team;
    // Hits fall from 400 to 390, so the batters are already in order and B10, the franchise
    // player, would be eleventh and out of the lineup.
    for (int i = 0; i < 11; ++i)
        team.listBatters.push_back(BatterWithHits("B" + std::to_string(i), 400 - i));
    team.listBatters[10]->IsMyFranchisePlayer = true;
    UseStrategy(team, 1);
    team.RotateBattersLineup();
    // He trades places with the ninth batter, which puts B8 at the end of the bench.
    EXPECT_EQ(team.listBatters[8]->Name, "B10");
    EXPECT_EQ(team.listBatters[10]->Name, "B8");
}

std::vector<std::string> Positions(const std::vector<std::shared_ptr<BaseballBatter>>& batters) {
    std::vector<std::string> positions;
    for (const auto& batter : batters)
        positions.push_back(batter->currentPosition);
    return positions;
}

// Each pair is the position now held and the one preferred, and the name joins the two: "C1B" is a
// first baseman playing catcher. An empty first part means no position yet.
void AddBatters(BaseballTeam& team, const std::vector<std::pair<std::string, std::string>>& batters) {
    for (const auto& [current, preferred] : batters) {
        auto batter = MakeBatter(current + preferred, preferred);
        batter->currentPosition = current;
        team.listBatters.push_back(batter);
    }
}

TEST(BaseballTeamOrdering, PositionsAreDistinctWithinTheLineup) {
    BaseballTeam team;
    // The second batter goes to his preferred C. The third, fourth and sixth cannot have theirs
    // and take 2B, 3B and DH in turn. The tenth is outside the lineup and gets none.
    AddBatters(team, {{"SS", "SS"}, {"SS", "C"}, {"SS", "SS"}, {"", "OF"}, {"1B", "1B"}, {"XX", "1B"},
                      {"CF", "CF"}, {"LF", "LF"}, {"RF", "RF"}, {"", "DH"}});
    EXPECT_TRUE(team.OrganizePositions());
    // Those at a position of their own keep it before a second shortstop is
    // moved, who then takes the first free one.
    EXPECT_EQ(Positions(team.listBatters),
              (std::vector<std::string>{"SS", "C", "2B", "3B", "1B", "DH", "CF", "LF", "RF", ""}));
    // The return value says whether anything changed, so a second call on a settled lineup must
    // give false.
    EXPECT_FALSE(team.OrganizePositions());
}

TEST(BaseballTeamOrdering, OnlyTheNineLabelsCountAsPositions) {
    // The second batter's spot is taken; his preference is his new spot only
    // when it is a lineup position spelled exactly, otherwise the first free one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C", "C"},   {"DH", "DH"}, {"SS", "SS"}, {"3B", "3B"}, {"RF", "RF"}, {"CF", "CF"},
        {"LF", "LF"}, {"OF", "2B"}, {"UT", "2B"}, {"CI", "2B"}, {"MI", "2B"}, {"", "2B"},
        {"c", "2B"},  {"1b", "2B"}, {"CC", "2B"}, {"D", "2B"},  {"SF", "2B"}, {"DHH", "2B"},
        {"B1", "2B"}, {"C ", "2B"}};
    for (const auto& [preferred, expected] : cases) {
        BaseballTeam team;
        // First base is taken by the batter ahead, so 2B is the first free position. A label such
        // as "c" or "OF" that is not matched exactly ends up there.
        AddBatters(team, {{"1B", "1B"}, {"1B", preferred}});
        EXPECT_TRUE(team.OrganizePositions()) << '"' << preferred << '"';
        EXPECT_EQ(team.listBatters[1]->currentPosition, expected) << '"' << preferred << '"';
    }
}

TEST(BaseballTeamOrdering, BenchBattersComeInForThePositionsNobodyOfTheNinePrefers) {
    // A new club's roster in generation order: two of each of the first six
    // positions, then the catcher and the shortstop on the bench.
    BaseballTeam team;
    AddBatters(team, {{"1B", "1B"}, {"1B", "1B"}, {"2B", "2B"}, {"2B", "2B"}, {"3B", "3B"}, {"3B", "3B"},
                      {"RF", "RF"}, {"RF", "RF"}, {"CF", "CF"}, {"CF", "CF"}, {"LF", "LF"}, {"LF", "LF"},
                      {"C", "C"}, {"SS", "SS"}});
    // A new player's defence is drawn at random; both bench left fielders get theirs.
    team.listBatters[10]->DefenseRating = 60;
    // The ratings differ so that the choice between the two left fielders is definite, and the
    // better one stands second so that list order cannot explain it.
    team.listBatters[11]->DefenseRating = 80;
    EXPECT_TRUE(team.OrganizePositions());
    // Nobody in the first nine prefers C, SS or LF. The second 2B, 3B and RF each trade places
    // with the bench batter who does, so they appear at the bench indexes those batters left. The
    // second 1B has no such partner and becomes designated hitter.
    EXPECT_EQ(Names(team.listBatters),
              (std::vector<std::string>{"1B1B", "1B1B", "2B2B", "CC", "3B3B", "SSSS", "RFRF", "LFLF", "CFCF",
                                        "CFCF", "LFLF", "RFRF", "2B2B", "3B3B"}));
    EXPECT_EQ(team.listBatters[7]->DefenseRating, 80) << "the better of two bench left fielders comes in";
    EXPECT_EQ(Positions(team.BattingLineup()),
              (std::vector<std::string>{"1B", "DH", "2B", "C", "3B", "SS", "RF", "LF", "CF"}));
    EXPECT_FALSE(team.OrganizePositions());
}

TEST(BaseballTeamOrdering, ABenchedCatcherReplacesTheFirstBasemanCatching) {
    BaseballTeam team;
    // All nine positions are filled, but the catcher prefers first base while a batter who prefers
    // C sits on the bench. The spare shortstop stays there, since the lineup has one of its own.
    AddBatters(team, {{"1B", "1B"}, {"2B", "2B"}, {"3B", "3B"}, {"C", "1B"}, {"RF", "RF"}, {"CF", "CF"},
                      {"LF", "LF"}, {"SS", "SS"}, {"DH", "DH"}, {"1B", "C"}, {"SS", "SS"}});
    EXPECT_TRUE(team.OrganizePositions());
    // The two trade list places, so the new catcher also takes over the batting spot, and the one
    // who leaves ends at first base.
    EXPECT_EQ(team.listBatters[3]->Name, "1BC");
    EXPECT_EQ(team.listBatters[3]->currentPosition, "C");
    EXPECT_EQ(team.listBatters[9]->Name, "C1B");
    EXPECT_EQ(team.listBatters[9]->currentPosition, "1B");
}

TEST(BaseballTeamOrdering, NoBenchBatterComesInForAnInjuredFielderOrTheFranchisePlayersPlace) {
    // Nine batters and one on the bench. The ninth catches although he prefers first base, so a
    // healthy tenth batter would replace him.
    const std::vector<std::pair<std::string, std::string>> nine = {
        {"1B", "1B"}, {"2B", "2B"}, {"3B", "3B"}, {"RF", "RF"}, {"CF", "CF"},
        {"LF", "LF"}, {"SS", "SS"}, {"DH", "DH"}, {"C", "1B"}, {"C", "C"}};
    BaseballTeam injured;
    AddBatters(injured, nine);
    // The only catcher on the bench is hurt, so he stays there and the first baseman goes on
    // catching.
    injured.listBatters[9]->InjuryDays = 3;
    injured.OrganizePositions();
    EXPECT_EQ(injured.listBatters[9]->Name, "CC");

    BaseballTeam franchise;
    AddBatters(franchise, nine);
    // Here the bench catcher is fit, but the franchise player's place in the lineup is not given
    // away.
    franchise.listBatters[8]->IsMyFranchisePlayer = true;
    franchise.OrganizePositions();
    EXPECT_EQ(franchise.listBatters[8]->Name, "C1B");
}

TEST(BaseballTeamOrdering, SwapAndInsert) {
    BaseballTeam team;
    for (const char* name : {"1", "2", "3", "4", "5"})
        team.listBatters.push_back(MakeBatter(name));
    team.SwapBatters(team.listBatters[0], team.listBatters[3]);
    EXPECT_EQ(Names(team.listBatters), (std::vector<std::string>{"4", "2", "3", "1", "5"}));
    // A batter who is not on the team cannot be swapped, and the list must stay as it is.
    team.SwapBatters(team.listBatters[0], MakeBatter("Stranger"));
    EXPECT_EQ(Names(team.listBatters), (std::vector<std::string>{"4", "2", "3", "1", "5"}));

    // The first player is taken out and put at the index the second one held, with those between
    // moving up or down. "5" goes from index 4 to 1, and the next call takes it back to 4.
    team.InsertAtPlayerPosition(team.listBatters[4], team.listBatters[1]);
    EXPECT_EQ(Names(team.listBatters), (std::vector<std::string>{"4", "5", "2", "3", "1"}));
    team.InsertAtPlayerPosition(team.listBatters[1], team.listBatters[4]);
    EXPECT_EQ(Names(team.listBatters), (std::vector<std::string>{"4", "2", "3", "1", "5"}));

    team.listPitchers = {MakePitcher("P1"), MakePitcher("P2"), MakePitcher("P3")};
    team.InsertAtPlayerPosition(team.listPitchers[2], team.listPitchers[0]);
    EXPECT_EQ(Names(team.listPitchers), (std::vector<std::string>{"P3", "P1", "P2"}));
    team.InsertAtPlayerPosition(team.listPitchers[0], MakePitcher("Stranger"));
    EXPECT_EQ(Names(team.listPitchers), (std::vector<std::string>{"P3", "P1", "P2"}));
}

TEST(BaseballTeamOrdering, RotateLineupRunsTheWholeSequence) {
    BaseballTeam team;
    for (int i = 0; i < 10; ++i) {
        auto batter = BatterWithHits("B" + std::to_string(i), 250 + 10 * i);
        // Ten batters over nine positions: B9 wraps round to the position B0 has. B0 is the
        // weakest and lands on the bench, so the lineup still has one batter for each position.
        batter->preferedPosition = BaseballBatter::POSITIONS_LIST[static_cast<std::size_t>(i % 9)];
        team.listBatters.push_back(batter);
    }
    // Averages run from 0.00 for S0 to 5.00 for S5. Six starters are one too many, so S5 must
    // move, and as a moved starter he stands ahead of R.
    for (int i = 0; i < 6; ++i)
        team.listPitchers.push_back(PitcherWithEra("S" + std::to_string(i), true, 9, i));
    team.listPitchers.push_back(PitcherWithEra("R", false, 9, 1));
    UseStrategy(team, 1);
    team.RotateLineup(true, false);
    EXPECT_EQ(team.ListStarters().size(), 5u);
    EXPECT_EQ(team.ListRelievers().front()->Name, "S5");
    EXPECT_EQ(team.listBatters.front()->Name, "B9");
    std::vector<std::string> positions;
    for (const auto& batter : team.BattingLineup())
        positions.push_back(batter->currentPosition);
    // The lineup follows the batting order, so its positions are sorted before comparing. A
    // position held twice or missing would still show.
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(positions, (std::vector<std::string>{"1B", "2B", "3B", "C", "CF", "DH", "LF", "RF", "SS"}));
}

} // namespace
} // namespace xb
