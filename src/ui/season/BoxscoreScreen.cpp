/*
 * Loads one finished record and rebuilds the list of rows for the chosen club. OnNavigateTo calls
 * ReadRecord, which takes the game and both clubs either from an online record or from the loaded
 * season, and then UpdateUi draws them. A tab click changes selectedTabIndex and runs UpdateUi
 * again. A set gameScore is the sign that both clubs are set as well: the drawing and sharing code
 * tests only gameScore before it dereferences the clubs, so a failed load must clear it.
 */
#include "ui/season/BoxscoreScreen.h"

#include "model/Logger.h"
#include "online/MpGameScore.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballSeason.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/UiTasks.h"
#include "ui/season/BoxscoreCell.h"

#include <QPropertyAnimation>
#include <QQmlComponent>
#include <algorithm>

namespace xb {
namespace {

constexpr int BOXSCORE_CLOSE_DELAY_MS = 32;
constexpr int SELECTOR_FADE_MS = 350;

} // namespace

BoxscoreScreen::BoxscoreScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(ToolbarItemSelectors[0], "ToolbarItemSelector0");
    BindWidget(ToolbarItemSelectors[1], "ToolbarItemSelector1");
    BindWidget(ToolbarItemLabels[0], "ToolbarItemLabel0", WidgetKind::Text);
    BindWidget(ToolbarItemLabels[1], "ToolbarItemLabel1", WidgetKind::Text);
    if (root) {
        // The row and header templates are properties of the root item, not child widgets, so they
        // are read here rather than bound by name.
        CellTemplate = root->property("cellTemplate").value<QQmlComponent*>();
        BattersHeaderTemplate = root->property("battersHeaderTemplate").value<QQmlComponent*>();
        PitchersHeaderTemplate = root->property("pitchersHeaderTemplate").value<QQmlComponent*>();
    }
    ConnectClick("HomeTab", [this] { SelectTeam(true); });
    ConnectClick("VisitorTab", [this] { SelectTeam(false); });
    ConnectClick("ShareButton", [this] { OnShareClick(); });
}

void BoxscoreScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back from a player's card keeps the loaded game, the selected tab and the rows
    // already built.
    if (fromBack || !args) return;
    bool found = false;
    try {
        found = ReadRecord(args);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // Only an online record's error gets its own toast; other exceptions are logged, and both
        // kinds then close the screen.
        if (dynamic_cast<const MpGameScoreError*>(&e)) ToastWithTranslation("gamescore_online_error");
        found = false;
    }
    if (!found) {
        // ReadRecord may have set the score before it found a club missing. Clearing it makes
        // SelectTeam, UpdateUi and OnShareClick return early while the delayed close is pending.
        gameScore.reset();
        UiTasks::Delay(this, BOXSCORE_CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    for (int i = 0; i < 2; ++i) {
        const BaseballTeam& team = i == 0 ? *homeTeam : *visitorTeam;
        if (ToolbarItemLabels[i]) ToolbarItemLabels[i]->setProperty("text", QString::fromStdString(team.City));
        if (ToolbarItemSelectors[i]) ToolbarItemSelectors[i]->setProperty("color", ColorUtils::ParseColor(team.Color));
    }
    UpdateUi();
}

bool BoxscoreScreen::ReadRecord(const std::shared_ptr<INavigationArgs>& args) {
    const auto record = std::dynamic_pointer_cast<BoxscoreArgs>(args);
    if (!record) return false;
    if (record->MpGameScore) {
        const MpGameScore details = MpGameScore::FromJson(record->MpGameScore->detailsAsJson);
        const auto& online = *record->MpGameScore;
        // Both clubs are checked before any field is assigned, so a throw here leaves no
        // half-loaded online game behind.
        if (!online.homeTeam || !online.homeTeam->teamJson || !online.visitorTeam || !online.visitorTeam->teamJson)
            throw MpGameScoreError("The online game has no teams");
        gameScore = std::make_shared<BaseballGameScore>();
        BaseballGameScoreExtensions::Copy(*gameScore, details);
        homeTeam = record->MpGameScore->homeTeam->teamJson;
        visitorTeam = record->MpGameScore->visitorTeam->teamJson;
        // Makes SelectPlayer ignore taps, since the row players come from the online record and
        // not from the local season.
        isMultiplayerGame = true;
        return true;
    }
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!current) return false;
    const auto day = current->GetGameDayById(record->GameDayId);
    // A game is found in two steps, the day by its id and then the score within that day. An
    // unknown day gives a null score, which the next line turns into a failed load.
    gameScore = day ? day->getGameScoreById(record->GamescoreId) : nullptr;
    if (!gameScore) return false;
    homeTeam = current->getTeamById(gameScore->homeTeamId);
    visitorTeam = current->getTeamById(gameScore->visitorTeamId);
    // A false here can leave gameScore set; the caller clears it.
    return homeTeam && visitorTeam;
}

