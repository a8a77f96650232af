// The four read screens of the online hub against the local services: the
// inbox with its welcome message, read and deleted; the backend's news; the
// history of champions; and the week's calendar.

#include "model/TimeUtils.h"
#include "online/MakerServer.h"
#include "online/OnlineStore.h"
#include "online/PellumService.h"
#include "support/MakerTestServer.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/online/MpCalendarCell.h"
#include "ui/online/MpCalendarScreen.h"
#include "ui/online/MpHistoryScreen.h"
#include "ui/online/MpInboxScreen.h"
#include "ui/online/MpNewsScreen.h"
#include "ui/online/OnlineScreensFixture.h"

#include <QFont>

namespace xb::test {
namespace {

// Widgets such as Subject carry the same name in each row, so these helpers first find the row by
// its numbered name and then search only beneath it.
class MpReadScreensTest : public OnlineScreensFixture {
protected:
    QString RowText(const std::string& row, const char* widget) const {
        QObject* cell = Find(row.c_str());
        // A missing row or label gives an empty string, so the caller's comparison fails with a
        // message instead of crashing on a null object.
        QObject* label = cell ? ObjectTreeUtils::FindDeepChild(cell, QString::fromLatin1(widget)) : nullptr;
        return label ? label->property("text").toString() : QString();
    }
    QVariant RowProperty(const std::string& row, const char* widget, const char* property) const {
        QObject* cell = Find(row.c_str());
        QObject* item = cell ? ObjectTreeUtils::FindDeepChild(cell, QString::fromLatin1(widget)) : nullptr;
        return item ? item->property(property) : QVariant();
    }
    void Tap(const std::string& row) {
        QObject* cell = Find(row.c_str());
        // In a helper this assertion ends only the helper; the calling test goes on after the
        // recorded failure.
        ASSERT_TRUE(cell) << row;
        // Raises the cell's own signal through the meta-object instead of sending a touch, so the
        // row's position on the screen does not matter.
        QMetaObject::invokeMethod(cell, "clicked");
        scene.Advance(500);
    }
    bool BackOnTheHub() const { return qobject_cast<NextGameScreen*>(scene.Top()) != nullptr; }
};

TEST_F(MpReadScreensTest, TheInboxShowsReadsAndDeletesTheServersMessages) {
    LogIn();
    Open("MP/MpInbox");
    auto* inbox = Top<MpInboxScreen>();
    ASSERT_TRUE(inbox);
    Settle();
    ASSERT_TRUE(inbox->Messages());
    ASSERT_EQ(inbox->Messages()->size(), 1u);
    EXPECT_EQ(RowText("MpInboxCell_0", "Subject"), "Welcome to the online league");
    // Bold marks a message not yet read; the icon test below expects the normal weight for read
    // ones.
    EXPECT_EQ(RowProperty("MpInboxCell_0", "Subject", "font").value<QFont>().weight(), QFont::Bold);
    EXPECT_FALSE(Find("EmptyView")->property("visible").toBool());
    scene.ScreenshotsInPlace("mp_inbox");

    Tap("MpInboxCell_0");
    EXPECT_TRUE(Find("DetailsLayout")->property("visible").toBool());
    EXPECT_EQ(Text("DetailsTitle"), "Welcome to the online league");
    EXPECT_TRUE(Text("DetailsText").startsWith("Save your lineup"));
    EXPECT_EQ(Text("DetailsDate").toStdString(),
              MpInboxScreen::FormatDetailsDate(inbox->Messages()->front().Date));
    EXPECT_TRUE(inbox->Messages()->front().IsRead);
    scene.ScreenshotsInPlace("mp_inbox_message");
    // The screen's copy is marked read at once, the server's only when the request lands. Waiting
    // for it here also keeps that request from reaching the watcher set up below.
    scene.RunUntil([&] { return MakerGet("inbox")[0].value("IsRead", false); });

    // Read already: opening it again asks nothing of the server.
    Click("CloseDetailsButton");
    scene.Advance(400);
    MakerTestServer watcher;
    // All requests of the game now go to a server that records them, so an empty list after the
    // tap shows that none was sent.
    MakerServer::SetBaseUrl(watcher.BaseUrl());
    Tap("MpInboxCell_0");
    scene.Advance(300);
    EXPECT_TRUE(watcher.Requests().empty());
    // The deletion that follows must reach the real local server, since its inbox is polled
    // afterwards.
    MakerServer::SetBaseUrl(MakerUrl());

    Click("DeleteMessageButton");
    scene.Advance(400);
    EXPECT_TRUE(inbox->Messages()->empty());
    EXPECT_TRUE(Find("EmptyView")->property("visible").toBool());
    EXPECT_FALSE(Find("DetailsLayout")->property("visible").toBool());
    // The row disappears before the server has confirmed; this waits until the server's own list
    // is empty too.
    scene.RunUntil([&] { return MakerGet("inbox").empty(); });

    // The next visit is served from memory, the deletion kept.
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(300);
    Open("MP/MpInbox");
    EXPECT_TRUE(Find("EmptyView")->property("visible").toBool());
}

TEST_F(MpReadScreensTest, EachMessageKindHasItsIcon) {
    LogIn();
    // One message of each type from 0 to 6 is put into the service's list before the screen opens,
    // so the rows come from here and row N holds type N.
    auto held = std::make_shared<std::vector<MpInboxMessage>>();
    for (int type = 0; type <= 6; ++type) {
        MpInboxMessage message;
        message.Id = "m" + std::to_string(type);
        message.Type = type;
        message.Title = "Message " + std::to_string(type);
        message.Text = "First line<br/>second <b>line</b>";
        // A read message has a subject of normal weight, which the loop below checks along with
        // the icon.
        message.IsRead = true;
        held->push_back(message);
    }
    PellumService::ListInboxMessages = held;
    Open("MP/MpInbox");
    // Indexed by message type. Types 0 and 6 both expect the generic icon, 6 standing for a type
    // without one of its own.
    const char* icons[] = {"GenericIcon",         "ContestIcon",        "RoadTripIcon", "WorldLadderIcon",
                           "WeeklyLiveEventIcon", "DailyLiveEventIcon", "GenericIcon"};
    for (int type = 0; type <= 6; ++type) {
        const std::string row = "MpInboxCell_" + std::to_string(type);
        // Seven rows may not all fit, and a list need not build a row that is out of view, so each
        // is scrolled in before it is looked up.
        BringRowIntoView(Find("Content"), type);
        scene.Advance(50);
        EXPECT_EQ(RowProperty(row, "Icon", "icon").toString(), icons[type]) << type;
        EXPECT_EQ(RowProperty(row, "Subject", "font").value<QFont>().weight(), QFont::Normal) << type;
    }
    Tap("MpInboxCell_6");
    EXPECT_EQ(Text("DetailsText"), "First line\nsecond <b>line</b>") << "a line break, the rest as written";
    // Zero is Qt's plain text format. With it the b tags appear as typed characters, and only the
    // br tag was turned into a line break beforehand.
    EXPECT_EQ(Find("DetailsText")->property("textFormat").toInt(), 0);
}

TEST_F(MpReadScreensTest, TheNewsShowsTheBackendsItemsAndMarksThemRead) {
    LogIn();
    Open("MP/MpNews");
    ASSERT_TRUE(Top<MpNewsScreen>());
    scene.RunUntil([&] { return Find("MpNewsCell_0") != nullptr; });
    Settle();
    // Fetches the list from the service as well, so the first row is compared with the real item
    // and not with a copied title.
    const auto news = PellumService::LoadNews({});
    ASSERT_TRUE(news);
    ASSERT_EQ(news->size(), 3u);
    EXPECT_EQ(RowText("MpNewsCell_0", "NewsTitle").toStdString(), news->front().title);
    const auto marker = OnlineStore::Load<std::string>(PellumService::PREFS_MP_READ_NEWS);
    ASSERT_TRUE(marker) << "opening the news records when they were read";
    // The marker is kept as text holding milliseconds, hence the conversion. It may differ from
    // the present by up to 60000, one minute.
    EXPECT_NEAR(std::stod(*marker), TimeUtils::GetCurrentTimestamp(), 60000);
    scene.ScreenshotsInPlace("mp_news");
}

TEST_F(MpReadScreensTest, AnEmptyHistorySaysSoAFailedOneClosesAndAFullOneNamesItsChampions) {
    LogIn();
    Open("MP/MpHistory");
    ASSERT_TRUE(Top<MpHistoryScreen>());
    Settle();
    // A history that fails to load closes its own screen, as the next block shows, so still being
    // on top after the answers came is the actual check.
    ASSERT_TRUE(Top<MpHistoryScreen>()) << "no champion yet on a new server is no failure";
    EXPECT_TRUE(Find("EmptyView")->property("visible").toBool());
    EXPECT_EQ(Text("EmptyView"), Tr("mp_history_empty"));
    EXPECT_NE(Toast(), Tr("mp_rankings_error"));
    scene.ScreenshotsInPlace("mp_history_empty");
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);

