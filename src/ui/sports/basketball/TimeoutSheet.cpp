/*
 * Runs the timeout sheet as two views that swap places: the floor list with its buttons, and the
 * replacement panel for one tapped player. Show stores the team and game, resets the countdown and
 * starts the ticker, which feeds Tick until Hide stops it. A tap on a floor row leads to
 * SelectPlayer; from there a suggestion row or the drop-down ends in ReplacePlayerByAnother, which
 * asks the game for the swap, redraws the floor and returns to the list. The helpers that read the
 * floor need the team and game that Show sets together.
 */
#include "ui/sports/basketball/TimeoutSheet.h"

#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "model/SportPlayerLabels.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/framework/FrameTicker.h"
#include "ui/sports/basketball/BasketballPlayerRow.h"

#include <QQmlComponent>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace xb {
namespace {

constexpr std::size_t SUGGESTIONS = 2;

} // namespace

TimeoutSheet::TimeoutSheet(QQuickItem* root, QObject* parent, std::function<void()> onHidden)
    : GameBottomSheet(root, parent), onHidden(std::move(onHidden)) {
    BindWidget(RemainingDurationLabel, "RemainingDurationLabel", WidgetKind::Text);
    BindWidget(TimeoutHint, "TimeoutHint", WidgetKind::Text);
    BindWidget(ScrollView, "ScrollView");
    BindWidget(Content, "TimeoutFloorContent");
    BindWidget(StrategiesButton, "StrategiesButton");
    BindWidget(ReplacePlayerLayout, "ReplacePlayerLayout");
    BindWidget(ReplaceByTitle, "ReplaceByTitle", WidgetKind::Text);
    BindWidget(ReplaceSuggestionsContent, "ReplaceSuggestionsContent");
    BindWidget(ReplaceDropdown, "ReplaceDropdown");
    BindWidget(ValidateButton, "ValidateButton");
    if (root) BoxscoreCellTemplate = root->property("boxscoreCellTemplate").value<QQmlComponent*>();
    // Connected by name, as the signal belongs to a QML item. Renaming OnDropdownActivated would
    // still compile but lose the connection at run time.
    if (ReplaceDropdown)
        connect(ReplaceDropdown, SIGNAL(activated(int)), this, SLOT(OnDropdownActivated(int)));
    ticker = new FrameTicker([this](double seconds) { Tick(seconds); }, this);
}

void TimeoutSheet::Show(std::shared_ptr<BasketballTeam> team, std::shared_ptr<BasketballGame> game) {
    if (!team || !game) return;
    coachTeam = std::move(team);
    currentGame = std::move(game);
    // The hint takes its gender from the first roster player, with "him" for an empty roster.
    const std::string gender =
        coachTeam->ListPlayers.empty() ? "him" : coachTeam->ListPlayers.front()->GetGenderQualifier();
    if (TimeoutHint)
        TimeoutHint->setProperty("text", QString::fromStdString(GetString("game_timeout_hint", gender)));
    // A reopened sheet starts again from 24 on the floor list, whatever was left of the last
    // countdown or of an open replacement panel.
    remainingDuration = TIMEOUT_DURATION;
    ShowRemainingSeconds();
    HidePlayerSelection();
    UpdatePlayersOnFloor();
    GameBottomSheet::Show();
    ticker->start();
}

void TimeoutSheet::Hide(bool animate) {
    // The callback comes last, once the ticker is stopped and the base class has hidden the sheet;
    // it runs on each call of Hide.
    ticker->stop();
    GameBottomSheet::Hide(animate);
    if (onHidden) onHidden();
}

void TimeoutSheet::HidePlayerSelection() {
    // With the player reset, a later signal from the drop-down does nothing, as
    // OnDropdownActivated checks for him.
    playerToReplace.reset();
    for (QQuickItem* shown :
         {ScrollView.data(), TimeoutHint.data(), StrategiesButton.data(), ValidateButton.data()})
        if (shown) shown->setVisible(true);
    if (ReplacePlayerLayout) ReplacePlayerLayout->setVisible(false);
}

// Team ids decide the side: a coach team that is not the home team is taken to be the visitor.
// Both pointers must be set.
const BasketballTeam::Players& TimeoutSheet::FloorPlayers() const {
    return currentGame->HomeTeam->Id == coachTeam->Id ? currentGame->HomePlayersOnFloor
                                                      : currentGame->VisitorPlayersOnFloor;
}

// Players are compared by id, not by pointer, so two objects for the same player count as one.
bool TimeoutSheet::IsOnFloor(const BasketballPlayer& player) const {
    const auto& floor = FloorPlayers();
    return std::any_of(floor.begin(), floor.end(),
                       [&](const auto& onFloor) { return onFloor->Id == player.Id; });
}

BasketballTeam::Players TimeoutSheet::BenchPlayers() const {
    BasketballTeam::Players bench;
    for (const auto& player : coachTeam->ListPlayers)
        if (!IsOnFloor(*player)) bench.push_back(player);
    return bench;
}

