// A football career played headless through the shared controller: a new
// league's regular season, its playoffs to a champion, and the slot read back.

#include "ControllerFixture.h"
#include "careers/IFranchisePlayerCareer.h"
#include "careers/MyFranchisePlayer.h"
#include "franchise/CollectableRings.h"
#include "model/PlayerProfile.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballDayEnd.h"
#include "sports/football/FootballPlayoffsEngine.h"
#include "sports/football/FootballSeasonConfig.h"
#include "sports/football/FootballTextEngineFactory.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "support/ShippedStrings.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"
#include "text/QuilloArticle.h"

namespace xb::test {
namespace {

// Writes down the storyline's calls of the day.
class DayStoryline : public RecordingStoryline {
public:
    using RecordingStoryline::RecordingStoryline;
    bool OnSeasonDayPassed(PlayerProfile&, SportsTeam&, SportsTeam* rivalTeam, int day, bool,
                           IPostmanEngine&) override {
        log.Add("storyline.day " + std::to_string(day) + " rival " + (rivalTeam ? rivalTeam->Id : "-"));
        return false;
    }
    void CreateNewRival(PlayerProfile&, SportsTeam& team, SportsTeam& rivalTeam, IPostmanEngine&) override {
        log.Add("storyline.CreateNewRival " + rivalTeam.Id);
        team.createNewRival(rivalTeam.Id);
    }
};

// Football's own feed, letters and articles, and a storyline that writes down its calls.
class FootballTextEngines : public FootballTextEngineFactory {
public:
    FootballTextEngines(CallLog& log, std::shared_ptr<IDataSaver> saver)
        : FootballTextEngineFactory(std::move(saver)), log(log) {}
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType) override {
        return std::make_shared<DayStoryline>(log);
    }

private:
    CallLog& log;
};

// Writes down the franchise player's lines.
class FranchiseLines : public IFranchisePlayerCareer {
public:
    explicit FranchiseLines(std::string playerId) : player(std::move(playerId)) {}
    const MyFranchisePlayer* GetPlayer() const override { return &player; }
    void OnGameEnd(Season&, SportsTeam&, SportsPlayer&, const BaseballGameStats&) override {}
    void OnGameEnd(Season&, SportsTeam& coachTeam, SportsPlayer& played, const FootballGameStats* line) override {
        lines.push_back(coachTeam.Id + " " + played.Id + (line ? " with a line" : " without a line"));
    }
    MyFranchisePlayer player;
    std::vector<std::string> lines;
};

class FootballSeasonRunTest : public ControllerTest {
protected:
    FootballSeasonRunTest() {
        VornEngine controller;
        controller.DataSaver = saver;
        controller.TextEngineFactory = footballTextEngines;
        controller.WorkerPool = pool;
        controller.MainThread = mainThread;
        controller.LoadDataAssets();
        hub.StringProvider = std::make_shared<ShippedStrings>();
        controller.Init(GameType::Football);
        // The baseball career's engines go; the football ones are made on first use.
        hub.RestartGame();

        auto team = std::make_shared<FootballTeam>("Gullhaven", "Comets", "#224466");
        football = std::dynamic_pointer_cast<FootballSeason>(SportRegistry::Instance().Find(GameType::Football)
                                                                 ->createLeague({team, std::make_shared<FootballSeasonConfig>()}));
        footballStore->SaveSeason(football, true);
        hub.SavePlayer(std::make_shared<PlayerProfile>(team->Id));
        std::vector<std::string> teamIds;
        for (const auto& club : football->ListTeams)
            teamIds.push_back(club->Id);
        stadiums->BuildFor(teamIds);
        log.Clear();
    }
    ~FootballSeasonRunTest() override {
        saver->WaitForPendingSaves();
        footballStore->RestartGame();
        footballStore->DataSaver.reset();
        hub.StringProvider.reset();
        hub.Type = GameType::Baseball;
    }

    void FinishFootballDay() {
        const auto task = VornEngine::FinishGameDay(football, analytics, true);
        Await(task);
        task.get();
    }

