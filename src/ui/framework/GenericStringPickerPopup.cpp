/*
 * Builds one tappable row per string and gives the caller a future for the choice. Show opens a
 * new promise; a row tap, a scrim tap, a second Show and destruction all go through Answer, which
 * fulfils the promise once and drops it. A tap answers first and then starts the fade-out, so the
 * caller can go on while the popup is still fading.
 */
#include "ui/framework/GenericStringPickerPopup.h"

#include "ui/framework/ClickRelay.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"

#include <QQmlComponent>
#include <deque>

namespace xb {
namespace {

// The first label of a row, breadth first.
QQuickItem* FirstText(QQuickItem* row) {
    // The search starts with the row itself, and a label higher in the tree wins over a nested
    // one.
    std::deque<QQuickItem*> queue{row};
    while (!queue.empty()) {
        QQuickItem* next = queue.front();
        queue.pop_front();
        if (next->inherits("QQuickText")) return next;
        for (QQuickItem* child : next->childItems())
            queue.push_back(child);
    }
    return nullptr;
}

} // namespace

GenericStringPickerPopup::GenericStringPickerPopup(QQuickItem* root, QObject* parent)
    : GamePopup(root, parent) {
    BindWidget(Title, "Title", WidgetKind::Text);
    BindWidget(Content, "Content");
    if (root) ItemTemplate = root->property("itemTemplate").value<QQmlComponent*>();
    if (ScrimGroup)
        ClickRelay::Connect(
            ScrimGroup, [this] { OnNothingSelected(); }, this);
}

GenericStringPickerPopup::~GenericStringPickerPopup() {
    // A caller still waiting when the popup is destroyed gets -1.
    Answer(-1);
}

GenericStringPickerPopup* GenericStringPickerPopup::InstantiateNewPopup(const VelkornComponent& parentScreen,
                                                                        QQmlComponent* popupTemplate,
                                                                        QQuickItem* parent) {
    QQuickItem* popup = parentScreen.InstantiateTemplate(popupTemplate, parent, true);
    return popup ? new GenericStringPickerPopup(popup, popup) : nullptr;
}

QFuture<int> GenericStringPickerPopup::Show(const std::string& title,
                                            const std::vector<std::string>& listItems, int selection) {
    GamePopup::Show();
    if (Title) Title->setProperty("text", QString::fromStdString(title));
    // A caller still waiting on an earlier Show would otherwise wait forever.
    Answer(-1);
    selectionTask = std::make_unique<QPromise<int>>();
    selectionTask->start();
    // Taken now because Answer deletes the promise; the future keeps the result after that.
    QFuture<int> answer = selectionTask->future();
    if (Content) {
        ObjectTreeUtils::DeleteChildItems(Content);
        for (std::size_t i = 0; i < listItems.size(); ++i) {
            QQuickItem* row = InstantiateTemplate(ItemTemplate, Content, true);
            // A row that can't be made is skipped. The others still answer with their place in
            // listItems, as the click captures i.
            if (!row) continue;
            if (QQuickItem* label = FirstText(row))
                label->setProperty("text", QString::fromStdString(listItems[i]));
            ClickRelay::Connect(
                row, [this, index = static_cast<int>(i)] { OnItemSelected(index); }, row);
        }
    }
    if (selection >= 0) UiTasks::Delay(this, 16, [this, selection] { SetSelection(selection); });
    return answer;
}

void GenericStringPickerPopup::OnItemSelected(int index) {
    Answer(index);
    Hide();
}

void GenericStringPickerPopup::OnNothingSelected() {
    Answer(-1);
    Hide();
}

void GenericStringPickerPopup::SetSelection(int index) {
    // The index counts the content's children: with three rows, 2 marks the last and 3 marks
    // nothing.
    if (!Content || index < 0 || index >= Content->childItems().size()) return;
    QObject* checkmark =
        ObjectTreeUtils::FindDeepChild(Content->childItems()[index], QStringLiteral("Checkmark"));
    if (auto* image = qobject_cast<QQuickItem*>(checkmark)) image->setVisible(true);
}

void GenericStringPickerPopup::Answer(int index) {
    // No promise means the question is already answered, so a second tap during the fade-out adds
    // nothing.
    if (!selectionTask) return;
    // The result goes in before finish, as a finished promise takes no more results.
    selectionTask->addResult(index);
    selectionTask->finish();
    selectionTask.reset();
}

} // namespace xb
