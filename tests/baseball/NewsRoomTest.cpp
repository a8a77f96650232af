// The news calendar over a small league, with recorders in place of the feed,
// article, inbox, storyline, career and personality engines.

#include "baseball/SeasonFixtures.h"
#include "careers/CareerEngines.h"
#include "careers/MyUniversityData.h"
#include "careers/UniversityEngine.h"
#include "franchise/IPlayerMemories.h"
#include "model/PlayerProfile.h"
#include "model/SportsContract.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballNewsRoom.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "state/GameDayContext.h"
#include "state/HubEngineWiring.h"
#include "support/IdleEngines.h"
#include "support/KeyStrings.h"
#include "support/UniversityCatalogue.h"
#include "text/INeverendingEngine.h"
#include "text/IQuilloEngine.h"
#include "text/OutsideText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

using Events = std::vector<std::string>;

// Stands in for the mail: an overridden letter adds a short line to the shared event list in place
// of being sent. The line holds what the tests must tell apart, such as a player's name or the
// article id handed in. Letters not overridden here still run the base class's code, so a new
// letter in the calendar needs an override before it shows up in the list.
class NewsPostman : public BaseballPostmanEngine {
public:
    // The list is held by reference and must outlive this object.
    NewsPostman(std::shared_ptr<IDataSaver> saver, Events& events)
        : BaseballPostmanEngine(std::move(saver), std::make_shared<BaseProceduralTextEngine>()),
          events(events) {}

    void Init() override {}
    // The order in which the teams arrive is the ranking itself, so the list is kept for the tests
    // to compare.
    void SendPowerRankingsMessage(const TeamList& teams, const std::string& articleId,
                                  const QuilloSamplePicker::Facts&) override {
        events.push_back("rankings letter " + articleId);
        ranked = teams;
    }
    void SendTradeDeadlineMessages(const SportsTeam&) override { events.push_back("trade deadline"); }
    // A null scout gets its own wording; the calendar test expects that one on day 20.
    void SendDraftBeginningMessage(const SportsTeam&, const Scout* scout) override {
        events.push_back(scout ? "draft opening" : "draft opening without scout");
    }
    void SendSoonRetiringPlayerMessage(const SportsTeam&, const SportsPlayer& player) override {
        events.push_back("soon retiring " + player.Name);
    }
    void SendPlayoffsMessage() override { events.push_back("playoffs"); }
    void SendCoachOfTheYearAwardMessage(const SportsTeam& team) override {
        events.push_back("coach of the year " + team.City);
    }
    void SendAllStarPreview(TeamAndPlayerList&, TeamAndPlayerList&) override {
        events.push_back("all-star preview");
    }
    void SendAngryPlayerMessage(const SportsTeam&) override { events.push_back("angry"); }
    void SendHappyPlayerMessage(const SportsTeam&) override { events.push_back("happy"); }
    void SendDraftProjectionsMessage(const std::string& articleId) override {
        events.push_back("projections letter " + articleId);
    }
    void SendDraftFirstProspectMessage(const std::string& articleId) override {
        events.push_back("first prospect letter " + articleId);
    }
    // The pairs go into the same field as those of the free-agent letter, so the later of the two
    // letters overwrites the earlier one.
    void SendCollegePreDraftMessage(const SportsTeam&, const TeamAndPlayerList& pairs) override {
        events.push_back("college pre-draft");
        listed = pairs;
    }
    void SendJeuxDeParisMessage(const SportsPlayer&, const SportsPlayer&, const SportsPlayer&,
                                const SportsPlayer&) override {
        events.push_back("jeux de paris");
    }
    void SendXbCoverMessage(const SportsPlayer& player, const SportsTeam&) override {
        events.push_back("cover " + player.Name);
    }
    void SendNicknameMessage(const SportsPlayer& player, const NicknameResult&) override {
        events.push_back("nickname " + player.Name);
    }
    void SendBiggestFaSignedMessage(const TeamAndPlayerList& pairs, bool) override {
        events.push_back("biggest signings");
        listed = pairs;
    }
    // The event line holds just sender and subject. The body arrives sealed and is unsealed before
    // it is stored, so that a test can compare plain text.
    void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::optional<std::string>&, bool) override {
        events.push_back("chat from " + sender + ": " + subject);
        chats.push_back(OutsideText::Unseal(message));
    }
    void SendProdigyNudgeMessage(const SportsTeam&) override { events.push_back("prodigy nudge"); }
    void SendMyUniversityReminderMessage(const SportsTeam&, const UniversityData&,
                                         const UniversityMetadata&) override {
        events.push_back("university reminder");
    }

    // The fixture owns this list and empties it before each day. The fields below are not emptied
    // there and keep what the last letter brought, so a test that reads them after several days
    // must know which letter filled them.
    Events& events;
    TeamList ranked;
    TeamAndPlayerList listed;
    std::vector<std::string> chats;
};

