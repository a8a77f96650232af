// A basketball career played headless through the shared controller: a new
// league's regular season, its playoffs to a champion, the honours written
// up, the rival rule and the slot read back.

#include "ControllerFixture.h"
#include "franchise/CollectableRings.h"
#include "model/PlayerProfile.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballPlayer.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/basketball/BasketballTextEngineFactory.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "support/ShippedStrings.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"
#include "text/QuilloArticle.h"

#include <algorithm>
#include <map>

namespace xb::test {
namespace {

// Writes down the storyline's calls of the day.
class BasketballDayStoryline : public RecordingStoryline {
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

// Basketball's own feed, letters and articles, and a storyline that writes down its calls.
class BasketballTextEngines : public BasketballTextEngineFactory {
public:
    BasketballTextEngines(CallLog& log, std::shared_ptr<IDataSaver> saver)
        : BasketballTextEngineFactory(std::move(saver)), log(log) {}
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType) override {
        return std::make_shared<BasketballDayStoryline>(log);
    }

private:
    CallLog& log;
};

class BasketballSeasonRunTest : public ControllerTest {
protected:
    BasketballSeasonRunTest() {
        VornEngine controller;
        controller.DataSaver = saver;
        controller.TextEngineFactory = basketballTextEngines;
        controller.WorkerPool = pool;
        controller.MainThread = mainThread;
        controller.LoadDataAssets();
        hub.StringProvider = std::make_shared<ShippedStrings>();
        controller.Init(GameType::Basketball);
        // The baseball career's engines go; the basketball ones are made on first use.
        hub.RestartGame();

        auto team = std::make_shared<BasketballTeam>("Gullhaven", "Comets", "#224466");
        basketball = std::dynamic_pointer_cast<BasketballSeason>(
            SportRegistry::Instance().Find(GameType::Basketball)
                ->createLeague({team, std::make_shared<BasketballSeasonConfig>()}));
        basketballStore->SaveSeason(basketball, true);
        hub.SavePlayer(std::make_shared<PlayerProfile>(team->Id));
        std::vector<std::string> teamIds;
        for (const auto& club : basketball->ListTeams)
            teamIds.push_back(club->Id);
        stadiums->BuildFor(teamIds);
        log.Clear();
    }
    ~BasketballSeasonRunTest() override {
        saver->WaitForPendingSaves();
        basketballStore->RestartGame();
        basketballStore->DataSaver.reset();
        hub.StringProvider.reset();
        hub.Type = GameType::Baseball;
    }

    void FinishBasketballDay() {
        const auto task = VornEngine::FinishGameDay(basketball, analytics, true);
        Await(task);
        task.get();
    }

    const std::string& UserId() const { return basketball->ListTeams.front()->Id; }

    // The user's game of the day, already played: lost by the margin.
    void LoseByOnDay(int margin, int day) {
        basketball->CurrentDay = day;
        const auto score = basketball->GetGameDay(day)->GetGameScoreByTeamId(UserId());
        const bool isHome = score->homeTeamId == UserId();
        score->summary = "played";
        score->finalHomeTeamScore = isHome ? 90 : 90 + margin;
        score->finalVisitorTeamScore = isHome ? 90 + margin : 90;
        log.Clear();
        FinishBasketballDay();
    }
    std::string OpponentOnDay(int day) {
        const auto score = basketball->GetGameDay(day)->GetGameScoreByTeamId(UserId());
        return score->homeTeamId == UserId() ? score->visitorTeamId : score->homeTeamId;
    }
    int TitlesInLeague(int title) const {
        int count = 0;
        for (const auto& team : basketball->ListTeams)
            for (const auto& player : team->ListPlayers)
                count += static_cast<int>(std::count(player->ListTitles.begin(), player->ListTitles.end(), title));
        return count;
    }