    {
        // This server lives only as long as the block. The base address must be set again before
        // the next request, which the champions server below does.
        MakerTestServer broken;
        broken.Serve("history", "{}", 500);
        MakerServer::SetBaseUrl(broken.BaseUrl());
        Open("MP/MpHistory");
        scene.RunUntil([&] { return BackOnTheHub(); });
        EXPECT_EQ(Toast(), Tr("mp_rankings_error"));
        // Lets the error toast run out, so that it cannot be mistaken for one raised later.
        scene.Advance(3500);
    }

    MakerTestServer champions;
    // The types come in the order 2, 0, 1, so a title taken from the row number instead of the
    // type would fail. The dates lie 604800000 ms, one week, apart, and the rows are expected in
    // the order served.
    champions.Serve("history", R"([
        {"user": {"id": "a", "gamerTag": "A1A1A1A", "TeamCity": "Port Alder", "TeamName": "Comets",
                  "TeamColor": "#1E6FD9", "TeamLogo": "Comets"}, "type": 2, "date": 1798761600000},
        {"user": {"id": "b", "gamerTag": "B2B2B2B", "TeamCity": "Brookhaven", "TeamName": "Owls",
                  "TeamColor": "#D9531E", "TeamLogo": "Owls"}, "type": 0, "date": 1799366400000},
        {"user": {"id": "c", "gamerTag": "C3C3C3C", "TeamCity": "Lakemont", "TeamName": "Herons",
                  "TeamColor": "#2E9E6A", "TeamLogo": "Herons"}, "type": 1, "date": 1799971200000}])");
    MakerServer::SetBaseUrl(champions.BaseUrl());
    Open("MP/MpHistory");
    auto* history = Top<MpHistoryScreen>();
    ASSERT_TRUE(history);
    Settle();
    ASSERT_EQ(history->Entries().size(), 3u);
    EXPECT_EQ(RowText("MpHistoryCell_0", "CellTitle"), Tr("mp_tower_champion"));
    EXPECT_EQ(RowText("MpHistoryCell_1", "CellTitle"), Tr("mp_world_best_long"));
    EXPECT_EQ(RowText("MpHistoryCell_2", "CellTitle"), Tr("mp_profile_kob"));
    // The name is put together from the article, the city and the team name of the served user.
    EXPECT_EQ(RowText("MpHistoryCell_0", "TeamName"), "The Port Alder Comets");
    EXPECT_EQ(RowText("MpHistoryCell_0", "HistoryDate").toStdString(),
              MpHistoryScreen::FormatDate(1798761600000));
    EXPECT_EQ(MpHistoryScreen::FormatDate(1798761600000).size(), 10u);
    EXPECT_FALSE(Find("EmptyView")->property("visible").toBool());
    scene.ScreenshotsInPlace("mp_history");