void BoxscoreScreen::SelectTeam(bool isHome) {
    // The tabs can be clicked before a game is loaded or after a failed load, when there are no
    // clubs to draw.
    if (!gameScore) return;
    selectedTabIndex = isHome ? 0 : 1;
    UpdateUi();
}

void BoxscoreScreen::UpdateSquadSelectors() {
    for (int i = 0; i < 2; ++i) {
        const bool selected = i == selectedTabIndex;
        // Dereferenced without a test, so this may run only after a successful load; UpdateUi
        // makes sure of that through gameScore.
        const BaseballTeam& team = i == 0 ? *homeTeam : *visitorTeam;
        if (QQuickItem* marker = ToolbarItemSelectors[i]) {
            const bool wasShown = marker->isVisible();
            marker->setVisible(selected);
            // The fade starts only when the marker goes from hidden to shown, so redrawing the tab
            // already open does not make it blink.
            if (selected && !wasShown) {
                auto* fade = new QPropertyAnimation(marker, "opacity", marker);
                fade->setDuration(SELECTOR_FADE_MS);
                fade->setStartValue(0.0);
                fade->setEndValue(1.0);
                // The animation deletes itself when it ends, and the marker as its parent deletes
                // it if the marker goes first.
                fade->start(QAbstractAnimation::DeleteWhenStopped);
            }
        }
        if (QQuickItem* label = ToolbarItemLabels[i]) {
            // The layout paints an unselected label in the palette's text colour.
            label->setProperty("teamColor", ColorUtils::ParseColor(team.Color));
            label->setProperty("selected", selected);
        }
    }
}

void BoxscoreScreen::UpdateUi() {
    if (!gameScore || !Content) return;
    UpdateSquadSelectors();
    const bool isHome = selectedTabIndex == 0;
    const BaseballTeam& team = isHome ? *homeTeam : *visitorTeam;
    const GameHitsByInning& batting = isHome ? *gameScore->HomeHitResults : *gameScore->VisitorHitResults;
    // A club's pitchers are measured by what the other side hit. On the home tab the batters read
    // HomeHitResults and the pitchers read VisitorHitResults.
    const GameHitsByInning& pitching = isHome ? *gameScore->VisitorHitResults : *gameScore->HomeHitResults;
    const BoxscoreBatting batters = BaseballBoxscore::GetBatterHitResults(team, batting);
    const BoxscorePitching pitchers = BaseballBoxscore::GetPitcherHitResults(team, pitching);

    // The old rows go before new ones are added. The rest of the method appends in reading order:
    // batters' header, batters, their total, then the same for pitchers.
    ObjectTreeUtils::DeleteChildItems(Content);
    if (QQuickItem* header = InstantiateTemplate(BattersHeaderTemplate, Content, true))
        header->setObjectName(QStringLiteral("BattersHeader"));
    for (const auto& batter : batters.listBatters)
        if (BoxscoreCell* cell = AddBoxscoreCell(batter))
            cell->UpdateStatsForBatter(batters.mapPlayerIdAndHits.Of(batter->Id));
    AddBattingSummaryCell(batters);

    if (QQuickItem* header = InstantiateTemplate(PitchersHeaderTemplate, Content, true))
        header->setObjectName(QStringLiteral("PitchersHeader"));
    // The result is const, so a copy is sorted. The stable sort keeps pitchers of the same name in
    // the order they were given.
    auto sorted = pitchers.listPitchers;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Name < b->Name; });
    for (const auto& pitcher : sorted)
        if (BoxscoreCell* cell = AddBoxscoreCell(pitcher))
            cell->UpdateStatsForPitchers(pitchers.mapPitcherIdAndHits.Of(pitcher->Id), pitchers.OutsOf(pitcher->Id));
    AddPitchingSummaryCell(pitchers);
}