// Stands in for the article writer. Each article call returns its kind as the id, and the letters
// repeat the id they are given. An expected pair such as "rankings article", "rankings letter
// rankings" therefore proves that the article came first and that its id reached the letter.
class NewsQuillo : public IQuilloEngine {
public:
    explicit NewsQuillo(Events& events) : events(events) {}

    void Init(std::shared_ptr<const QuilloData>) override {}
    std::shared_ptr<QuilloArticle> GetArticleById(const std::string&) override { return nullptr; }
    std::string GetArticleAboutGame(const PersonaCommentator&, const GameScore&,
                                    const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                                    const QuilloTeamStats&, const QuilloTeamStats&, bool, bool, bool) override {
        return Written("recap");
    }
    std::string CreateArticleAboutGamescore(const Season&, const GameScore&, const std::shared_ptr<SportsTeam>&,
                                            const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                            const QuilloTeamStats&, const PersonaCommentator&, bool) override {
        return Written("recap");
    }
    std::string CreateArticleAboutPowerRankings(const PersonaCommentator&, const TeamList&,
                                                const std::string&) override {
        return Written("rankings");
    }
    std::string CreateArticleAboutDraftRankings(const PersonaCommentator&, const std::string&,
                                                const std::string&) override {
        return Written("draft rankings");
    }
    std::string CreateArticleForDraftSummary(const TeamAndPlayerList&, IPersonaEngine&,
                                             IPostmanEngine&) override {
        return Written("draft summary");
    }
    std::string CreateCollegeArticleForDraftSummary(const TeamAndPlayerList&, const std::string&,
                                                    IPersonaEngine&, IPostmanEngine&) override {
        return Written("college draft summary");
    }
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator&,
                                                        const TeamAndPlayerList&) override {
        return Written("position players");
    }
    std::string CreateArticleAboutStadiumAwards(const PersonaCommentator&, const std::string&,
                                                const std::string&, const std::string&, const std::string&,
                                                const std::optional<std::string>&,
                                                const std::optional<std::string>&) override {
        return Written("stadium awards");
    }
    // Keeps the players and universities it was handed, because the event line alone does not show
    // who was chosen.
    std::string
    CreateArticleForDraftFirstProspect(const PersonaCommentator&, const PlayerList& prospects,
                                       const std::vector<std::shared_ptr<UniversityData>>& named,
                                       const UniversityMetadatas*) override {
        interviewed = prospects;
        universities = named;
        return Written("first prospect");
    }
    std::string CreateArticleAboutDraftProjections(const IStringProvider&, const PersonaCommentator&,
                                                   const PlayerList&, const DraftTitleId&,
                                                   const TeamList& listSortedTeams) override {
        // Stored as it came, so a test sees the order made by the caller.
        draftOrder = listSortedTeams;
        return Written("projections");
    }
    std::optional<std::string> CreateArticleForMagazine(Season&, IPersonaEngine&, IPostmanEngine&,
                                                        int issue) override {
        // The issue number is part of the id, which lets the calendar tell the four magazine days
        // apart.
        return Written("magazine " + std::to_string(issue));
    }

    // Each article is its own id.
    std::string Written(const std::string& article) {
        // Written("rankings") logs "rankings article" but returns the bare "rankings".
        events.push_back(article + " article");
        return article;
    }

    Events& events;
    PlayerList interviewed;
    std::vector<std::shared_ptr<UniversityData>> universities;
    TeamList draftOrder;
};

// Keeps the base persona engine and fixes two answers: the same reporter each time, and a nickname
// for whoever is asked about. Since this feed does not decline, a player left without a nickname
// was passed over by the news room.
class NewsFeed : public BaseballPersonaEngine {
public:
    using BaseballPersonaEngine::BaseballPersonaEngine;
    PersonaCommentator GetRandomReporter() override { return {"r1", "Odile Marsh", ""}; }
    std::optional<Nickname> GetNicknameForPlayer(const SportsPlayer&) override {
        return Nickname{{"The Lamplighter", "He keeps the lights on late."}, {1, "Night owls", {}}};
    }
};

