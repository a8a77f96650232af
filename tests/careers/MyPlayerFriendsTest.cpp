// The franchise player's friends and their letters, the persuasion letters,
// the rival, the famous fans and the home-run contest with a friend.

#include "careers/CareerFixture.h"
#include "model/JsonConverter.h"
#include "model/PlayerProfile.h"
#include "model/SportsContract.h"
#include "model/SportsTeamStats.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGameStats.h"
#include "sports/baseball/BaseballHomeRunContest.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballRatingHelper.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/FixedTextEngines.h"
#include "support/KeyStrings.h"
#include "support/SeededRolls.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/PostmanMessage.h"

#include <regex>
#include <set>

namespace xb {
namespace {

// Plays a small league of two teams against the franchise-player engine and checks what it writes
// and whom it adds: friends, persuasion letters, a rival, famous fans and a home-run contest.
// Letters end up in the engine's inbox, so many tests set the metadata, call the engine and
// compare the bodies found there. Chances are drawn from shared random numbers; a test sets a
// chance no roll can miss, or calls SeedForRolls just before the draw. The text engines and the
// profile sit in the shared hub, which the destructor puts back.
class MyPlayerFriendsTest : public test::CareerTest {
protected:
    MyPlayerFriendsTest() {
        auto& hub = DataContainer::Instance();
        // The hub outlives the test, so the text engine found there is kept for the destructor to
        // put back.
        previousTextEngine = hub.ProceduralTextEngine;
        hub.ProceduralTextEngine = std::make_shared<BaseProceduralTextEngine>();
        feed->Init();
        textEngines->feed = feed;
        hub.TextEngineFactory = textEngines;
        // me and teammate play for home and opponent for away, which gives both kinds of
        // persuasion letter exactly one possible writer.
        home = AddTeam("Portland", "Pines", "Hale");
        away = AddTeam("Tulsa", "Drillers", "Ruiz");
        me = AddBatter(*home, "ME", "Okafor");
        teammate = AddBatter(*home, "MATE", "Brandt");
        opponent = AddBatter(*away, "AWAY", "Castro");
        homeStats->TeamId = home->Id;
        homeStats->Wins = 20;
        season.ListTeamsStats = {homeStats};
        season.GetFreeAgentsTeam();
        season.CurrentDay = 10;
        // The hub gets the same profile object, so a later change to SeasonsCount through this
        // member is what the engine reads.
        hub.SavePlayer(profile);
        metadata->MaxWinsNumberForConvincing = 25;
        metadata->DayForConvincingMessage = 60;
        // With 20 wins against a limit of 25 and a chance of 101, only the day keeps persuasion
        // letters back; a test sets day 60 to let them through.
        metadata->ProbabilityToSendConvincingMessages = 101;
        // Each template holds the short and the long form of its tokens. Filling PLAYER before
        // PLAYER2 would turn the latter into Okafor2, and the expected bodies would not match.
        metadata->ListConvincingTeammatesMessages = {"mate: PLAYER2 to PLAYER in CITY2/CITY, COACH2/COACH"};
        metadata->ListConvincingOpponentMessages = {
            "rival club: PLAYER2 to PLAYER in CITY2/CITY, COACH2/COACH"};
        metadata->ListNewFriendGenericMessages = {"Welcome, PLAYER!"};
        metadata->RivalName = "Dario Vantresse";
        metadata->RivalIntroductionDay = 30;
        metadata->RivalIntroductionSeason = 2;
        metadata->RivalIntroductionMessage =
            "I am PLAYER2 of CITY2 and COACH2; you are PLAYER of CITY and COACH.";
        metadata->RivalCoachChampionMessages = {"coach champion"};
        metadata->RivalChampionMessages = {"rival champion"};
        metadata->RivalSeasonEndMessages = {"season over, PLAYER"};
    }
    ~MyPlayerFriendsTest() override {
        // Waiting comes first so that no save is still running when the hub is restarted and its
        // engines are exchanged.
        saver->WaitForPendingSaves();
        auto& hub = DataContainer::Instance();
        hub.RestartGame();
        hub.TextEngineFactory.reset();
        hub.ProceduralTextEngine = previousTextEngine;
    }