    Tap("MpHistoryCell_1");
    EXPECT_EQ(Toast(), Tr("mp_gamer_tag_hint_friend"));
}

TEST_F(MpReadScreensTest, TheCalendarPlacesEachEventOverTheWeek) {
    LogIn();
    auto weekly = std::make_shared<MpWeeklyLiveEvent>();
    weekly->Name = "Harbor Lights Derby";
    weekly->Color = "#0FA3B1";
    // The end is held in seconds while the clock gives milliseconds, hence the division. One hour
    // ahead keeps the event running while the screen is open.
    weekly->EndDateTs = static_cast<long long>(TimeUtils::GetCurrentTimestamp() / 1000) + 3600;
    // Has to be saved before the screen opens, because the calendar's cell takes the event's name
    // from it.
    PellumService::SaveWeeklyLiveEvent(weekly);
    Open("MP/MpCalendar");
    ASSERT_TRUE(Top<MpCalendarScreen>());
    const auto& items = MpCalendarScreen::CalendarItems().ListCalendarItems;
    ASSERT_FALSE(items.empty());
    // Cuts the time of day off, since a calendar date can only be made from whole days.
    const auto today = std::chrono::floor<std::chrono::days>(
        TimeUtils::TimestampToDateTime(TimeUtils::GetCurrentTimestamp()));
    EXPECT_EQ(Text("CurrentWeekLabel"),
              Tr("mp_calendar_week", {TimeUtils::GetIso8601WeekNumber(std::chrono::year_month_day{today})}));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string row = "MpCalendarCell_" + std::to_string(i);
        // While the event runs, its own name replaces the item's title; the other items keep
        // theirs.
        if (items[i].Type == MpCalendarItem::EventType::WeeklyLiveEvent)
            EXPECT_EQ(RowText(row, "ItemName"), "Harbor Lights Derby");
        else
            EXPECT_EQ(RowText(row, "ItemName").toStdString(), items[i].Title);
    }
    scene.ScreenshotsInPlace("mp_calendar");

    // A week spans the whole row; day 3 starts three sevenths in.
    const auto whole =
        MpCalendarCell::Place(MpCalendarItem("All week", MpCalendarItem::EventType::Misc, 0, 7), 412, 120);
    // The row is 412 wide and its first 120 are kept free, which leaves 292 for seven days. Day 0
    // starts at 120, and seven days give the full scale of 1.
    EXPECT_DOUBLE_EQ(whole.x, 120);
    EXPECT_DOUBLE_EQ(whole.scale, 1);
    const auto thursday =
        MpCalendarCell::Place(MpCalendarItem("Late", MpCalendarItem::EventType::Misc, 3, 2), 412, 120);
    // 292 * 3 / 7 is about 125.14, so the item starts at about 245.14.
    EXPECT_DOUBLE_EQ(thursday.x, 120 + (412.0 - 120) * 3 / 7);

    // After the event's end the item keeps its own title and colour.
    MpCalendarItem weeklyItem("Weekly Event", MpCalendarItem::EventType::WeeklyLiveEvent, 0, 7);
    weeklyItem.EventColor = "#6C5CE7";
    // Seconds turned into milliseconds plus one: the first moment past the end. The time is passed
    // in as an argument, so the clock need not be changed.
    const double afterEnd = static_cast<double>(weekly->EndDateTs) * 1000 + 1;
    const auto shown = MpCalendarCell::SetItem(weeklyItem, weekly, afterEnd, 412, 120);
    EXPECT_EQ(shown.value("title").toString(), "Weekly Event");
    EXPECT_EQ(shown.value("color").toString(), "#6C5CE7");
}

} // namespace
} // namespace xb::test