// Of these calls, the sponsor letter alone leaves a trace. The others do nothing or answer false,
// so story chapters add no events to the expected lists.
class NewsStoryline : public INeverendingEngine {
public:
    explicit NewsStoryline(Events& events) : events(events) {}
    void Init(std::shared_ptr<const NeverendingData>) override {}
    void SendBallparkSponsorMessage(SportsTeam&, IPostmanEngine&) override { events.push_back("sponsor"); }
    bool OnSeasonDayPassed(PlayerProfile&, SportsTeam&, SportsTeam*, int, bool, IPostmanEngine&) override {
        return false;
    }
    void CreateNewRival(PlayerProfile&, SportsTeam&, SportsTeam&, IPostmanEngine&) override {}
    void OnSeasonFinished(PlayerProfile&, SportsTeam&, SportsTeam*, bool, IPostmanEngine&) override {}
    bool HasStartedMorvathChapter(const PlayerProfile&) const override { return false; }
    void DisableRivalry(PlayerProfile&, SportsTeam&) override {}
    Events& events;
};

// Idle except for the prodigy question. With the flag at false, the second season's nudge is due.
class NewsCareers : public test::IdleCareers {
public:
    bool HasProdigyCharacter() override { return hasProdigy; }

    bool hasProdigy = false;
};

// A test sets the three answers. A probability of 100 lets the roll succeed and 0 makes it fail;
// while memory is empty there is nothing to recall.
class NewsMemories : public IPlayerMemories {
public:
    int GetProbabilityToSendMemoryMessage() override { return probability; }
    std::optional<PlayerMemory> GetBestMemory(const SportsPlayer&) override { return memory; }
    std::string GetMemoryReplyMessage(const SportsPlayer&, const PlayerMemory&) override { return reply; }

    int probability = 100;
    std::optional<PlayerMemory> memory;
    std::string reply;
};

// Holds one small league and one set of recorders. A test changes the season, the profile or a
// recorder, calls Send for a day and compares the events. The framework builds a new fixture for
// each test, so changes to these fields do not reach the next one; the singletons the tests use
// are not covered by that.
class NewsRoomTest : public test::SeasonStoreTest {
protected:
    NewsRoomTest() {
        // With the whole league at 25, the one batter set to 41 below is the only player near
        // retirement, and the letter of day 27 must name him.
        for (const auto& player : season->GetAllListPlayers())
            player->Age = 25;
        coachTeam().DraftOrder = 3;
        // Draft orders run against league order: four teams get 3, 2, 1, 0. A list sorted by draft
        // order thus starts with the last team and cannot be mistaken for the league's own order.
        for (std::size_t i = 0; i < season->ListTeams.size(); ++i)
            season->ListTeams[i]->DraftOrder = static_cast<int>(season->ListTeams.size() - 1 - i);
        coachTeam().listBatters[0]->Age = 41;
        // One prospect is enough for the draft articles. With an empty class, days 55 and 56 bring
        // none.
        auto draftClass = std::make_shared<BaseballDraftClass>();
        draftClass->listBatters.push_back(std::make_shared<BaseballBatter>());
        DataContainer::Instance().SaveDraftClass(draftClass);
        profile.TeamId = coachTeam().Id;
    }

    // The user's team is the first of the league in all these tests.
    BaseballTeam& coachTeam() { return *season->ListTeams[0]; }
    // The league places of the teams, in the order given.
    std::vector<int> Places(const IPostmanEngine::TeamList& teams) const {
        // Teams are matched by pointer, not by Id. A copy of a team would find no match and drop
        // out, leaving the result shorter than the list passed in.
        std::vector<int> places;
        for (const auto& team : teams)
            for (std::size_t i = 0; i < season->ListTeams.size(); ++i)
                if (season->ListTeams[i] == team) places.push_back(static_cast<int>(i));
        return places;
    }

    // Plays the news of one day and returns a copy of the events, which the caller may filter
    // freely. Phase, game mode and profile must be set before the call, as only the day is set
    // here.
    Events Send(int day) {
        events.clear();
        season->CurrentDay = day;
        // The context is built anew for each day and borrows the fixture's objects. Whatever
        // carries over from one day to the next does so through the season, the profile and the
        // recorders.
        GameDayContext today(*season, &profile, coachTeam().Id);
        today.feed = feed.get();
        today.magazine = &quillo;
        today.mail = &postman;
        today.storyline = &storyline;
        // Both this pointer and memories can be swapped by a test. A null memories stands for a
        // personality engine that is not attached.
        today.careers = dayCareers;
        today.strings = &strings;
        today.memories = memories;
        BaseballNewsRoom::SendNewsMessages(today);
        return events;
    }

