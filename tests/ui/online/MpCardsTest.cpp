// The two small online dialogs in a scene of their own: the travel sheet
// shown before a server game's score, and the profile card of an online
// account with its rank, record, titles and last season, whatever the rank
// thresholds of the title data say.

#include "online/MpGameScore.h"
#include "online/PlayfabService.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/online/AbstractMpScreen.h"
#include "ui/online/MpGameTravelDialog.h"
#include "ui/online/MpProfilePopup.h"
#include "ui/online/MpWeeklyLiveEventPopup.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/Varnel.h"

#include <QImage>
#include <QPainter>
#include <QLinearGradient>

#include <gtest/gtest.h>
#include <optional>

namespace xb::test {
namespace {

// Hosts the three dialogs in one small scene, without a screen stack. A test fills a plain data
// object, passes it to Show or SetEvent, moves TestClock on and reads the properties of the QML
// items by their object names. Rank thresholds reach the card through the title data of
// PlayfabService, so SetRanks has to run before Show. That service and the dark mode are shared by
// the whole process, and the destructor puts both back for the next test.
class MpCardsTest : public ::testing::Test {
protected:
    MpCardsTest() {
        // The scene is a member with an initialiser, so it is built before this body runs and its
        // items can be looked up here. The names must match the objectName values in the scene's
        // QML text.
        travel = new MpGameTravelDialog(scene.Item("Travel"), scene.Root());
        card = new MpProfilePopup(scene.Item("Card"), scene.Root());
        weekly = new MpWeeklyLiveEventPopup(scene.Item("Weekly"), scene.Root());
    }
    ~MpCardsTest() override {
        // SetRanks leaves its transport in the shared service, and without this reset the next
        // test would read these ranks.
        PlayfabService::ResetInstance();
        UiEnvironment::Instance().SetDarkModeEnabled(false);
    }

    // The title data as the backend would hold it; none leaves "mp_ranks" out.
    void SetRanks(const std::optional<std::string>& ranks) {
        auto& service = PlayfabService::GetInstance();
        nlohmann::json data = nlohmann::json::object();
        // The list is stored as a string that holds JSON, not as a JSON array. This lets a test
        // pass text that is no list at all.
        if (ranks) data["mp_ranks"] = *ranks;
        // The transport holds its own copy of the data because it outlives this method inside the
        // service. It replies within the call, so no wait is needed before the card is shown.
        service.titleDataTransport = [data](PlayfabService::Reply done) { done(data.dump()); };
        service.LoadTitleData(nullptr);
    }
    QString Text(const char* name) const { return scene.Item(name)->property("text").toString(); }
    double Fill() const { return scene.Item("RankNextProgressBar")->property("fill").toDouble(); }
    int Picture(const char* name) const { return scene.Item(name)->property("picture").toInt(); }
    void Screenshots(const std::string& name) {
        // Takes the light picture first, then the dark one, and returns to light. The clock moves
        // 100 ms for each, so a call costs 200 ms of test time, which matters to tests that count
        // time.
        for (const bool dark : {false, true}) {
            UiEnvironment::Instance().SetDarkModeEnabled(dark);
            TestClock::Instance().Advance(100);
            scene.Screenshot(name + (dark ? "_dark.png" : "_light.png"));
        }
        UiEnvironment::Instance().SetDarkModeEnabled(false);
    }

    static PellumUser User() {
        // The values are chosen for the checks. 12 wins and 4 losses give 12 / 16 = 0.750, and 8
        // games lie between the thresholds 5 and 12. The markup in the name must show up as typed,
        // and the current league (1) differs from last season's (2), so a mix-up of the two would
        // be seen.
        PellumUser user;
        user.gamerTag = "A1B2C3D";
        user.TeamCity = "Port Alder";
        user.TeamName = "<b>Comets</b>";
        user.TeamLogo = "Comets";
        user.TeamColor = "#1E6FD9";
        user.Wins = 12;
        user.Loses = 4;
        user.ContestTitles = 2;
        user.TowerTitles = 1;
        user.WorldwideRank = 37;
        user.PlayerLevel = 2;
        user.MpTotalGamesPlayed = 8;
        user.leagueIndex = 1;
        user.LastSeasonLeagueIndex = 2;
        user.LastSeasonElo = 1320;
        return user;
    }

