/*
 * Shows the packaged checklist as a column of tappable rows and carries out the action behind
 * each. Show remembers the calling screen and rebuilds the rows; a tap then reaches
 * OnNavigateToPageClick, which uses that screen for navigation, the online mode and support.
 */
#include "ui/shell/TrainingChecklistDialog.h"

#include "model/Logger.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/ScreenManager.h"
#include "ui/shell/TrainingChecklistCell.h"

#include <QQmlComponent>

namespace xb {

TrainingChecklistDialog::TrainingChecklistDialog(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    BindWidget(Content, "Content");
    if (root) TrainingCell = root->property("trainingCell").value<QQmlComponent*>();
    ConnectClick("ChecklistCloseButton", [this] { Hide(); });
    try {
        // The member has the same name as its class; before "::" the compiler looks up only types
        // and namespaces, so this still calls the class's Packaged.
        TrainingChecklist = TrainingChecklist::Packaged();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void TrainingChecklistDialog::Show(AbstractScreen& parentScreen) {
    GamePopup::Show();
    parent = &parentScreen;
    if (!Content || !TrainingChecklist) return;
    // Rows from an earlier Show are cleared first, or they would be listed twice.
    ObjectTreeUtils::DeleteChildItems(Content);
    int index = 0;
    for (const TrainingChecklistItem* item : TrainingChecklist->GetListItemsToDisplay()) {
        QQuickItem* row = InstantiateTemplate(TrainingCell, Content, true);
        if (!row) continue;
        // The index grows only for rows that were created: if the second of three fails, the
        // others are named _0 and _1.
        row->setObjectName(QStringLiteral("TrainingChecklistCell_%1").arg(index++));
        auto* cell = new TrainingChecklistCell(row, row);
        cell->SetItem(*item);
        // The captured item stays valid because the dialog shares ownership of the checklist it
        // points into.
        ClickRelay::Connect(cell->CellButton, [this, item] { OnNavigateToPageClick(*item); }, row);
    }
}

void TrainingChecklistDialog::OnNavigateToPageClick(const TrainingChecklistItem& item) {
    if (!parent) return;
    using Type = TrainingChecklistItem::TrainingType;
    switch (item.Type) {
    case Type::LINK:
        if (parent->ScreenManager && parent->ScreenManager->Routes().Find(item.Link))
            parent->ScreenManager->LoadScreen(item.Link, nullptr, true);
        break;
    case Type::MP:
        parent->GoToMpMode(parent->ScreenManager, nullptr);
        break;
    case Type::HTTP:
        OsTaskHelper::OpenLink(item.HttpLink);
        break;
    case Type::SUPPORT:
        parent->OnSupportClick();
        break;
    case Type::APP_STORE:
        OsTaskHelper::OpenStorePage();
        break;
    // MINOR_TEAM ends here, as does a number the enum does not name: the tap has no effect.
    default:
        break;
    }
}

} // namespace xb