    // Declared ahead of the recorders that refer to it, so it is destroyed after them.
    Events events;
    std::shared_ptr<BaseballSeason> season = test::MakeLeague(4);
    PlayerProfile profile;
    std::shared_ptr<NewsFeed> feed = std::make_shared<NewsFeed>(saver);
    NewsQuillo quillo{events};
    NewsPostman postman{saver, events};
    NewsStoryline storyline{events};
    std::shared_ptr<NewsCareers> careers = std::make_shared<NewsCareers>();
    // Must stay below careers: members are initialised in the order of their declaration, and this
    // one takes its pointer from there.
    ICareerEngines* dayCareers = careers.get();
    test::KeyStrings strings;
    IPlayerMemories* memories = nullptr;
};

// Each row sets up a day and gives its exact events in order. The empty lists matter as much as
// the full ones, since they show which phase, mode or season keeps a piece of news back.
TEST_F(NewsRoomTest, SendsEachDaysNewsOfTheCalendar) {
    enum class Phase { Regular, Preseason, Offseason, Playoffs };
    // Fields with a default come last, so a row spells them out up to the last one it changes:
    // "Phase::Regular, false, false, 2" differs from the defaults in seasonsCount alone.
    struct Case {
        const char* name;
        int day;
        Events expected;
        Phase phase = Phase::Regular;
        bool college = false;
        bool franchisePlayer = false;
        int seasonsCount = 1;
        int draftOrder = 3;
    };
    // Rows sharing a day show which condition counts. On day 20 franchise-player mode loses the
    // draft opening but keeps the magazine, while college loses both. Without a pick, day 55 is
    // silent but day 56 still brings the first prospect. Day 56 is 8 times 7, so the ranking comes
    // before the draft article.
    const std::vector<Case> cases = {
        {"an off-season day", 20, {}, Phase::Offseason},
        {"a spring-training day other than the cover's", 20, {}, Phase::Preseason},
        {"the cover's day of a college spring training", 4, {}, Phase::Preseason, true},
        {"the first day", 0, {}},
        {"the sponsor's day of a save's first season", 4, {"sponsor"}},
        {"the sponsor's day of the second season", 4, {}, Phase::Regular, false, false, 2},
        {"the sponsor's day in franchise-player mode", 4, {}, Phase::Regular, false, true},
        {"the first power ranking", 7, {"rankings article", "rankings letter rankings"}},
        {"the last power ranking", 77, {"rankings article", "rankings letter rankings"}},
        {"the prodigy's day of the second season", 10, {"prodigy nudge"}, Phase::Regular, false, false, 2},
        {"the prodigy's day of the first season", 10, {}},
        {"the draft opening", 20, {"draft opening without scout", "magazine 1 article"}},
        {"the draft opening in franchise-player mode",
         20,
         {"magazine 1 article"},
         Phase::Regular,
         false,
         true},
        {"the draft opening's day in college", 20, {}, Phase::Regular, true},
        {"the college first prospect",
         22,
         {"first prospect article", "first prospect letter first prospect"},
         Phase::Regular,
         true},
        {"the college pre-draft", 24, {"college pre-draft"}, Phase::Regular, true},
        {"the soon-retiring letters", 27, {"soon retiring City0 batter 0"}},
        {"the all-star preview", 30, {"all-star preview"}},
        {"the end of a college season", 31, {"playoffs", "coach of the year City2"}, Phase::Regular, true},
        {"day 31 of a pro season", 31, {}},
        {"the second magazine", 41, {"magazine 2 article"}},
        {"the trade deadline", 43, {"trade deadline"}},
        {"the draft projections", 55, {"projections article", "projections letter projections"}},
        {"the projections' day without a pick", 55, {}, Phase::Regular, false, false, 1, -1},
        {"the first prospect, on a ranking day",
         56,
         {"rankings article", "rankings letter rankings", "first prospect article",
          "first prospect letter first prospect"}},
        {"the first prospect without a pick",
         56,
         {"rankings article", "rankings letter rankings", "first prospect article",
          "first prospect letter first prospect"},
         Phase::Regular,
         false,
         false,
         1,
         -1},
        {"the college season's draft days", 55, {}, Phase::Regular, true},
        {"the third magazine", 58, {"magazine 3 article"}},
        {"the Jeux de Paris", 62, {"jeux de paris"}},
        {"the fourth magazine", 75, {"magazine 4 article"}},
        {"the end of the regular season", 81, {"playoffs", "coach of the year City2"}},
        {"a playoff day", 84, {}, Phase::Playoffs},
    };
    // These wins make the third team the best, which is why both season ends expect the coach of
    // City2.
    season->ListTeamsStats[2]->Wins = 75;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The rows share one season, so each of them sets the whole state again. An off-season
        // flag left over from the first row would silence the rows after it.
        season->IsOffseason = test.phase == Phase::Offseason;
        season->IsPreseason = test.phase == Phase::Preseason;
        season->seasonType =
            test.phase == Phase::Playoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        season->SeasonConfig->SpecialSelectedGameMode =
            test.college ? SeasonConfig::SpecialGameMode::College : SeasonConfig::SpecialGameMode::None;
        season->SeasonConfig->IsMyFranchisePlayerMode = test.franchisePlayer;
        profile.SeasonsCount = test.seasonsCount;
        // An order of -1 means that the team has no pick.
        coachTeam().DraftOrder = test.draftOrder;
        Events sent = Send(test.day);
        // The mood letters are a draw of their own.
        std::erase_if(sent, [](const std::string& event) { return event == "angry" || event == "happy"; });
        EXPECT_EQ(sent, test.expected);
    }
}