void TimeoutSheet::UpdatePlayersOnFloor() {
    if (!currentGame || !coachTeam) return;
    ContainerExtensions::DestroyAllChildren(Content);
    for (const auto& player : FloorPlayers())
        AddPlayerRow(Content, player, [this, player] { SelectPlayer(player); });
}

void TimeoutSheet::AddPlayerRow(QQuickItem* container, const std::shared_ptr<BasketballPlayer>& player,
                                std::function<void()> onClick) {
    QQuickItem* row = InstantiateTemplate(BoxscoreCellTemplate, container, true);
    if (!row) return;
    BasketballPlayerRow::Fill(*row, "TimeoutPlayer_", *player,
                              GetStringArray(BasketballPlayerRow::POSITION_ACRONYMS));
    ClickRelay::Connect(row, std::move(onClick), row);
}

void TimeoutSheet::SelectPlayer(const std::shared_ptr<BasketballPlayer>& player) {
    if (!player || !currentGame) return;
    playerToReplace = player;
    for (QQuickItem* hidden :
         {ScrollView.data(), TimeoutHint.data(), StrategiesButton.data(), ValidateButton.data()})
        if (hidden) hidden->setVisible(false);
    if (ReplacePlayerLayout) ReplacePlayerLayout->setVisible(true);
    if (ReplaceByTitle)
        ReplaceByTitle->setProperty("text",
                                    QString::fromStdString(GetString("lineup_replace_by", player->Name)));
    ContainerExtensions::DestroyAllChildren(ReplaceSuggestionsContent);
    const auto bench = BenchPlayers();
    std::size_t suggested = 0;
    // Takes the first two bench players of the same Position, in roster order. For bench positions
    // 1, 2, 3, 2, 2 and an outgoing 2, the second and fourth are offered; with no match the
    // suggestions stay empty.
    for (const auto& candidate : bench) {
        if (suggested == SUGGESTIONS) break;
        if (candidate->Position != player->Position) continue;
        ++suggested;
        AddPlayerRow(ReplaceSuggestionsContent, candidate,
                     [this, player, candidate] { ReplacePlayerByAnother(player, candidate); });
    }
    // Entry 0 is a caption, so bench[0] sits at index 1. OnDropdownPlayerSelected relies on this
    // shift and on BenchPlayers giving the same order again.
    QStringList options{QString::fromStdString(GetString("game_timeout_replace_other_players"))};
    const auto acronyms = GetStringArray(BasketballPlayerRow::POSITION_ACRONYMS);
    for (const auto& candidate : bench)
        options << QString::fromStdString(DotNetFormat::Format(
            "{0} ({1})", {candidate->Name, SportPlayerLabels::ElementOf(acronyms, candidate->Position)}));
    if (ReplaceDropdown) {
        ReplaceDropdown->setProperty("model", options);
        ReplaceDropdown->setProperty("currentIndex", 0);
    }
}

void TimeoutSheet::OnDropdownActivated(int) {
    if (playerToReplace) OnDropdownPlayerSelected(playerToReplace);
}

void TimeoutSheet::OnDropdownPlayerSelected(const std::shared_ptr<BasketballPlayer>& player) {
    const int selected = ReplaceDropdown ? ReplaceDropdown->property("currentIndex").toInt() : 0;
    const auto bench = BenchPlayers();
    // With seven on the bench, 1 to 7 are players and 3 means bench[2]. Index 0, the caption, or a
    // value past the end just closes the panel.
    if (selected < 1 || selected > static_cast<int>(bench.size())) {
        HidePlayerSelection();
        return;
    }
    ReplacePlayerByAnother(player, bench[static_cast<std::size_t>(selected - 1)]);
}

void TimeoutSheet::ReplacePlayerByAnother(const std::shared_ptr<BasketballPlayer>& player,
                                          std::shared_ptr<BasketballPlayer> replacement) {
    if (!player || !replacement || !currentGame) return;
    // Composed before the swap, because replacement is moved from there.
    const std::string replacedBy = player->Name + " replaced by " + replacement->Name;
    try {
        currentGame->SwapPlayers(*coachTeam, *player, std::move(replacement));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    UpdatePlayersOnFloor();
    Logger::Log(replacedBy);
    // The player argument can be a reference to playerToReplace itself, which this call resets, so
    // nothing may read it afterwards.
    HidePlayerSelection();
}

// Time runs down only while the sheet is visible. Reaching 0 leaves the label at 0 and does not
// hide the sheet.
void TimeoutSheet::Tick(double seconds) {
    if (remainingDuration <= 0 || !FadeGroup || !FadeGroup->isVisible()) return;
    remainingDuration = std::max(0.0, remainingDuration - seconds);
    ShowRemainingSeconds();
}

// Truncation drops the started second: 23.98 shows as 23, and 0 already appears during the last
// second.
void TimeoutSheet::ShowRemainingSeconds() {
    if (RemainingDurationLabel)
        RemainingDurationLabel->setProperty("text",
                                            QString::number(static_cast<int>(std::trunc(remainingDuration))));
}

} // namespace xb
