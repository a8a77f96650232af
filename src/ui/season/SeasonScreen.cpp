/*
 * Runs the season screen's toolbar and four tabs, one of which is visible at a time. Navigation
 * hands the season and the coach's team to the scoreboard and statistics tabs, then UpdateUi fills
 * the toolbar and the standings and picks the view. The tab taps share one path: they set
 * selectedTabIndex, show the matching view and redraw the selectors. Standings and playoff series
 * reach their lists through models owned by the screen, and taps on standings rows come back as
 * row numbers that are checked before use.
 */
#include "ui/season/SeasonScreen.h"

#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/SeasonBoard.h"
#include "state/AppConsts.h"
#include "ui/dev/DevMenuScreen.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/BottomView.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ScreenManager.h"
#include "ui/season/ScoreboardListModel.h"
#include "ui/season/SeasonScoreboardTab.h"
#include "ui/season/SeasonStatsTab.h"
#include "ui/season/StandingsListModel.h"

#include <QQmlProperty>
#include <QQuickItem>

namespace xb {
namespace {

// Indexed by the TAB_ constants, as are the labels below, so the order here must follow theirs:
// entry 2 belongs to TAB_SCOREBOARD.
constexpr const char* SELECTOR_NAMES[] = {"ToolbarItemSelector0", "ToolbarItemSelector1",
                                          "ToolbarItemSelector2", "ToolbarItemSelector3"};
constexpr const char* LABEL_NAMES[] = {"ToolbarItemLabel0", "ToolbarItemLabel1", "ToolbarItemLabel2",
                                       "ToolbarItemLabel3"};

} // namespace

SeasonScreen::SeasonScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ToolbarBackground, "ToolbarBackground");
    BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
    BindWidget(PlayoffsButton, "PlayoffsButton");
    BindWidget(ScheduleButton, "ScheduleButton");
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        BindWidget(ToolbarItemSelectors[static_cast<std::size_t>(tab)], SELECTOR_NAMES[tab]);
        BindWidget(ToolbarItemLabels[static_cast<std::size_t>(tab)], LABEL_NAMES[tab], WidgetKind::Text);
    }
    BindWidget(PlayoffsView, "PlayoffsView");
    BindWidget(PlayoffsContent, "PlayoffsContent");
    BindWidget(Standings, "Standings");
    BindWidget(StandingsScrollViewContent, "StandingsScrollViewContent");
    BindWidget(DevMenuButton, "DevMenuButton");
    // The bottom bar and the two tab components are made only if the layout has their item.
    // Otherwise their pointers stay null, and each use checks for that.
    if (QQuickItem* bar = FindNamedItem(root, "BottomView")) bottomView_ = new BottomView(bar, this);
    if (QQuickItem* tab = FindNamedItem(root, "SeasonScoreboardTab"))
        scoreboardTab_ = new SeasonScoreboardTab(tab, this);
    if (QQuickItem* tab = FindNamedItem(root, "SeasonStats")) seasonStats_ = new SeasonStatsTab(tab, this);

    // Both list models are made even when their list item is missing, so the update and click
    // methods use them without a null check.
    standingsModel_ = new StandingsListModel(this);
    if (StandingsScrollViewContent)
        StandingsScrollViewContent->setProperty("model",
                                                QVariant::fromValue(static_cast<QObject*>(standingsModel_)));
    connect(standingsModel_, &StandingsListModel::teamClicked, this, [this](int row) { OnTeamClick(row); });
    connect(standingsModel_, &StandingsListModel::recordClicked, this,
            [this](int row) { OnRecordClick(row); });
    playoffsModel_ = new ScoreboardListModel(this);
    if (PlayoffsContent)
        PlayoffsContent->setProperty("model", QVariant::fromValue(static_cast<QObject*>(playoffsModel_)));

    ConnectClick("PlayoffsButton", [this] { OnPlayoffsClick(); });
    ConnectClick("StandingsButton", [this] { OnStandingsClick(); });
    ConnectClick("ScoreboardButton", [this] { OnScoreboardClick(); });
    ConnectClick("SeasonStatsButton", [this] { OnSeasonStatsClick(); });
    ConnectClick("ScheduleButton", [this] { NavigateToScreen("Season/CoachSchedule"); });
    ConnectClick("DevMenuButton", [this] { OpenDevMenu(); });
    SetVisible(DevMenuButton, AppConsts::HasDevMenu());
}