    // The user's game of the day, already played: lost by the margin.
    void LoseByOnDay(int margin, int day) {
        football->CurrentDay = day;
        const auto& userId = football->ListTeams.front()->Id;
        const auto score = football->getGameDay(day)->getGameScoreByTeamId(userId);
        const bool isHome = score->homeTeamId == userId;
        score->summary = "played";
        score->finalHomeTeamScore = isHome ? 7 : 7 + margin;
        score->finalVisitorTeamScore = isHome ? 7 + margin : 7;
        log.Clear();
        FinishFootballDay();
    }
    std::string OpponentOnDay(int day) const {
        const auto& userId = football->ListTeams.front()->Id;
        const auto score = football->getGameDay(day)->getGameScoreByTeamId(userId);
        return score->homeTeamId == userId ? score->visitorTeamId : score->homeTeamId;
    }

    std::shared_ptr<FootballTextEngines> footballTextEngines =
        std::make_shared<FootballTextEngines>(log, saver);
    const std::shared_ptr<FootballDataContainer>& footballStore = FootballDataContainer::Instance();
    std::shared_ptr<FootballSeason> football;
};

TEST_F(FootballSeasonRunTest, ANewLeaguePlaysItsSeasonAndPlayoffsToAChampion) {
    for (int day = 0; day < football->DaysInSeason(); ++day) {
        FinishFootballDay();
        for (const auto& score : football->getGameDay(day)->GetListGameScores())
            EXPECT_FALSE(score->summary.empty()) << "day " << day;
    }
    EXPECT_TRUE(football->IsInPlayoffs());
    ASSERT_EQ(football->ListPlayoffsTeamIds.size(), 8u);
    EXPECT_FALSE(football->MvpId.empty());
    EXPECT_FALSE(football->CoachYearTeamId.empty());
    for (const auto& stats : football->ListTeamsStats)
        EXPECT_EQ(stats->Wins + stats->Loses, football->DaysInSeason()) << stats->TeamId;

    for (int playoffDay = 0; playoffDay < 3; ++playoffDay)
        FinishFootballDay();
    EXPECT_TRUE(football->arePlayoffsFinished);
    EXPECT_EQ(football->CurrentPlayoffsStep, FootballSeason::PlayoffsStep::Finished);
    EXPECT_TRUE(football->IsSeasonComplete());
    ASSERT_FALSE(football->PlayoffsChampionTeamId.empty());
    EXPECT_EQ(football->getTeamStatsById(football->PlayoffsChampionTeamId)->PlayoffsWins, 1);
    // Every home game pays its stadium, and the stadiums' awards come once.
    EXPECT_EQ(log.Count("stadium.OnGameEnded"), 17 * 16 + 4 + 2 + 1);
    EXPECT_EQ(log.Count("stadium.GiveAwards"), 1);
    const auto mvpTeam = football->getPlayerTeamById(football->CupMvpPlayerId);
    ASSERT_TRUE(mvpTeam);
    EXPECT_EQ(mvpTeam->Id, football->PlayoffsChampionTeamId);

    // The honours were written up: each letter that links an article finds it.
    std::map<std::string, int> linkedLetters;
    for (const auto& letter : hub.GetPostmanEngine()->GetListAllMessages()) {
        if (!letter->tag || !letter->tagId) continue;
        const auto article = hub.GetQuilloEngine()->GetArticleById(*letter->tagId);
        if (!article) continue;
        ++linkedLetters[*letter->tag];
        EXPECT_FALSE(article->Content.empty()) << *letter->tag;
    }
    EXPECT_EQ(linkedLetters["Legends Contest"], 1);
    EXPECT_EQ(linkedLetters["Team of the Year"], 2);
    EXPECT_EQ(linkedLetters["Position players of the year"], 1);
    EXPECT_EQ(linkedLetters["Power Rankings"], 14);
    // The MVP's post is mailed as well; the feed keeps only its newest posts.
    const auto letters = hub.GetPostmanEngine()->GetListAllMessages();
    const std::string mvpSubject = hub.StringProvider->GetString("season_mvp_election");
    ASSERT_FALSE(mvpSubject.empty());
    EXPECT_EQ(std::count_if(letters.begin(), letters.end(), [&](const auto& l) { return l->subject == mvpSubject; }),
              1);
    EXPECT_FALSE(hub.GetPersonaEngine()->GetListMessages().empty());
}

TEST_F(FootballSeasonRunTest, EachConferencesBestFourMeetFirstAgainstFourthAndSecondAgainstThird) {
    std::vector<std::string> expected;
    for (const int conference : {0, 1}) {
        std::vector<std::string> ranked;
        int wins = 16;
        for (const auto& team : football->ListTeams)
            if (team->Conference == conference) {
                football->getTeamStatsById(team->Id)->Wins = wins;
                football->getTeamStatsById(team->Id)->Loses = 17 - wins--;
                ranked.push_back(team->Id);
            }
        expected.insert(expected.end(), {ranked[0], ranked[3], ranked[1], ranked[2]});
    }
    const auto daysBefore = football->ListGamedaysIds.size();
    FootballPlayoffsEngine::StartPlayoffs(*football);
    EXPECT_EQ(football->ListPlayoffsTeamIds, expected);
    ASSERT_EQ(football->ListGamedaysIds.size(), daysBefore + 1);
    const auto firstRound = football->getGameDayById(football->ListGamedaysIds.back());
    ASSERT_EQ(firstRound->GetListGameScores().size(), 4u);
    for (std::size_t game = 0; game < 4; ++game) {
        EXPECT_EQ(firstRound->GetListGameScores()[game]->homeTeamId, expected[2 * game]);
        EXPECT_EQ(firstRound->GetListGameScores()[game]->visitorTeamId, expected[2 * game + 1]);
    }
}

TEST_F(FootballSeasonRunTest, TheSlotReadsBackEqualAfterADay) {
    FinishFootballDay();
    const std::string played = RecordCodec::Encode(football);
    saver->WaitForPendingSaves();
    footballStore->RestartGame();
    const auto reloaded = footballStore->GetSeason();
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, football);
    EXPECT_EQ(reloaded->CurrentDay, 1);
    EXPECT_EQ(RecordCodec::Encode(reloaded), played);
    const auto reloadedDay = reloaded->getGameDay(0);
    ASSERT_TRUE(reloadedDay);
    EXPECT_EQ(RecordCodec::Encode(reloadedDay), RecordCodec::Encode(football->getGameDay(0)));
}