    std::shared_ptr<BaseballTeam> AddTeam(const std::string& city, const std::string& name,
                                          const std::string& coach) {
        auto team = std::make_shared<BaseballTeam>(city, name, "#1d4ed8");
        team->CoachName = coach;
        season.ListTeams.push_back(team);
        return team;
    }
    // The default of three seasons matters: a teammate in the last season of his contract is not
    // picked as a friend.
    static std::shared_ptr<BaseballBatter> AddBatter(BaseballTeam& team, const std::string& id,
                                                     const std::string& name, int contractSeasons = 3) {
        auto batter = std::make_shared<BaseballBatter>();
        batter->Id = id;
        batter->Name = name;
        batter->CurrentContract = std::make_shared<SportsContract>(contractSeasons, 0, false, false);
        team.listBatters.push_back(batter);
        return batter;
    }
    // Twenty custom friends made of players outside the league.
    void FillTheFriendsList() {
        for (int i = 0; i < 20; ++i) {
            BaseballBatter stranger;
            stranger.Id = "STRANGER" + std::to_string(i);
            stranger.Name = "Stranger " + std::to_string(i);
            // ASSERT leaves just this helper, not the test that called it. The null player means
            // no welcome letter, so the inbox stays empty while the list fills.
            ASSERT_TRUE(engine.AddCustomFriend(stranger, nullptr)) << i;
        }
    }
    std::vector<std::string> Bodies() {
        std::vector<std::string> bodies;
        for (const auto& letter : engine.GetInboxMessages())
            bodies.push_back(letter.body);
        return bodies;
    }