// Null when no season is set or when it is not a baseball season, so callers test the result
// before reading from it.
std::shared_ptr<BaseballSeason> SeasonScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

// The tabs receive the season before UpdateUi decides which view to show. On a return from another
// screen the separate selector redraw is left out, so outside the playoffs the highlight does not
// fade in again.
void SeasonScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (bottomView_) bottomView_->InitScreenManager(ScreenManager);
    if (scoreboardTab_) scoreboardTab_->SetSeason(Season(), coachTeam);
    if (seasonStats_) seasonStats_->SetSeason(Season(), coachTeam);
    UpdateUi();
    if (!fromBack) UpdateSelectorsUi();
}

// While the playoffs run outside the offseason, each call selects the playoff tab, whichever tab
// was open before. OnPlayoffsClick then does the rest of the work, including the selectors. In
// other phases the selected tab is kept.
void SeasonScreen::UpdateUi() {
    UpdateToolbarUI();
    UpdateStandingsUi();
    const auto current = Season();
    if (current && current->IsInPlayoffs() && !current->IsOffseason) {
        OnPlayoffsClick();
        return;
    }
    SetVisible(PlayoffsButton, false);
    // The playoff tab's button has just been hidden, so a selection left over from the playoffs
    // moves to the standings.
    if (selectedTabIndex == TAB_PLAYOFFS) selectedTabIndex = TAB_STANDINGS;
    ShowOnly(ViewOf(selectedTabIndex));
}

// Can return null when a tab's component was not made. ShowOnly then matches none of the existing
// views and hides them.
QQuickItem* SeasonScreen::ViewOf(int tab) const {
    switch (tab) {
    case TAB_PLAYOFFS:
        return PlayoffsView;
    case TAB_SCOREBOARD:
        return scoreboardTab_ ? scoreboardTab_->Root() : nullptr;
    case TAB_STATS:
        return seasonStats_ ? seasonStats_->Root() : nullptr;
    default:
        return Standings;
    }
}

void SeasonScreen::UpdateToolbarUI() {
    if (AppConsts::IsMobile() && ToolbarBackground && coachTeam)
        // Written through QML so the layout's own colour binding lets go of it;
        // deepened as far as the bar's white words need.
        QQmlProperty::write(ToolbarBackground, QStringLiteral("color"),
                            ColorUtils::ReadableOn(ColorUtils::ParseColor(coachTeam->Color), QColor(Qt::white)));
    const auto current = Season();
    if (!current) return;
    // The first matching phase decides the title, so the order of the checks matters. In the
    // regular season the day is counted from one: CurrentDay 0 is shown as game day 1.
    if (current->IsInPlayoffs())
        SetText(ToolbarTitle, GetString("playoffs_title"));
    else if (current->IsOffseason)
        SetText(ToolbarTitle, GetString("offseason"));
    else if (current->IsPreseason)
        SetText(ToolbarTitle, GetString("preseason_title"));
    else
        SetText(ToolbarTitle, GetString("season_standings_gameday_label", {current->CurrentDay + 1}));
    SetVisible(ScheduleButton, !current->IsPreseason && !current->IsOffseason);
}

// Marks the label and the selector of selectedTabIndex and clears the others, so the index has to
// be set before the call.
void SeasonScreen::UpdateSelectorsUi() {
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        const bool isSelected = tab == selectedTabIndex;
        QQuickItem* selector = ToolbarItemSelectors[static_cast<std::size_t>(tab)];
        // The layout colours a selected label in the primary colour of the current look.
        if (QQuickItem* label = ToolbarItemLabels[static_cast<std::size_t>(tab)])
            label->setProperty("selected", isSelected);
        SetVisible(selector, isSelected);
        // Opacity is put to 0 first so the fade starts from invisible, also when the tab that is
        // already open is tapped again.
        if (isSelected && selector) {
            selector->setOpacity(0);
            AnimationUtils::Tween(selector, "opacity", 1.0, AnimationUtils::LONG_ANIMATION_TIME_MS,
                                  AnimationUtils::GetShowEase());
        }
    }
}

// Views are matched by pointer: the one equal to the argument is shown and the others are hidden.
void SeasonScreen::ShowOnly(QQuickItem* view) {
    SetVisible(PlayoffsView, view == PlayoffsView);
    SetVisible(Standings, view == Standings);
    if (scoreboardTab_) scoreboardTab_->SetActive(scoreboardTab_->Root() == view);
    if (seasonStats_ && seasonStats_->Root()) seasonStats_->Root()->setVisible(seasonStats_->Root() == view);
}