// Teams 0 and 2 share an Elo of 1200, so the test covers ties as well: 1500, 1350, 1200, 1200
// gives places 3, 1, 0, 2.
TEST_F(NewsRoomTest, RanksTeamsByEloAndKeepsEachTeamsPlace) {
    const std::vector<int> elos = {1200, 1350, 1200, 1500};
    for (std::size_t i = 0; i < elos.size(); ++i)
        season->ListTeams[i]->Elo = elos[i];
    Send(14);
    // Equal Elo keeps league order.
    EXPECT_EQ(Places(postman.ranked), (std::vector<int>{3, 1, 0, 2}));
    // The same ranking seen from each team, counted from one: team 0 came third, team 1 second,
    // team 2 fourth and team 3 first.
    std::vector<int> places;
    for (const auto& team : season->ListTeams)
        places.push_back(team->PreviousPowerRanking);
    EXPECT_EQ(places, (std::vector<int>{3, 2, 4, 1}));
    // 84 is 12 times 7, so it would fit the weekly rhythm; the end of the ranking at day 77 is
    // what keeps it quiet.
    EXPECT_TRUE(Send(84).empty()) << "no ranking after day 77";
}

// The letters are a matter of chance, so each day is played 200 times. At one in ten about 20
// letters are expected. Getting none then has a chance of 0.9 to the power of 200, less than one
// in a hundred million, and the limit of 60 leaves wide room above.
TEST_F(NewsRoomTest, MoodLettersKeepToTheirDays) {
    struct Case {
        int day;
        bool isPlayoffs;
        bool angry;
        bool happy;
    };
    // The days lie on both sides of the quiet middle: angry letters on 8 and 32, none on 36 and
    // 40, happy ones on 45 and 81. Day 90 in the playoffs brings neither.
    for (const auto& test : std::vector<Case>{{8, false, true, false},
                                              {32, false, true, false},
                                              {36, false, false, false},
                                              {40, false, false, false},
                                              {45, false, false, true},
                                              {81, false, false, true},
                                              {90, true, false, false}}) {
        SCOPED_TRACE(test.day);
        season->seasonType = test.isPlayoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        int angry = 0;
        int happy = 0;
        for (int run = 0; run < 200; ++run) {
            // Send empties the list first, so each run adds just its own letters to the totals.
            const Events sent = Send(test.day);
            angry += static_cast<int>(std::count(sent.begin(), sent.end(), "angry"));
            happy += static_cast<int>(std::count(sent.begin(), sent.end(), "happy"));
        }
        EXPECT_EQ(angry > 0, test.angry);
        EXPECT_EQ(happy > 0, test.happy);
        EXPECT_LT(angry + happy, 60) << "about one day in ten";
    }
}

TEST_F(NewsRoomTest, DraftProjectionsFollowTheDraftOrderOfTeamsWithAPick) {
    // The orders become 3, -1, 1, 0. Sorted as a plain number, -1 would put team 1 first; it has
    // to be left out instead, and 0, 1, 3 belong to teams 3, 2 and 0.
    season->ListTeams[1]->DraftOrder = -1;
    Send(55);
    EXPECT_EQ(Places(quillo.draftOrder), (std::vector<int>{3, 2, 0}));
}