BoxscoreCell* BoxscoreScreen::AddBoxscoreCell(const std::shared_ptr<BaseballPlayer>& player) {
    QQuickItem* row = InstantiateTemplate(CellTemplate, Content, true);
    if (!row) return nullptr;
    row->setObjectName(QStringLiteral("BoxscoreRow_") + QString::fromStdString(player->Id));
    // The row is both the cell's root and its parent, so the cell needs no owner here and goes
    // when the row is deleted.
    auto* cell = new BoxscoreCell(row, row);
    cell->SetPlayer(player);
    ClickRelay::Connect(
        row, [this, player] { SelectPlayer(player); }, row);
    return cell;
}

void BoxscoreScreen::SelectPlayer(const std::shared_ptr<BaseballPlayer>& player) {
    if (isMultiplayerGame || !player || !season) return;
    // The club is looked up at the time of the tap and not taken from the tab, so it is the
    // player's club in the season as it stands now.
    SeePlayerDetails(season->GetPlayerTeamById(player->Id), player, false);
}

BoxscoreCell* BoxscoreScreen::AddSummaryCell(const std::string& objectName) {
    QQuickItem* row = InstantiateTemplate(CellTemplate, Content, true);
    if (!row) return nullptr;
    row->setObjectName(QString::fromStdString(objectName));
    // The layout paints a total row in its summary colour, in either look.
    row->setProperty("isSummary", true);
    // No player is set on a total row and no click is connected, so it opens nothing when tapped.
    return new BoxscoreCell(row, row);
}

BoxscoreCell* BoxscoreScreen::AddBattingSummaryCell(const BoxscoreBatting& batting) {
    BoxscoreCell* cell = AddSummaryCell("BattingTotal");
    if (!cell) return nullptr;
    // The total is computed from the hits of all batters pooled together, not by adding up the
    // rows, so it goes through the same counting as a single row.
    const auto all = batting.mapPlayerIdAndHits.All();
    const BaseballGameStats line = BaseballGameHelper::GetBoxscoreStatsForBatter(all);
    cell->SetStats(GetString("box_score_total"),
                   {std::to_string(line.AtBat), std::to_string(line.Hits), std::to_string(line.Runs),
                    std::to_string(line.Rbis), std::to_string(line.Hr), std::to_string(line.Strikeouts)});
    return cell;
}

BoxscoreCell* BoxscoreScreen::AddPitchingSummaryCell(const BoxscorePitching& pitching) {
    BoxscoreCell* cell = AddSummaryCell("PitchingTotal");
    if (!cell) return nullptr;
    const auto all = pitching.mapPitcherIdAndHits.All();
    // The batter count is used on the hits the pitchers faced, so its hits, runs and strikeouts
    // read as the pitching side's figures. Innings cannot come from it and are formatted from the
    // total of outs.
    const BaseballGameStats line = BaseballGameHelper::GetBoxscoreStatsForBatter(all);
    cell->SetStats(GetString("box_score_total"),
                   {BaseballBoxscore::FormatInningsFromOuts(pitching.TotalOuts()), std::to_string(line.Hits),
                    std::to_string(line.Runs), std::to_string(line.Walks), std::to_string(line.Hr),
                    std::to_string(line.Strikeouts)});
    return cell;
}

void BoxscoreScreen::OnShareClick() {
    if (!gameScore) return;
    // The text is built from the whole score and both clubs, whichever tab is open.
    OsTaskHelper::ShareText(GetString("box_score"),
                            BaseballBoxscore::GetShareText(*gameScore, *homeTeam, *visitorTeam));
    ToastWithTranslation("share_copied");
}

} // namespace xb