TEST_F(FootballSeasonRunTest, AHeavyLossFromDayFourOnMakesTheWinnerTheRival) {
    LoseByOnDay(10, 3);
    EXPECT_EQ(log.Count("storyline.CreateNewRival " + OpponentOnDay(3)), 0);
    EXPECT_EQ(log.Count("storyline.day 3 rival -"), 1);
    LoseByOnDay(9, 4);
    EXPECT_EQ(log.Count("storyline.CreateNewRival " + OpponentOnDay(4)), 0);
    LoseByOnDay(10, 4);
    EXPECT_EQ(log.Count("storyline.CreateNewRival " + OpponentOnDay(4)), 1);
    EXPECT_EQ(log.Count("storyline.day 4 rival " + OpponentOnDay(4)), 1);
    EXPECT_EQ(football->CurrentDay, 5);
}

TEST_F(FootballSeasonRunTest, TheFranchisePlayersLineOfTheDayReachesHisCareer) {
    FinishFootballDay();
    football->CurrentDay = 0;
    auto& userTeam = *football->ListTeams.front();
    const auto score = football->GetCurrentGameDay()->getGameScoreByTeamId(userTeam.Id);
    const bool isHome = score->homeTeamId == userTeam.Id;
    const auto& lines = isHome ? score->MapHomePlayerAndStats : score->MapVisitorPlayerAndStats;
    ASSERT_FALSE(lines.empty());
    const std::string playedId = lines.begin()->first;
    std::string benchedId;
    for (const auto& player : userTeam.ListPlayers)
        if (!lines.contains(player->Id)) benchedId = player->Id;
    ASSERT_FALSE(benchedId.empty());

    for (const auto& playerId : {playedId, benchedId, std::string("not-on-the-team")}) {
        FranchiseLines career(playerId);
        PlayerProfile profile(userTeam.Id);
        const FootballDay day{.season = *football, .profile = &profile, .userTeamId = userTeam.Id,
                              .franchisePlayer = &career};
        FootballDayEnd::FinishFranchisePlayerDay(day, userTeam);
        if (playerId == playedId)
            EXPECT_EQ(career.lines, std::vector<std::string>{userTeam.Id + " " + playedId + " with a line"});
        else if (playerId == benchedId)
            EXPECT_EQ(career.lines, std::vector<std::string>{userTeam.Id + " " + benchedId + " without a line"});
        else
            EXPECT_TRUE(career.lines.empty());
    }
}

TEST_F(FootballSeasonRunTest, TheSeasonChangeIsRefusedClearly) {
    const CollectableRings rings;
    EXPECT_THROW(VornEngine::StartNextSeason(football, football->ListTeams.front(), rings).get(),
                 std::logic_error);
}

} // namespace
} // namespace xb::test