TEST_F(NewsRoomTest, DraftArticlesNeedADraftClassWithProspects) {
    // Replaces the fixture's class with one that exists but has no prospects.
    DataContainer::Instance().SaveDraftClass(std::make_shared<BaseballDraftClass>());
    // Day 56 still has its ranking, which shows that a missing draft article does not stop the
    // day's other news.
    const Events rankingOnly = {"rankings article", "rankings letter rankings"};
    EXPECT_TRUE(Send(55).empty());
    EXPECT_EQ(Send(56), rankingOnly);
    // Now no class is stored at all, a different case from an empty one, and the outcome must be
    // the same.
    saver->Delete(DataContainer::PREFS_DRAFT);
    EXPECT_TRUE(Send(55).empty());
    EXPECT_EQ(Send(56), rankingOnly);
}

TEST_F(NewsRoomTest, CollegeDraftTextsRankPlayersOlderThanTwenty) {
    season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    // 17 % 6 + 17 gives 22, and the players after that get 17, 18, 19, 20, 21 and again 22. The
    // list so holds ages just below, at and just above the limit: 20 must be refused and 21 may
    // pass.
    int age = 17;
    for (const auto& player : season->GetAllListPlayers())
        player->Age = age++ % 6 + 17;
    Send(22);
    // An empty list would let the loop below pass without checking a single player, hence the
    // ASSERT.
    ASSERT_FALSE(quillo.interviewed.empty());
    EXPECT_LE(quillo.interviewed.size(), BaseballNewsRoom::COLLEGE_FIRST_PROSPECT_CANDIDATES);
    for (const auto& player : quillo.interviewed)
        EXPECT_GT(player->Age, 20);
    Send(24);
    // The same guard for the pairs, which the letter of day 24 has just filled.
    ASSERT_FALSE(postman.listed.empty());
    for (const auto& [team, player] : postman.listed) {
        EXPECT_GT(player->Age, 20);
        EXPECT_TRUE(team->getPlayerById(player->Id)) << "each player comes with his own team";
    }
}

TEST_F(NewsRoomTest, GivesNicknamesOnlyToAllStarsWithoutOne) {
    // The whole league qualifies at first. Two players are then taken out, one by a nickname he
    // already has and one by his level, so each rule is tested on its own.
    for (const auto& player : season->GetAllListPlayers())
        player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    auto& named = *season->ListTeams[1]->listBatters[0];
    named.Nickname = "Old Reliable";
    auto& regular = *season->ListTeams[0]->listBatters[1];
    regular.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    // Nicknames are given by chance, and 400 rounds make it very likely that some are. The call
    // does not go through Send, so nothing empties the event list and the letters of all rounds
    // add up.
    for (int run = 0; run < 400; ++run)
        BaseballNewsRoom::GiveNicknameToAllStars(*season, *feed, postman, coachTeam());

    EXPECT_EQ(named.Nickname, "Old Reliable");
    EXPECT_TRUE(regular.Nickname.empty());
    int nicknamed = 0;
    // The comparison counts as 0 or 1.
    for (const auto& player : season->GetAllListPlayers())
        nicknamed += player->Nickname == "The Lamplighter";
    EXPECT_GT(nicknamed, 0);
    // One letter for each of the user's players who got one, and only his.
    Events letters;
    for (const auto& player : coachTeam().GetListAllPlayers())
        if (player->Nickname == "The Lamplighter") letters.push_back("nickname " + player->Name);
    // The letters went out in the order of the draw, not of the roster, so both lists are sorted
    // before they are compared. Equality also rules out a second letter to the same player.
    std::sort(events.begin(), events.end());
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(events, letters);
}