// Serves both the button and UpdateUi. It shows the button again because UpdateUi hides it outside
// the playoffs, and it rebuilds the series rows each time, so the win counts are read afresh.
void SeasonScreen::OnPlayoffsClick() {
    selectedTabIndex = TAB_PLAYOFFS;
    SetVisible(PlayoffsButton, true);
    ShowOnly(PlayoffsView);
    UpdatePlayoffsUi();
    UpdateSelectorsUi();
}

void SeasonScreen::OnStandingsClick() {
    selectedTabIndex = TAB_STANDINGS;
    ShowOnly(Standings);
    UpdateSelectorsUi();
}

// Switches the view without refilling it. The games were loaded when OnNavigateTo passed the
// season to the tab, and the statistics tab works the same way.
void SeasonScreen::OnScoreboardClick() {
    selectedTabIndex = TAB_SCOREBOARD;
    ShowOnly(ViewOf(TAB_SCOREBOARD));
    UpdateSelectorsUi();
}

void SeasonScreen::OnSeasonStatsClick() {
    selectedTabIndex = TAB_STATS;
    ShowOnly(ViewOf(TAB_STATS));
    UpdateSelectorsUi();
}

// Without a season the rows already in the model are left in place.
void SeasonScreen::UpdateStandingsUi() {
    const auto current = Season();
    if (!current) return;
    // College seasons take their own list of conference names; the model looks names up by
    // conference index.
    const auto conferences = GetStringArray(IsCollegeMode() ? "conferences_college" : "conferences");
    standingsModel_->SetRows(SeasonBoard::Standings(*current), conferences, coachTeam ? coachTeam->Id : "");
}

void SeasonScreen::UpdatePlayoffsUi() {
    const auto current = Season();
    std::vector<ScoreboardListModel::Row> rows;
    if (current) {
        const auto round = SeasonBoard::CurrentPlayoffsRound(*current);
        // A team without a record counts as having no playoff wins.
        const auto winsOf = [&](const std::string& teamId) {
            const auto record = current->GetTeamStatsById(teamId);
            return record ? record->PlayoffsWins : 0;
        };
        for (const auto& series : round.Series) {
            ScoreboardListModel::Row row;
            // The series' first team takes the home side and the second the visitor's. The win
            // counts below must keep that pairing.
            row.Home = current->GetBaseballTeamById(series.FirstTeamId);
            row.Visitor = current->GetBaseballTeamById(series.SecondTeamId);
            if (!row.Home || !row.Visitor) continue;
            const int homeWins = winsOf(series.FirstTeamId);
            const int visitorWins = winsOf(series.SecondTeamId);
            // A series without a win on either side keeps an empty score text. With one home win
            // and two visitor wins it reads "2-1", visitor first.
            if (homeWins != 0 || visitorWins != 0)
                row.ScoreText = DotNetFormat::Format("{0}-{1}", {visitorWins, homeWins});
            row.RoundTitle = GetString(round.TitleKey);
            row.RoundFormat = GetString(round.FormatKey);
            row.IsPlayerGame =
                coachTeam && (coachTeam->Id == series.FirstTeamId || coachTeam->Id == series.SecondTeamId);
            rows.push_back(std::move(row));
        }
    }
    // Also reached without a season; the empty rows then clear the list.
    playoffsModel_->SetRows(std::move(rows));
}

// Rows without a team open nothing. A failed navigation is logged and the screen stays usable.
void SeasonScreen::OnTeamClick(int row) {
    if (!standingsModel_->IsRow(row)) return;
    const auto& team = standingsModel_->At(row).Team;
    if (!team) return;
    auto args = std::make_shared<LineupArgs>();
    args->TeamId = team->Id;
    try {
        NavigateToScreen("Lineup/LineupScreen", args);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// Shows the streak from the tapped row's record as a toast; a row without a record does nothing.
void SeasonScreen::OnRecordClick(int row) {
    if (!standingsModel_->IsRow(row)) return;
    const auto& record = standingsModel_->At(row).Record;
    if (record) Toast(GetString("streak", {record->Streak}));
}

// The click is connected even when the button is hidden, so availability is checked again here.
void SeasonScreen::OpenDevMenu() {
    if (AppConsts::HasDevMenu()) NavigateToScreen(DevMenuScreen::ROUTE);
}

} // namespace xb
