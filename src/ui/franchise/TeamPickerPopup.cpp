/*
 * Lists teams as tappable rows and reports the tapped one either to a listener or through a
 * future. Both modes share FillRows, and a flag captured by each row decides which path its tap
 * takes. A pending future is completed with the tapped team, or with null on hiding, on a new
 * request or on destruction.
 */
#include "ui/franchise/TeamPickerPopup.h"

#include "franchise/TeamPickerOrder.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/franchise/TeamPickerCell.h"

#include <QQmlComponent>

namespace xb {

TeamPickerPopup::TeamPickerPopup(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    BindWidget(Content, "Content");
    BindWidget(SortButton, "SortButton");
    if (root) TeamPickerCell = root->property("cellTemplate").value<QQmlComponent*>();
    if (ScrimGroup)
        ClickRelay::Connect(
            ScrimGroup, [this] { Hide(); }, this);
    ConnectClick("SortButton", [this] { OnSortClick(); });
}

TeamPickerPopup::~TeamPickerPopup() {
    Answer(nullptr);
}

void TeamPickerPopup::SetTeamList(ITeamPickerListener* owner, TeamList teams, bool canSort) {
    listener = owner;
    listTeams = std::move(teams);
    // Without sorting, the rows keep the caller's order.
    if (canSort) SortTeams();
    if (SortButton) SortButton->setVisible(canSort);
    UpdateUi();
}

QFuture<std::shared_ptr<SportsTeam>> TeamPickerPopup::ShowForAnswer(const TeamList& teams) {
    GamePopup::Show();
    // An earlier caller still waiting is answered with no choice.
    Answer(nullptr);
    selectionTask = std::make_unique<QPromise<std::shared_ptr<SportsTeam>>>();
    selectionTask->start();
    QFuture<std::shared_ptr<SportsTeam>> answer = selectionTask->future();
    if (SortButton) SortButton->setVisible(false);
    // The rows come straight from the argument, so the listener mode's listTeams and its sort
    // order stay as they were.
    FillRows(teams, true);
    return answer;
}

void TeamPickerPopup::Hide() {
    Answer(nullptr);
    HideBase();
}

void TeamPickerPopup::OnSortClick() {
    // The sort menu is created on the first tap and reused afterwards. It is placed beside this
    // popup, under the same parent item, and if it cannot be created the tap does nothing.
    if (!SortOptionPopup && Root() && Root()->parentItem())
        SortOptionPopup = GenericStringPickerPopup::InstantiateNewPopup(
            *this, Root()->property("sortPopupTemplate").value<QQmlComponent*>(), Root()->parentItem());
    if (!SortOptionPopup) return;
    SortOptionPopup
        ->Show(GetString("search_sort_by"), GetStringArray("team_picker_sort_options"),
               currentSortingOptionSelection)
        .then(this, [this](int picked) {
            // A negative pick means the menu closed without a choice, so the order stays.
            if (picked < 0) return;
            currentSortingOptionSelection = picked;
            SortTeams();
            UpdateUi();
        });
}

void TeamPickerPopup::SortTeams() {
    // Sort returns the option to remember, which the menu then shows as selected next time.
    currentSortingOptionSelection = TeamPickerOrder::Sort(listTeams, currentSortingOptionSelection);
}

void TeamPickerPopup::UpdateUi() {
    FillRows(listTeams, false);
}

void TeamPickerPopup::FillRows(const TeamList& teams, bool isAwaited) {
    if (!Content) return;
    // Old rows go first, otherwise each refill would add to them.
    ObjectTreeUtils::DeleteChildItems(Content);
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const auto& team = teams[i];
        QQuickItem* row = InstantiateTemplate(TeamPickerCell, Content, true);
        if (!row || !team) continue;
        row->setObjectName(QStringLiteral("TeamPickerCell_%1").arg(i));
        (new xb::TeamPickerCell(row, row))->SetTeam(*team);
        ClickRelay::Connect(
            row, [this, team, isAwaited] { OnRowClick(team, isAwaited); }, row);
    }
}

void TeamPickerPopup::OnRowClick(const std::shared_ptr<SportsTeam>& team, bool isAwaited) {
    if (isAwaited) {
        // The answer has to come before Hide, which answers null: by then the promise is gone and
        // that second answer has no effect.
        Answer(team);
    } else if (listener) {
        listener->OnTeamClick(team);
    }
    Hide();
}

void TeamPickerPopup::Answer(std::shared_ptr<SportsTeam> team) {
    if (!selectionTask) return;
    selectionTask->addResult(std::move(team));
    selectionTask->finish();
    selectionTask.reset();
}

} // namespace xb
