/*
 * Draws the farm team's page and rebuilds its player list from scratch at each redraw.
 * OnNavigateTo loads the farm on a forward visit and shares it with the edit sheet; UpdateUi then
 * reads it together with coachTeam, which the base class sets, so the base call has to come first.
 * Saving in the sheet and recalling the players both end in UpdateUi, which keeps the page in step
 * with the farm. The other buttons just navigate, and a click on a row opens that player's
 * details.
 */
#include "ui/farm/MinorTeamScreen.h"

#include "franchise/ChallengesEngine.h"
#include "model/Logger.h"
#include "model/NumberExtensions.h"
#include "model/RandomExtension.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/FarmTeamRules.h"
#include "state/DataContainer.h"
#include "ui/farm/EditMinorTeamSheet.h"
#include "ui/farm/FarmUi.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/player/LineupCell.h"
#include "ui/player/LineupHeaderCell.h"

#include <QQmlComponent>

namespace xb {


MinorTeamScreen::MinorTeamScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(TeamRecordLabel, "TeamRecordLabel", WidgetKind::Text);
    BindWidget(TeamRecordPercentageLabel, "TeamRecordPercentageLabel", WidgetKind::Text);
    BindWidget(CoachTitle, "CoachTitle", WidgetKind::Text);
    BindWidget(TeamRecordDescriptionLabel, "TeamRecordDescriptionLabel", WidgetKind::Text);
    BindWidget(TrainingHint, "TrainingHint", WidgetKind::Text);
    BindWidget(EmptyTeamLabel, "EmptyTeamLabel", WidgetKind::Text);
    BindWidget(PlayersCard, "PlayersCard");
    BindWidget(PlayersList, "PlayersList");
    BindWidget(RecallAllButton, "RecallAllButton");
    // The row templates are QML components exposed as properties of the root item. Without a root
    // they stay null, and the Add methods below skip a row that could not be created.
    if (root) {
        LineupCellTemplate = root->property("lineupCellTemplate").value<QQmlComponent*>();
        LineupHeaderCellTemplate = root->property("headerTemplate").value<QQmlComponent*>();
        PlayerProgressionBarTemplate = root->property("progressTemplate").value<QQmlComponent*>();
    }
    teamHeader = new TeamHeaderOrion(qobject_cast<QQuickItem*>(FindObject("TeamHeaderOrion")), this);
    editSheet = new EditMinorTeamSheet(qobject_cast<QQuickItem*>(FindObject("EditMinorTeamSheet")), this);
    // The sheet edits the same farm that this screen draws, so a redraw is enough to show a new
    // name, logo or colour; nothing is loaded again.
    editSheet->OnSaved = [this] { UpdateUi(); };
    ConnectClick("TrainingButton", [this] { OnTrainingClick(); });
    ConnectClick("RecallAllButton", [this] { OnRecallAllClick(); });
    ConnectClick("CoachButton", [this] { OnCoachClick(); });
    ConnectClick("EditButton", [this] { OnEditClick(); });
    ConnectClick("StandingsButton", [this] { NavigateToScreen("Clubhouse/MinorTeam/MinorTeamStandingsScreen"); });
}

void MinorTeamScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the farm already loaded and goes straight to the redraw. A forward visit
    // loads it again and must hand the new object to the sheet, which would otherwise go on
    // editing the previous one.
    if (!fromBack) {
        minorTeam = FarmUi::LoadFarm();
        editSheet->MinorTeam = minorTeam;
        editSheet->HasGameInProgress = [this] { return HasGameInProgress(); };
        // The challenge is a side effect of the visit: if it throws, the error is logged and the
        // page is still drawn.
        try {
            ChallengesEngine::GetInstance().AccomplishStarterChallenge(STARTER_CHALLENGE_FARM);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    UpdateUi();
}

// Draws nothing until both the farm and a baseball team are there; coachTeam is null when the
// user's team belongs to another sport.
void MinorTeamScreen::UpdateUi() {
    if (!minorTeam || !coachTeam) return;
    teamHeader->SetTeam(minorTeam->Color, minorTeam->Logo);
    SetText(teamHeader->TeamName, minorTeam->GetTeamCompleteName(*coachTeam));
    SetText(TeamRecordLabel, FarmTeamRules::RecordText(*minorTeam));
    // The farm is not counted in ListAiTeams, hence the added one: with nine computer teams, the
    // text ends in "/10".
    SetText(TeamRecordPercentageLabel,
            NumberExtensions::ToPercentageString(minorTeam->WinningPercentage()) + " - " +
                Strings::getOrdinalFor(minorTeam->GetDivisionRank()) + "/" +
                std::to_string(minorTeam->ListAiTeams.size() + 1));
    const auto players = FarmTeamRules::PlayersInOrder(*minorTeam);
    switch (FarmTeamRules::FeedbackFor(*minorTeam, !players.empty())) {
    case FarmTeamRules::Feedback::Hint: SetText(TeamRecordDescriptionLabel, GetString("minor_team_hint")); break;
    case FarmTeamRules::Feedback::Winning:
    case FarmTeamRules::Feedback::Losing: {
        // The lines are chosen by comparing the record here, not by the case label. A level record
        // such as 5-5 is not a losing one and takes the winning lines.
        const auto lines = GetStringArray(minorTeam->Wins < minorTeam->Losses ? "minor_team_losing_feedback"
                                                                               : "minor_team_winning_feedback");
        // The line is drawn at random on each redraw, so it can change after an edit or a return.
        // With no lines the label keeps its text, and the empty vector is never indexed.
        if (!lines.empty())
            SetText(TeamRecordDescriptionLabel,
                    lines[static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(lines.size()) - 1))]);
        break;
    }
    }
    DisplayPlayers(players, ColorUtils::ParseColor(minorTeam->Color));
    SetText(TrainingHint, GetString("minor_team_training_points_help", {coachTeam->TrainingPoints()}));
    SetText(CoachTitle, GetString("minor_team_coach_title", {minorTeam->GetCurrentCoach()->Name}));
    // The comparison is strict: a farm with exactly PLAYERS_BEFORE_RECALL_ALL players does not get
    // the button yet.
    SetVisible(RecallAllButton, players.size() > FarmTeamRules::PLAYERS_BEFORE_RECALL_ALL);
}