    std::shared_ptr<BaseProceduralTextEngine> previousTextEngine;
    std::shared_ptr<BaseballPersonaEngine> feed = std::make_shared<BaseballPersonaEngine>(saver);
    std::shared_ptr<test::FixedTextEngines> textEngines = std::make_shared<test::FixedTextEngines>();
    BaseballSeason season;
    std::shared_ptr<BaseballTeam> home;
    std::shared_ptr<BaseballTeam> away;
    std::shared_ptr<BaseballBatter> me;
    std::shared_ptr<BaseballBatter> teammate;
    std::shared_ptr<BaseballBatter> opponent;
    std::shared_ptr<SportsTeamStats> homeStats = std::make_shared<SportsTeamStats>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>();
};

TEST_F(MyPlayerFriendsTest, ALetterIsListedUnderItsFriendOnlyAndOutlivesARestart) {
    auto& record = StartCareer("ME");
    // Both alternatives in the braces are the same word, so the random choice cannot change the
    // expected body.
    engine.SendFriendMessage("F1", "First {note|note}");
    engine.SendFriendMessage("F2", "Second");
    engine.SendFriendMessage("F1", "Third");
    EXPECT_TRUE(record.HasNewMessages);

    engine.RestartGame();
    const auto fromFirst = engine.GetInboxMessagesFromFriend("F1");
    ASSERT_EQ(fromFirst.size(), 2u);
    EXPECT_EQ(fromFirst[0].body, "First note") << "the text went through the template expansion";
    EXPECT_EQ(fromFirst[1].body, "Third");
    for (const auto& letter : fromFirst) {
        EXPECT_EQ(letter.sender, "F1");
        EXPECT_EQ(letter.subject, "Conversation");
        EXPECT_FALSE(letter.tag);
        EXPECT_FALSE(letter.senderTeamId);
        EXPECT_FALSE(letter.IsNews);
        EXPECT_FALSE(letter.id.empty());
    }
    EXPECT_NE(fromFirst[0].id, fromFirst[1].id);
    EXPECT_EQ(engine.GetInboxMessagesFromFriend("F2").size(), 1u);
    EXPECT_TRUE(engine.GetInboxMessagesFromFriend("F3").empty());
}

TEST_F(MyPlayerFriendsTest, FriendsListCatalogueAndCustomFriendsByNameInOneStableOrder) {
    MyPlayerFriend zed;
    zed.Id = "Z";
    zed.Name = "Zed";
    MyPlayerFriend amy;
    amy.Id = "A";
    amy.Name = "Amy";
    amy.BecomeFriendMessage = "Glad you're here.";
    metadata->ListFriends = {zed, amy};
    StartCareer("ME");
    engine.AddFriend("Z");
    engine.AddFriend("A");
    // A second add of the same friend and an id unknown to the catalogue both leave the list as it
    // was.
    engine.AddFriend("A");
    engine.AddFriend("GONE");
    teammate->Name = "amy";
    opponent->Name = "Amy";
    engine.AddCustomFriend(*teammate, nullptr);
    engine.AddCustomFriend(*opponent, nullptr);

    std::vector<std::pair<std::string, std::string>> listed;
    for (const auto& entry : engine.GetListFriends())
        listed.emplace_back(entry.Name, entry.PlayerId);
    // The sort compares bytes, and Z (90) comes before a (97), so amy stands after Zed. The two
    // entries called Amy are told apart by kind, the catalogue one with an empty PlayerId first.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Amy", ""}, {"Amy", "AWAY"}, {"Zed", ""}, {"amy", "MATE"}};
    EXPECT_EQ(listed, expected) << "byte order, catalogue friends before custom ones of the same name";
    EXPECT_EQ(Bodies(), std::vector<std::string>{"Glad you're here."})
        << "only a new catalogue friend with a welcome text writes, once";
}

TEST_F(MyPlayerFriendsTest, TheTwentyFirstCustomFriendIsNotAdded) {
    StartCareer("ME");
    teammate->Nickname = "Hammer";
    const MyPlayerFriend* made = engine.AddCustomFriend(*teammate, me.get());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Name, "Brandt");
    EXPECT_EQ(made->Subtitle, "Hammer");
    EXPECT_EQ(made->PlayerId, "MATE");
    EXPECT_EQ(engine.GetInboxMessagesFromFriend(made->Id).front().body, "Welcome, Okafor!");
    engine.RestartGame();
    ASSERT_EQ(engine.GetPlayer()->ListCustomFriends.size(), 1u) << "a welcomed friend is saved";