    std::shared_ptr<BasketballTextEngines> basketballTextEngines =
        std::make_shared<BasketballTextEngines>(log, saver);
    const std::shared_ptr<BasketballDataContainer>& basketballStore = BasketballDataContainer::Instance();
    std::shared_ptr<BasketballSeason> basketball;
};

TEST_F(BasketballSeasonRunTest, ANewLeaguePlaysItsSeasonAndPlayoffsToAChampion) {
    for (int day = 0; day < basketball->DaysInSeason(); ++day) {
        FinishBasketballDay();
        for (const auto& score : basketball->GetGameDay(day)->GetListGameScores())
            EXPECT_EQ(score->summary, BasketballGameScore::SUMMARY_COMPLETED) << "day " << day;
    }
    EXPECT_TRUE(basketball->IsInPlayoffs());
    EXPECT_EQ(basketball->CurrentDay, 82);
    for (const auto& stats : basketball->ListTeamsStats)
        EXPECT_EQ(stats->Wins + stats->Loses, basketball->DaysInSeason()) << stats->TeamId;
    ASSERT_EQ(basketball->ListPlayoffsTeamIds.size(), 16u);
    for (std::size_t index = 0; index < 16; ++index)
        EXPECT_EQ(basketball->getTeamById(basketball->ListPlayoffsTeamIds[index])->Conference, index < 8 ? 0 : 1);
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_MVP), 1);
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_MVP_CANDIDATE), 3);
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_ALL_STAR), 20);
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_POSITION_YEAR), 5);
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_DEFENDER_YEAR), 1);
    EXPECT_EQ(TitlesInLeague(BasketballPlayer::TITLE_PLAYER_MONTH), 3);

    int playoffDays = 0;
    while (!basketball->arePlayoffsFinished && playoffDays < 30) {
        FinishBasketballDay();
        ++playoffDays;
    }
    EXPECT_GE(playoffDays, 15);
    EXPECT_LE(playoffDays, 26);
    EXPECT_EQ(basketball->CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::Finished);
    EXPECT_TRUE(basketball->IsSeasonComplete());
    ASSERT_FALSE(basketball->PlayoffsChampionTeamId.empty());
    EXPECT_EQ(basketball->GetTeamStatsById(basketball->PlayoffsChampionTeamId)->PlayoffsWins, 4);
    // Once the playoffs are over, a day plays nothing and moves no playoff state.
    const int dayAfter = basketball->CurrentDay;
    FinishBasketballDay();
    EXPECT_EQ(basketball->CurrentDay, dayAfter + 1);
    EXPECT_EQ(basketball->CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::Finished);

    // Every home game pays its stadium.
    std::size_t games = 0;
    for (int day = 0; day < static_cast<int>(basketball->ListGamedaysIds.size()); ++day)
        games += basketball->GetGameDay(day)->GetListGameScores().size();
    EXPECT_EQ(log.Count("stadium.OnGameEnded"), static_cast<int>(games));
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
    EXPECT_EQ(linkedLetters["Position players of the year"], 1);
    const auto letters = hub.GetPostmanEngine()->GetListAllMessages();
    for (const char* key : {"season_mvp_election", "players_dpoy"}) {
        const std::string subject = hub.StringProvider->GetString(key);
        ASSERT_FALSE(subject.empty()) << key;
        EXPECT_EQ(std::count_if(letters.begin(), letters.end(), [&](const auto& l) { return l->subject == subject; }),
                  1)
            << key;
    }
    EXPECT_FALSE(hub.GetPersonaEngine()->GetListMessages().empty());
}

TEST_F(BasketballSeasonRunTest, TheSlotReadsBackEqualAfterADay) {
    FinishBasketballDay();
    const std::string played = RecordCodec::Encode(basketball);
    saver->WaitForPendingSaves();
    basketballStore->RestartGame();
    const auto reloaded = basketballStore->GetSeason();
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, basketball);
    EXPECT_EQ(reloaded->CurrentDay, 1);
    EXPECT_EQ(RecordCodec::Encode(reloaded), played);
    const auto reloadedDay = reloaded->GetGameDay(0);
    ASSERT_TRUE(reloadedDay);
    EXPECT_EQ(RecordCodec::Encode(reloadedDay), RecordCodec::Encode(basketball->GetGameDay(0)));
}

TEST_F(BasketballSeasonRunTest, TheMarginThatMakesARivalShrinksAsTheSeasonGoesOn) {
    const struct {
        int day;
        int margin;
        bool makesRival;
    } cases[] = {{3, 20, false}, {4, 4, false}, {4, 5, true}, {10, 4, true}, {55, 1, true}};
    for (const auto& c : cases) {
        basketball->ListTeams.front()->RivalTeamId.clear();
        LoseByOnDay(c.margin, c.day);
        EXPECT_EQ(log.Count("storyline.CreateNewRival " + OpponentOnDay(c.day)), c.makesRival ? 1 : 0)
            << "day " << c.day << " margin " << c.margin;
        EXPECT_EQ(basketball->CurrentDay, c.day + 1);
    }
}

TEST_F(BasketballSeasonRunTest, ADayWithoutItsGameDayFailsAndStaysWhereItWas) {
    basketball->ListGamedaysIds.resize(10);
    basketball->CurrentDay = 10;
    EXPECT_THROW(FinishBasketballDay(), std::runtime_error);
    EXPECT_EQ(basketball->CurrentDay, 10);
}

TEST_F(BasketballSeasonRunTest, TheSeasonChangeIsRefusedClearly) {
    const CollectableRings rings;
    EXPECT_THROW(VornEngine::StartNextSeason(basketball, basketball->ListTeams.front(), rings).get(),
                 std::logic_error);
}

} // namespace
} // namespace xb::test