    Scene scene{"Item { Rectangle { anchors.fill: parent; color: Theme.background } "
                "MpGameTravelSheet { objectName: \"Travel\" } MpProfileCard { objectName: \"Card\" } "
                "MpWeeklyLiveEventCard { objectName: \"Weekly\" } "
                "ToastLayer {} }"};
    MpGameTravelDialog* travel = nullptr;
    MpProfilePopup* card = nullptr;
    MpWeeklyLiveEventPopup* weekly = nullptr;
};

TEST_F(MpCardsTest, TheTravelSheetNamesTheVisitorAndTheFirstBallparkForTwoAndAHalfSeconds) {
    MpGameScore score;
    score.homeTeamCity = "Brookhaven";
    score.visitorTeamCity = "Port Alder";
    score.visitorTeamName = "Comets";
    score.visitorTeam = std::make_shared<MpPellumTeam>();
    score.visitorTeam->Logo = "Comets";
    score.visitorTeam->Color = "#1E6FD9";
    bool done = false;
    travel->Show("Friendly game", score, [&] { done = true; });
    TestClock::Instance().Advance(300);
    const auto ballparks = TranslationService::Instance()->GetStringArray("mp_ballparks");
    // Stops here on an empty list, because front() below needs at least one entry.
    ASSERT_FALSE(ballparks.empty());
    EXPECT_EQ(Text("TravelMessage"), Tr("mp_travel_message", {"Port Alder", "Comets", ballparks.front()}));
    EXPECT_EQ(Text("Title"), "Friendly game");
    EXPECT_EQ(scene.Item("Travel")->findChild<QQuickItem*>("TeamLogo")->property("logo").toString(), "Comets");
    EXPECT_TRUE(travel->FadeGroup->isVisible());
    Screenshots("mp_travel_sheet");

    // The time adds up to 300 ms after Show, 200 ms in Screenshots and 1950 ms here, which makes
    // 2450 ms. The next 100 ms bring it to 2550 and past the 2.5 s mark. A clock step added
    // anywhere above shifts this sum and breaks the check.
    TestClock::Instance().Advance(1950);
    EXPECT_FALSE(done) << "2.45 s in";
    TestClock::Instance().Advance(100);
    EXPECT_TRUE(done);
}

TEST_F(MpCardsTest, TheCardShowsTheUsersRankRecordAndTitles) {
    // At level 2 the bar runs from the first threshold, 5, to the second, 12. With 8 games played,
    // 12 - 8 = 4 are still needed and the fill is (8 - 5) / (12 - 5) = 3/7.
    SetRanks("[5, 12, 12, 30]");
    card->Show(User(), false);
    TestClock::Instance().Advance(2000);
    EXPECT_EQ(Text("TeamName"), "The Port Alder <b>Comets</b>");
    // 0 is Qt's PlainText format, which keeps the tags in the team name from being read as markup.
    EXPECT_EQ(scene.Item("TeamName")->property("textFormat").toInt(), 0) << "plain text";
    EXPECT_EQ(Text("TeamTag"), "A1B2C3D");
    EXPECT_EQ(Text("WinsLabel"), "12-4 (0.750)");
    EXPECT_EQ(Text("KobLabel"), "*2");
    EXPECT_EQ(Text("WorldLabel"), "*1");
    EXPECT_EQ(Text("RankLabel"), Tr("mp_rank_hint", {2}));
    EXPECT_EQ(Text("NextRankGamesNeededLabel"), Tr("mp_profile_next_rank", {4}));
    EXPECT_NEAR(Fill(), 3.0 / 7.0, 1e-6) << "from 5 games to 12";
    EXPECT_TRUE(scene.Item("WorldRankContainer")->isVisible());
    EXPECT_EQ(Text("WorldRankLabel"), "37");
    const auto leagues = TranslationService::Instance()->GetStringArray("mp_league_levels");
    EXPECT_EQ(Text("LastSeasonLabel"), Tr("mp_profile_season_formatter", {leagues.at(2), 1320}));
    EXPECT_EQ(Picture("RankLogo"), 1);
    Screenshots("mp_profile_card");

    Scene::Click(scene.Item("TeamTagButton"));
    TestClock::Instance().Advance(300);
    EXPECT_EQ(scene.Object("Label")->property("text").toString(), Tr("mp_gamer_tag_copied"));
}

TEST_F(MpCardsTest, OddRanksAndIndexesGiveNeutralTextsAndAFullBar) {
    struct Case {
        std::optional<std::string> ranks;
        int level;
        int games;
        int leagueIndex;
        QString nextRank;
        double fill;
        int rankPicture;
    };
    // The picture expected for a rank level or league index outside its range, and also the
    // highest league index that counts as valid.
    const int last = 4;
    // Without a readable list there is no text and the bar is full, while the logo still follows
    // the level (level 2 gives picture 1). Level 3 runs from 12 to 12, a span of zero that must
    // not be divided by, so the bar is full with 0 games to go. Level 1 starts from 0 games and
    // needs 5. Levels 0 and 9 have no threshold among the four, so they get no text, a full bar
    // and the last picture.
    const Case cases[] = {
        {std::nullopt, 2, 8, 1, "", 1.0, 1},
        {"not a list", 2, 8, 1, "", 1.0, 1},
        {"[5, 12, 12, 30]", 3, 12, 1, Tr("mp_profile_next_rank", {0}), 1.0, 2},
        {"[5, 12, 12, 30]", 1, 0, 1, Tr("mp_profile_next_rank", {5}), 0.0, 0},
        {"[5, 12, 12, 30]", 0, 3, 9, "", 1.0, last},
        {"[5, 12, 12, 30]", 9, 3, -1, "", 1.0, last},
    };
    for (const Case& c : cases) {
        SetRanks(c.ranks);
        PellumUser user = User();
        user.PlayerLevel = c.level;
        user.MpTotalGamesPlayed = c.games;
        user.leagueIndex = c.leagueIndex;
        user.LastSeasonLeagueIndex = c.leagueIndex;
        // A world rank of 0 means there is none to show, so its container must be hidden; the test
        // above covers the visible case with 37.
        user.WorldwideRank = 0;
        card->Show(user, false);
        TestClock::Instance().Advance(2000);
        const std::string at = "level " + std::to_string(c.level) + " with " + c.ranks.value_or("no ranks");
        EXPECT_EQ(Text("NextRankGamesNeededLabel"), c.nextRank) << at;
        EXPECT_NEAR(Fill(), c.fill, 1e-6) << at;
        EXPECT_EQ(Picture("RankLogo"), c.rankPicture) << at;
        EXPECT_FALSE(scene.Item("WorldRankContainer")->isVisible()) << at;
        // Just the rows with league index 9 and -1 come in here. They must give a dash and the
        // last picture instead of reading outside the list of league names.
        if (c.leagueIndex < 0 || c.leagueIndex > last) {
            EXPECT_EQ(Text("LastSeasonLabel"), "-") << at;
            EXPECT_EQ(Picture("RankedLeagueLogo"), last) << at;
        }
    }
}

TEST_F(MpCardsTest, AVisitorsCardNamesHisLeagueAndHidesTheBar) {
    SetRanks("[5, 12, 12, 30]");
    PellumUser user = User();
    card->Show(user, true);
    TestClock::Instance().Advance(2000);
    const auto leagues = TranslationService::Instance()->GetStringArray("mp_league_levels");
    // With true as its second argument, Show puts the league's name where the games to the next
    // rank would stand. The index 1 is the current league, not last season's.
    EXPECT_EQ(Text("NextRankGamesNeededLabel"), QString::fromStdString(leagues.at(1)));
    EXPECT_FALSE(scene.Item("RankNextProgressFrame")->isVisible());

    // Shows the same card again without hiding it, so the league name from the first call also has
    // to be cleared.
    user.leagueIndex = 12;
    card->Show(user, true);
    TestClock::Instance().Advance(2000);
    EXPECT_EQ(Text("NextRankGamesNeededLabel"), "") << "no league past the list";
}

// Needs no fixture, as GetLeagueColor is static and works without a scene.
TEST(MpLeagueColors, EachLeagueHasItsColourAndAnyOtherLevelTheRookies) {
    const ColorUtils& palette = ColorUtils::Instance();
    EXPECT_EQ(AbstractMpScreen::GetLeagueColor(1), palette.LeagueMediumColor);
    EXPECT_EQ(AbstractMpScreen::GetLeagueColor(2), palette.LeagueEliteColor);
    EXPECT_EQ(AbstractMpScreen::GetLeagueColor(3), palette.LeagueGoldColor);
    EXPECT_EQ(AbstractMpScreen::GetLeagueColor(4), palette.LeaguePlatiniumColor);
    // 0 is the rookie league itself, while 5 and -1 lie just outside the known levels and fall
    // back to the same colour.
    for (const int level : {0, 5, -1})
        EXPECT_EQ(AbstractMpScreen::GetLeagueColor(level), palette.LeagueRookieColor);
}

TEST_F(MpCardsTest, TheWeeklyEventPopupShowsOnceItsPictureHasLoaded) {
    MpWeeklyLiveEvent event;
    event.Id = 12;
    event.Name = "Harvest Moon Challenge";
    event.ShortDescription = "Reach the goal before the moon sets.";
    event.Color = "#D97A1E";
    event.HeaderImage = "https://pictures.example/harvest-moon.png";
    QImage header(320, 140, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the gradient has to fill the whole rectangle before
    // the circle is drawn.
    QPainter painter(&header);
    QLinearGradient sky(0, 0, 0, 140);
    sky.setColorAt(0, QColor("#1B2A4A"));
    sky.setColorAt(1, QColor("#D97A1E"));
    painter.fillRect(header.rect(), sky);
    painter.setBrush(QColor("#F6E7B0"));
    painter.drawEllipse(QPointF(160, 60), 34, 34);
    painter.end();
    // Puts the picture in the cache under the path that belongs to its address, before the event
    // is set. The popup can then find it there without a download.
    ASSERT_TRUE(TeamUiUtils::SaveTextureToFile(header, Varnel::CachePathOf(event.HeaderImage)));

    weekly->SetEvent(scene.Root(), event);
    TestClock::Instance().Advance(400);
    EXPECT_TRUE(weekly->FadeGroup->isVisible());
    EXPECT_EQ(Text("EventName"), "Harvest Moon Challenge");
    EXPECT_EQ(Text("EventShortDescription"), "Reach the goal before the moon sets.");
    EXPECT_EQ(scene.Item("ValidateButtonBackground")->property("color").value<QColor>(), QColor("#D97A1E"));
    Screenshots("mp_weekly_event_popup");
    // Closed before the second event, so that the last check sees a popup that did not open and
    // not one still open from the first.
    weekly->Hide();
    TestClock::Instance().Advance(400);

    // No picture was saved for this address, so the popup has nothing to load and must stay
    // hidden.
    event.HeaderImage = "https://pictures.example/missing.png";
    weekly->SetEvent(scene.Root(), event);
    TestClock::Instance().Advance(400);
    EXPECT_FALSE(weekly->FadeGroup->isVisible()) << "no picture, no popup";
}

} // namespace
} // namespace xb::test