// Rebuilds the list as one flat column of headings, player rows and progress bars. It depends on
// the batters coming before the pitchers, since the pitchers' heading is added just once and a
// batter after it would appear under the wrong title.
void MinorTeamScreen::DisplayPlayers(const std::vector<std::shared_ptr<BaseballPlayer>>& players,
                                     const QColor& teamColor) {
    if (!PlayersList) return;
    // Hidden while its rows are replaced and shown again at the end, also when there are no
    // players; EmptyTeamLabel then carries the message.
    SetVisible(PlayersList, false);
    ObjectTreeUtils::DeleteChildItems(PlayersList);
    SetVisible(EmptyTeamLabel, players.empty());
    if (!players.empty()) {
        // The first player decides the first heading. A farm with pitchers alone starts with
        // theirs and gets no batters' heading.
        const bool startsWithBatters = std::dynamic_pointer_cast<BaseballBatter>(players.front()) != nullptr;
        AddHeader(!startsWithBatters);
        bool hasPitcherHeader = !startsWithBatters;
        for (std::size_t i = 0; i < players.size(); ++i) {
            const auto& player = players[i];
            if (!hasPitcherHeader && std::dynamic_pointer_cast<BaseballPitcher>(player)) {
                AddHeader(true);
                hasPitcherHeader = true;
            }
            // The index counts players, not rows. Two batters and a pitcher give heading,
            // FarmPlayer0, FarmPlayer1, heading, FarmPlayer2. A progress bar goes in right after
            // its player's row because position is what ties the two together.
            AddLineupCell(PlayersList, player, teamColor, static_cast<int>(i));
            if (FarmTeamRules::ShowsProgress(*player)) AddLineupProgressionBar(PlayersList, *player);
        }
    }
    SetVisible(PlayersList, true);
}

void MinorTeamScreen::AddHeader(bool isPitchers) {
    QQuickItem* header = InstantiateTemplate(LineupHeaderCellTemplate, PlayersList, true);
    if (!header) return;
    header->setObjectName(isPitchers ? QStringLiteral("PitchersHeader") : QStringLiteral("BattersHeader"));
    header->setProperty("title", QString::fromStdString(GetString(isPitchers ? "pitchers" : "batters")));
}

void MinorTeamScreen::AddLineupCell(QQuickItem* parent, const std::shared_ptr<BaseballPlayer>& player,
                                    const QColor& color, int index) {
    QQuickItem* row = InstantiateTemplate(LineupCellTemplate, parent, true);
    if (!row) return;
    row->setObjectName(QStringLiteral("FarmPlayer") + QString::number(index));
    auto* cell = new LineupCell(row, row);
    cell->SetPlayer(player, color, false, true, false, 0, std::nullopt, false);
    cell->SetMinorTeamMode();
    // The handler keeps its own shared pointer, so the player stays alive for as long as the row
    // can be clicked.
    ClickRelay::Connect(row, [this, player] { SelectPlayer(player); }, row);
}

void MinorTeamScreen::AddLineupProgressionBar(QQuickItem* parent, const BaseballPlayer& player) {
    QQuickItem* bar = InstantiateTemplate(PlayerProgressionBarTemplate, parent, true);
    if (!bar || !minorTeam) return;
    // Named after the player's id rather than the index, as not each player has a bar.
    bar->setObjectName(QStringLiteral("Progress_") + QString::fromStdString(player.Id));
    const auto [maximum, progress] = FarmTeamRules::Progress(*minorTeam, player);
    bar->setProperty("maximum", maximum);
    bar->setProperty("progress", progress);
}

// Passes ids, not objects: the team id is that of the parent team, since the farm has no separate
// one here.
void MinorTeamScreen::SelectPlayer(const std::shared_ptr<BaseballPlayer>& player) {
    if (!player || !coachTeam) return;
    NavigateToScreen("Lineup/PlayerDetailsScreen",
                     std::make_shared<PlayerDetailsArgs>(coachTeam->Id, player->Id, false, true, false));
}

void MinorTeamScreen::OnTrainingClick() {
    NavigateToScreen("Clubhouse/TrainingScreen");
}

void MinorTeamScreen::OnCoachClick() {
    NavigateToScreen("Clubhouse/MinorTeam/MinorTeamCoachDetailsScreen");
}

void MinorTeamScreen::OnEditClick() {
    editSheet->Show();
}

void MinorTeamScreen::OnRecallAllClick() {
    if (!minorTeam || !coachTeam) return;
    // The list is worked out once, before the first recall, and the loop relies on recalls not
    // altering it while it runs.
    for (const auto& player : FarmTeamRules::PlayersInOrder(*minorTeam))
        minorTeam->RecallPlayerFromMinorTeam(*coachTeam, player);
    // A recall involves both the farm and the parent team, so the farm's save and the season's go
    // through one commit. Saving just one side could leave the two disagreeing about where a
    // player is.
    SaveSeasonWith([] { DataContainer::Instance().SaveMinorTeam(); });
    UpdateUi();
    ToastWithTranslation("minor_team_recall_all_success");
}

} // namespace xb