    // The loop starts at 1 because Brandt already holds the first place: 1 + 19 = 20, which fills
    // the list.
    for (int i = 1; i < 20; ++i) {
        BaseballBatter stranger;
        stranger.Id = "S" + std::to_string(i);
        EXPECT_TRUE(engine.AddCustomFriend(stranger, nullptr)) << i;
    }
    const auto lettersBefore = engine.GetInboxMessages().size();
    EXPECT_FALSE(engine.AddCustomFriend(*opponent, me.get()));
    EXPECT_EQ(engine.GetPlayer()->ListCustomFriends.size(), 20u);
    EXPECT_FALSE(engine.GetPlayer()->IsSeasonPlayerAFriend("AWAY"));
    EXPECT_EQ(engine.GetInboxMessages().size(), lettersBefore) << "no welcome from a friend never made";
}

TEST_F(MyPlayerFriendsTest, PersuasionLettersNameBothSidesWithLongerTokensFirstAndNamesUntouched) {
    StartCareer("ME");
    season.CurrentDay = 60;
    // The names themselves hold a token, braces and angle brackets. They must come out as typed
    // apart from the escaped brackets, so a name may not pass through token filling or the choice
    // between alternatives.
    teammate->Name = "Bo <PLAYER2> {A|B}";
    opponent->Name = "Castro COACH";
    std::set<std::string> bodies;
    // Which of the two players writes is random; sixteen calls give both a fair chance to appear,
    // and the set folds repeated letters into one.
    for (int game = 0; game < 16; ++game)
        engine.CheckToSendConvincingMessage(season, *home, *me);
    for (const auto& letter : engine.GetInboxMessages())
        bodies.insert(letter.body);
    // A teammate shares the player's city and coach, so both forms read Portland and Hale; the
    // opponent's letter has Tulsa and Ruiz for the forms ending in 2.
    const std::set<std::string> expected = {
        "mate: Bo &lt;PLAYER2&gt; {A|B} to Okafor in Portland/Portland, Hale/Hale",
        "rival club: Castro COACH to Okafor in Tulsa/Portland, Ruiz/Hale"};
    EXPECT_EQ(bodies, expected);
    const auto& friends = engine.GetPlayer()->ListCustomFriends;
    EXPECT_EQ(friends.size(), 2u) << "each writer became a friend once";
    for (const auto& letter : engine.GetInboxMessages()) {
        const auto writer = std::find_if(friends.begin(), friends.end(),
                                         [&](const MyPlayerFriend& f) { return f.Id == letter.tagId; });
        ASSERT_NE(writer, friends.end());
        EXPECT_EQ(letter.body.starts_with("mate"), writer->PlayerId == "MATE");
    }
}

TEST_F(MyPlayerFriendsTest, PersuasionLettersWaitForTheirDayTheRollAndALosingTeam) {
    struct Case {
        const char* name;
        int day;
        int wins;
        int roll;
        bool sends;
    };
    metadata->ProbabilityToSendConvincingMessages = 40;
    // A letter needs a roll strictly below 40 and no more than 25 wins, so 39 sends and 40 does
    // not. The last three cases roll 1, which would pass, so it is the wins, the day or the absent
    // record that stops them. A win count of -1 stands for no record.
    const Case cases[] = {{"on the day, losing", 60, 25, 39, true},
                          {"roll at the threshold", 60, 25, 40, false},
                          {"too many wins", 60, 26, 1, false},
                          {"another day", 61, 0, 1, false},
                          {"no record of the team", 60, -1, 1, false}};
    for (const auto& c : cases) {
        StartCareer("ME");
        engine.GetInboxMessages().clear();
        season.CurrentDay = c.day;
        homeStats->Wins = std::max(c.wins, 0);
        season.ListTeamsStats = c.wins < 0 ? std::vector<std::shared_ptr<SportsTeamStats>>{}
                                           : std::vector<std::shared_ptr<SportsTeamStats>>{homeStats};
        // The seed fixes the next roll only, so nothing that draws a number may come between this
        // and the call.
        test::SeedForRolls({c.roll});
        engine.CheckToSendConvincingMessage(season, *home, *me);
        EXPECT_EQ(engine.GetInboxMessages().size(), c.sends ? 1u : 0u) << c.name;
    }
}

TEST_F(MyPlayerFriendsTest, NoEligiblePlayerOrAFullListSendsNothing) {
    auto& record = StartCareer("ME");
    season.CurrentDay = 60;
    // The player himself is no candidate, so with him alone at home and no batters away there is
    // nobody to write.
    home->listBatters = {me};
    away->listBatters.clear();
    for (int game = 0; game < 8; ++game)
        engine.CheckToSendConvincingMessage(season, *home, *me);
    metadata->ProbabilityToGetFriendAtSeasonEnd = 101;
    engine.PotentiallyGetFriendAtEndOfSeason(*home);
    EXPECT_TRUE(engine.GetInboxMessages().empty());
    EXPECT_TRUE(record.ListCustomFriends.empty());

    home->listBatters = {me, teammate};
    away->listBatters = {opponent};
    // Both candidates are back, and now the twenty places taken are what prevents a letter: the
    // writer would first have to become a friend.
    FillTheFriendsList();
    for (int game = 0; game < 8; ++game)
        engine.CheckToSendConvincingMessage(season, *home, *me);
    EXPECT_TRUE(engine.GetInboxMessages().empty());
}

TEST_F(MyPlayerFriendsTest, ATeammateUnderContractMayBecomeAFriendAtAnExtension) {
    struct Case {
        const char* name;
        int probability;
        int roll;
        int contractSeasons;
        bool befriends;
    };
    // The roll has to be strictly below the probability: 14 against 15 makes a friend, 15 does
    // not, and a probability of 1 cannot be met since rolls start at 1. The last case would pass
    // the roll, but a teammate with one season left is not eligible.
    const Case cases[] = {{"roll below", 15, 14, 2, true},
                          {"roll at the probability", 15, 15, 2, false},
                          {"a probability of 1 never", 1, 1, 2, false},
                          {"a last season is no pick", 101, 1, 1, false}};
    for (const auto& c : cases) {
        auto& record = StartCareer("ME");
        engine.GetInboxMessages().clear();
        metadata->ProbabilityToGetFriendAtSeasonEnd = c.probability;
        teammate->CurrentContract->remainingDuration = c.contractSeasons;
        test::SeedForRolls({c.roll});
        engine.ProlongateContract(*home, true, nullptr);
        EXPECT_EQ(record.IsSeasonPlayerAFriend("MATE"), c.befriends) << c.name;
        EXPECT_EQ(Bodies(),
                  c.befriends ? std::vector<std::string>{"Welcome, Okafor!"} : std::vector<std::string>{})
            << c.name;
    }
}

TEST_F(MyPlayerFriendsTest, TheRivalArrivesOnceOnHisDayOfHisSeasonAndIntroducesHimself) {
    auto& record = StartCareer("ME");
    // Season and day are checked separately: the right day in the first season, then the right
    // season one day early, and only then both.
    season.CurrentDay = 30;
    profile->SeasonsCount = 1;
    engine.ManageRivalry(season, record, *me, *home);
    EXPECT_TRUE(record.RivalPlayerId.empty()) << "not in the first season";
    profile->SeasonsCount = 2;
    season.CurrentDay = 29;
    engine.ManageRivalry(season, record, *me, *home);
    EXPECT_TRUE(record.RivalPlayerId.empty()) << "not before his day";

    season.CurrentDay = 30;
    engine.ManageRivalry(season, record, *me, *home);
    ASSERT_FALSE(record.RivalPlayerId.empty());
    const auto rival = std::dynamic_pointer_cast<BaseballBatter>(away->getPlayerById(record.RivalPlayerId));
    ASSERT_TRUE(rival) << "a batter like the user's player, on the other team";
    EXPECT_EQ(rival->Name, "Dario Vantresse");
    EXPECT_EQ(rival->Age, 18);
    EXPECT_EQ(rival->Potential(), 5);
    EXPECT_EQ(rival->DefenseRating, 10);
    ASSERT_TRUE(rival->CurrentContract);
    EXPECT_EQ(rival->CurrentContract->remainingDuration, 4);
    EXPECT_EQ(Bodies(), std::vector<std::string>{
                            "I am Dario Vantresse of Tulsa and Ruiz; you are Okafor of Portland and Hale."});
    engine.RestartGame();
    EXPECT_EQ(engine.GetPlayer()->RivalPlayerId, rival->Id) << "the rivalry is saved";

    // record belongs to the career held before the restart, so the rest of the test works on the
    // one that was read back.
    auto& saved = *engine.GetPlayer();
    const std::size_t players = away->GetListAllPlayers().size();
    // Day 30 comes round again with the rival already stored, then day 31; neither call may add a
    // player, and the stored id has to remain.
    engine.ManageRivalry(season, saved, *me, *home);
    season.CurrentDay = 31;
    engine.ManageRivalry(season, saved, *me, *home);
    EXPECT_EQ(away->GetListAllPlayers().size(), players);
    EXPECT_EQ(saved.RivalPlayerId, rival->Id);
}

TEST_F(MyPlayerFriendsTest, APitchersRivalIsAPitcherAndAFullListStillGetsHimWithoutALetter) {
    auto pitcher = std::make_shared<BaseballPitcher>();
    pitcher->Id = "ARM";
    pitcher->Name = "Okafor";
    home->listPitchers = {pitcher};
    auto& record = StartCareer("ARM");
    // With all twenty places taken the rival cannot get a friend card and so sends no
    // introduction, but he still joins the other team.
    FillTheFriendsList();
    season.CurrentDay = 30;
    profile->SeasonsCount = 2;
    engine.ManageRivalry(season, record, *pitcher, *home);
    EXPECT_TRUE(std::dynamic_pointer_cast<BaseballPitcher>(away->getPlayerById(record.RivalPlayerId)));
    EXPECT_TRUE(engine.GetInboxMessages().empty());
}

TEST_F(MyPlayerFriendsTest, TheRivalGrowsTenASeasonUpTo110AndWritesByWhoWon) {
    auto& record = StartCareer("ME");
    season.CurrentDay = 30;
    profile->SeasonsCount = 2;
    engine.ManageRivalry(season, record, *me, *home);
    const auto rival = std::dynamic_pointer_cast<BaseballBatter>(season.GetPlayerById(record.RivalPlayerId));
    ASSERT_TRUE(rival);
    struct Case {
        int seasonsSinceEntrance;
        int rating;
        std::string championId;
        const char* letter;
    };
    // The rating is worked out from the seasons since his arrival, not added step by step: 10 x
    // (seasons + 1), capped at 110. Eight seasons give 90 though the call before was at one season
    // with 20, and twelve would give 130 but stay at 110. The champion picks the letter: the
    // player's team, the rival's team, or neither.
    const Case cases[] = {{0, 10, "", "season over, Okafor"},
                          {1, 20, home->Id, "coach champion"},
                          {8, 90, away->Id, "rival champion"},
                          {9, 100, "", "season over, Okafor"},
                          {10, 110, "", "season over, Okafor"},
                          {12, 110, "", "season over, Okafor"}};
    for (const auto& c : cases) {
        engine.GetInboxMessages().clear();
        profile->SeasonsCount = 2 + c.seasonsSinceEntrance;
        season.PlayoffsChampionTeamId = c.championId;
        engine.OnSeasonEnd(season, *home);
        EXPECT_EQ(rival->DefenseRating, c.rating) << c.seasonsSinceEntrance;
        EXPECT_EQ(Bodies(), std::vector<std::string>{c.letter}) << c.seasonsSinceEntrance;
    }

    engine.GetInboxMessages().clear();
    // The local pointer keeps the rival alive while he moves between rosters; pop_back then takes
    // him off the home team, and no team has him.
    away->listBatters.erase(std::find(away->listBatters.begin(), away->listBatters.end(), rival));
    home->listBatters.push_back(rival);
    engine.OnSeasonEnd(season, *home);
    EXPECT_TRUE(engine.GetInboxMessages().empty()) << "a teammate rival keeps quiet";
    home->listBatters.pop_back();
    engine.OnSeasonEnd(season, *home);
    EXPECT_TRUE(engine.GetInboxMessages().empty()) << "a rival who left the league keeps quiet";
}

TEST_F(MyPlayerFriendsTest, FamousFansArriveOneByOneAfterGamesAndPostInTheFeed) {
    MyPlayerFamousFan celeste;
    celeste.Id = "FAN1";
    celeste.FirstName = "Celeste";
    celeste.Name = "Arbogast";
    MyPlayerFamousFan dev;
    dev.Id = "FAN2";
    dev.FirstName = "Dev";
    dev.Name = "Raman";
    metadata->ListFamousFans = {celeste, dev};
    metadata->ListFamousFanUnlockMessages = {"I love watching PLAYER."};
    // The roll may equal this chance: with 3, a roll of 4 brings nobody and a roll of 3 brings a
    // fan. The friend chances differ here, as they need a roll below the value.
    metadata->ProbabilityToGetAFanPostGame = 3;
    auto& record = StartCareer("ME");
    const BaseballGameStats line(4, 1, 0, 0, 0, 0, 0, 0);
    test::SeedForRolls({4});
    engine.OnGameEnd(season, *home, *me, &line);
    EXPECT_TRUE(record.GetListUnlockedFamousFans().empty()) << "a roll above the chance";
    engine.OnGameEnd(season, *home, *me, nullptr);
    EXPECT_TRUE(record.GetListUnlockedFamousFans().empty()) << "no fan after a game without a line";
    test::SeedForRolls({3});
    engine.OnGameEnd(season, *home, *me, &line);
    ASSERT_EQ(record.GetListUnlockedFamousFans().size(), 1u);

    // One fan is left for two calls, so the second finds nobody new and must not repeat a name.
    engine.UnlockFamousFan(*me);
    engine.UnlockFamousFan(*me);
    const auto& fans = record.GetListUnlockedFamousFans();
    EXPECT_EQ(std::set<std::string>(fans.begin(), fans.end()), (std::set<std::string>{"FAN1", "FAN2"}));
    EXPECT_EQ(fans.size(), 2u) << "every fan comes once";
    std::set<std::string> authors;
    for (const auto& post : feed->GetListMessages()) {
        authors.insert(post.Author);
        EXPECT_EQ(post.Content, "I love watching Okafor.");
    }
    EXPECT_EQ(authors, (std::set<std::string>{"Celeste Arbogast", "Dev Raman"}));
}

TEST_F(MyPlayerFriendsTest, FriendCardsFollowTheirPlayersAndAreSavedOnlyWhenChanged) {
    auto& record = StartCareer("ME");
    teammate->Nickname = "Hammer";
    engine.AddCustomFriend(*teammate, me.get());
    // He is on no roster, so the refresh cannot find him and has to leave his card as it is.
    BaseballBatter gone;
    gone.Id = "GONE";
    gone.Name = "Old Friend";
    engine.AddCustomFriend(gone, nullptr);
    const test::KeyStrings strings({}, {{"batter_positions_acronyms", {teammate->GetPositionLetter()}},
                                        {"batter_positions", {"Outfielder"}}});

    teammate->Name = "Brandt Jr.";
    engine.UpdateCustomFriendsMetadata(season, strings);
    // This change is made on the record alone and is not saved. If the second refresh wrote the
    // career, the 77 would survive the restart; reading 0 shows it did not.
    record.FranchisePoints = 77;
    engine.UpdateCustomFriendsMetadata(season, strings);
    engine.RestartGame();
    const auto stored = engine.GetPlayer();
    ASSERT_EQ(stored->ListCustomFriends.size(), 2u);
    EXPECT_EQ(stored->ListCustomFriends[0].Name, "Brandt Jr.");
    EXPECT_EQ(stored->ListCustomFriends[0].Subtitle, "Hammer - Outfielder");
    EXPECT_EQ(stored->ListCustomFriends[1].Name, "Old Friend") << "a friend who left keeps his card";
    EXPECT_EQ(stored->FranchisePoints, 0) << "the second refresh changed nothing and saved nothing";
}

TEST_F(MyPlayerFriendsTest, APostWinLetterComesFromACustomFriend) {
    // TEAM is filled with the article and the full club name, CITY with the city alone.
    metadata->ListPostGameFriendMessages = {"PLAYER beat TEAM of CITY!"};
    StartCareer("ME");
    engine.OnWin(*away, *me);
    EXPECT_TRUE(engine.GetInboxMessages().empty()) << "no custom friend, no letter";
    const std::string friendId = engine.AddCustomFriend(*teammate, nullptr)->Id;
    engine.OnWin(*away, *me);
    ASSERT_EQ(engine.GetInboxMessagesFromFriend(friendId).size(), 1u);
    EXPECT_EQ(engine.GetInboxMessagesFromFriend(friendId).front().body,
              "Okafor beat the Tulsa Drillers of Tulsa!");
}

TEST(MyPlayerHomeRunContestTest, ASwingClearsTheFenceOnlyWhenTheRollIsBelowHalfThePower) {
    struct Case {
        int power;
        int roll;
        bool isHomeRun;
    };
    // Half the power is an integer division: 100 and 101 both give 50, so 49 clears and 50 does
    // not. Power 4 gives 2 and lets a roll of 1 through; 3 gives 1 and does not. From 202 the half
    // is 101 and no roll up to 100 can miss.
    const Case cases[] = {{100, 49, true},  {100, 50, false}, {101, 49, true}, {101, 50, false},
                          {4, 1, true},     {3, 1, false},    {2, 1, false},   {-40, 1, false},
                          {202, 100, true}, {201, 100, false}};
    for (const auto& c : cases) {
        test::SeedForRolls({c.roll});
        EXPECT_EQ(BaseballHomeRunContest::IsHomeRun(c.power), c.isHomeRun) << c.power << " / " << c.roll;
    }
}

TEST(MyPlayerHomeRunContestTest, TwentyOneRoundsNeverEndLevel) {
    RandomExtension::Seed(7);
    BaseballBatter weak;
    // At 3 or less no swing can clear, and at 202 or more each one does, so the first contest must
    // end 0 to 21. The two ASSERT checks guard that assumption about the ratings.
    ASSERT_LE(BaseballRatingHelper::GetPowerRating(weak), 3);
    MyPlayerFriend slugger;
    slugger.Name = "Slugger";
    slugger.Stat2 = 400;
    const auto strong = BaseballHomeRunContest::MakeFriendBatter(slugger);
    ASSERT_GE(BaseballRatingHelper::GetPowerRating(*strong), 202);
    EXPECT_EQ(strong->Name, "Slugger");

    const auto thrashing = BaseballHomeRunContest::Play(weak, *strong);
    EXPECT_EQ(thrashing.playerHomeRuns, 0);
    EXPECT_EQ(thrashing.friendHomeRuns, 21);
    EXPECT_FALSE(thrashing.isPlayerWinner());

    std::set<bool> winners;
    for (int contest = 0; contest < 12; ++contest) {
        // Both sides stay at 0, so the rounds end level and the tie-break adds a single home run
        // to one side.
        const auto level = BaseballHomeRunContest::Play(weak, weak);
        EXPECT_EQ(level.playerHomeRuns + level.friendHomeRuns, 1)
            << "the coin gives exactly one side a home run";
        winners.insert(level.isPlayerWinner());
    }
    EXPECT_EQ(winners.size(), 2u) << "either side can win the coin";
}

TEST_F(MyPlayerFriendsTest, ShippedLettersUseOnlyTheTokensTheirOperationFills) {
    const auto shipped = JsonConverter::FromResFile<MyPlayerMetadata>(MyPlayerMetadata::RESOURCE_PATH);
    const std::set<std::string> persuasion = {"PLAYER2", "PLAYER", "CITY2", "CITY", "COACH2", "COACH"};
    const std::pair<const std::vector<std::string>*, std::set<std::string>> lists[] = {
        {&shipped.ListNewFriendGenericMessages, {"PLAYER"}},
        {&shipped.ListPostGameFriendMessages, {"PLAYER", "CITY", "TEAM"}},
        {&shipped.ListConvincingTeammatesMessages, persuasion},
        {&shipped.ListConvincingOpponentMessages, persuasion},
        {&shipped.RivalCoachChampionMessages, persuasion},
        {&shipped.RivalChampionMessages, persuasion},
        {&shipped.RivalSeasonEndMessages, persuasion},
        {&shipped.ListFamousFanUnlockMessages, {"PLAYER"}},
    };
    const std::regex token("[A-Z]{3,}[0-9]?");
    for (const auto& [texts, allowed] : lists)
        for (const auto& text : *texts)
            for (std::sregex_iterator it(text.begin(), text.end(), token), end; it != end; ++it)
                EXPECT_TRUE(allowed.contains(it->str())) << it->str() << " in: " << text;
}

} // namespace
} // namespace xb