TEST_F(NewsRoomTest, PutsABatterOfAPopularTeamOnTheCover) {
    // The last team gets the lowest value and must not supply a cover player.
    const std::vector<int> popularity = {40, 30, 20, 10};
    for (std::size_t i = 0; i < popularity.size(); ++i) {
        season->ListTeams[i]->SetPopularity(popularity[i]);
        for (std::size_t b = 0; b < season->ListTeams[i]->listBatters.size(); ++b)
            season->ListTeams[i]->listBatters[b]->Age = static_cast<int>(b);
    }
    // Added at the end of the user's list as one batter too many for the choice of three. The
    // pointer is kept so that the draws can be checked against him.
    auto fourth = std::make_shared<BaseballBatter>();
    fourth->Name = "bench batter";
    coachTeam().listBatters.push_back(fourth);
    // The cover belongs to spring training, so the day number alone would not bring it.
    season->IsPreseason = true;
    // The choice is random, so one draw would prove little about who is left out.
    for (int run = 0; run < 60; ++run) {
        // Flags from the run before must go, or the count of covers below would rise above one.
        for (const auto& player : season->GetAllListPlayers())
            player->IsXbCoverAthlete = false;
        const Events sent = Send(BaseballGameConsts::XB_COVER_DAY);
        std::vector<std::shared_ptr<SportsPlayer>> covers;
        for (const auto& player : season->GetAllListPlayers())
            if (player->IsXbCoverAthlete) covers.push_back(player);
        // front() on an empty vector is undefined, so the test has to stop here if nobody was
        // chosen.
        ASSERT_EQ(covers.size(), 1u);
        const auto& cover = covers.front();
        // The cast gives null for a player who is not a batter, such as a pitcher.
        EXPECT_TRUE(std::dynamic_pointer_cast<BaseballBatter>(cover));
        EXPECT_FALSE(season->ListTeams[3]->getPlayerById(cover->Id)) << "the least popular team is left out";
        EXPECT_NE(cover, fourth) << "only a team's three best batters";
        // The flag is set whichever team the player comes from, but the letter goes out just for
        // the user's own player.
        const bool isUsers = static_cast<bool>(coachTeam().getPlayerById(cover->Id));
        EXPECT_EQ(sent, isUsers ? Events{"cover " + cover->Name} : Events{});
    }
}

TEST_F(NewsRoomTest, ListsTheBiggestFreeAgentSignings) {
    int index = 0;
    for (const auto& player : season->GetAllListPlayers()) {
        // Pay rises with the index: the first player gets 9.0 and the 20th gets 28.0.
        ++index;
        player->CurrentContract = std::make_shared<SportsContract>(3, 8.0 + index, false, false);
        // The player without the flag is the best paid of the list, so a choice by money alone
        // would wrongly start at 28.
        player->CurrentContract->IsRestrictedByFa = index != 20;
    }
    // One contract at 8.0 and one player without a contract: the list must pass over both, and the
    // missing contract must not be dereferenced.
    season->ListTeams[0]->listBatters[0]->CurrentContract->money = 8.0;
    season->ListTeams[0]->listBatters[1]->CurrentContract.reset();
    BaseballNewsRoom::SendBiggestFaSignatures(*season, postman);

    ASSERT_EQ(postman.listed.size(), BaseballNewsRoom::BIGGEST_FA_SIGNATURES);
    // The pairs must come sorted by falling pay. The expected 27 down to 18 are the players with
    // index 19 down to 10.
    std::vector<double> money;
    for (const auto& [team, player] : postman.listed) {
        money.push_back(player->CurrentContract->money);
        EXPECT_TRUE(team->getPlayerById(player->Id));
    }
    // The 20th contract (28.0) was not signed in free agency.
    EXPECT_EQ(money, (std::vector<double>{27, 26, 25, 24, 23, 22, 21, 20, 19, 18}));

    // The recorder keeps its last list, and the direct calls do not empty the events, so both are
    // cleared before the second half.
    postman.listed.clear();
    events.clear();
    // With each remaining contract at 8.0 nobody counts as a big signing, and no letter is sent
    // rather than an empty one. The check skips the player whose contract was removed above.
    for (const auto& player : season->GetAllListPlayers())
        if (player->CurrentContract) player->CurrentContract->money = 8.0;
    BaseballNewsRoom::SendBiggestFaSignatures(*season, postman);
    EXPECT_TRUE(events.empty());
}

TEST_F(NewsRoomTest, RecallsAMemoryAboutTheGameInAChat) {
    auto recalled = std::make_shared<NewsMemories>();
    // The memory points at the third team by its Id, which the chat has to turn into a full team
    // name.
    recalled->memory = PlayerMemory{0, season->ListTeams[2]->Id, "Ines Varga", 2};
    recalled->reply = "PLAYER: that night against TEAM, RELATION, my GIRL, said COACH was right.";
    // Any player of the team may be the one who speaks. One shared name makes the sender the same
    // whoever is drawn.
    for (const auto& player : coachTeam().GetListAllPlayers())
        player->Name = "Teo Brand";
    coachTeam().CoachName = "Coach Ysolde";
    const auto chat = Events{"chat from Teo Brand: Chat conversation"};

    // The memories pointer is still null here, so the day passes without a chat and without a
    // crash.
    EXPECT_TRUE(Send(15).empty()) << "no personality engine attached";
    memories = recalled.get();
    EXPECT_EQ(Send(15), chat);
    // Each word in capitals has been filled in: PLAYER with the speaker, TEAM with the third
    // team's full name, RELATION with the name in the memory, GIRL with "girl" and COACH with the
    // coach's name. back() takes the newest chat, as Send does not empty that list.
    EXPECT_EQ(postman.chats.back(), "Teo Brand: that night against the City2 City2 Herons, Ines Varga, my "
                                    "girl, said Coach Ysolde was right.");

    struct Case {
        const char* name;
        int day;
        int probability;
        std::optional<PlayerMemory> memory;
        bool sent;
    };
    // Days 11 and 71 both belong to the window, and their neighbours 10 and 72 do not. The rows on
    // day 15, well inside it, each spoil one other condition.
    const std::vector<Case> cases = {
        {"day 10 is too early", 10, 100, PlayerMemory{0, "", "", 0}, false},
        {"day 11 opens the window", 11, 100, PlayerMemory{0, "", "", 0}, true},
        {"day 71 closes it", 71, 100, PlayerMemory{0, "", "", 0}, true},
        {"day 72 is too late", 72, 100, PlayerMemory{0, "", "", 0}, false},
        {"a failed roll", 15, 0, PlayerMemory{0, "", "", 0}, false},
        {"no memory", 15, 100, std::nullopt, false},
        {"a private memory", 15, 100, PlayerMemory{PlayerMemory::FIRST_PRIVATE_TYPE, "", "", 0}, false},
        {"a team that left the league", 15, 100, PlayerMemory{0, "gone", "", 0}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        recalled->probability = test.probability;
        recalled->memory = test.memory;
        const Events sent = Send(test.day);
        // Counts the chat alone, so other news on the same day does not disturb the result.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), chat.front()), test.sent ? 1 : 0);
    }
}

// The game's own career engines read the slot: a save without a prodigy is
// nudged towards one, a coach whose university's budget is open is reminded,
// and the first prospect's interview is given the slot's universities.
TEST_F(NewsRoomTest, TheGamesCareerEnginesSendTheCareerLettersOfTheSlot) {
    // This engine is a singleton that outlives the test. Its metadata is therefore remembered here
    // and put back at the end.
    auto& universities = UniversityEngine::GetInstance();
    const auto previous = universities.UniversityMetadatas;
    CareerEngines game(GameCareerHost());
    // Starts from an empty career state, so that nothing left by an earlier test counts as a
    // prodigy or a university of this slot.
    game.RestartGame();
    const auto catalogue = test::TwentyUniversities();
    universities.InitMetadata(catalogue);
    // The order matters: the catalogue is loaded first, the universities are made from it and
    // saved, and then the coach joins his own.
    universities.GenerateUniversitiesForTeams({"Hale", "Moreno", "Quist"});
    universities.SaveListUniversities();
    universities.JoinMyUniversityInCollegeMode(coachTeam(), nullptr);
    // Swaps the idle careers for the real engines. The pointer refers to a local object, so it is
    // good for this test alone.
    dayCareers = &game;
    profile.SeasonsCount = BaseballNewsRoom::PRODIGY_NUDGE_SEASON;

    // Both letters fall on one day, and the university's comes before the prodigy's.
    EXPECT_EQ(Send(BaseballNewsRoom::CAREERS_REMINDER_DAY), (Events{"university reminder", "prodigy nudge"}));
    // Once the budget is decided the reminder stops, while the nudge goes on because the slot
    // still has no prodigy.
    universities.GetMyUniversityData()->HasDecidedTheBudget = true;
    EXPECT_EQ(Send(BaseballNewsRoom::CAREERS_REMINDER_DAY), (Events{"prodigy nudge"}));

    season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    Send(BaseballNewsRoom::COLLEGE_FIRST_PROSPECT_DAY);
    // The interview gets as many universities as the catalogue has entries, not just the coach's
    // own.
    EXPECT_EQ(quillo.universities.size(), catalogue->ListMetadatas.size());

    // Clears the career state and restores the metadata for the tests that follow. The checks
    // above are EXPECTs, which do not leave the test on failure, so this point is still reached.
    game.RestartGame();
    universities.InitMetadata(previous);
}

} // namespace
} // namespace xb
