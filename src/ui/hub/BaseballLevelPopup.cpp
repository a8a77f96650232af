/*
 * Asks for a level and delivers it through a future. ShowForLevel opens a promise, and a button
 * tap, a newer question or the destructor settles it through Answer.
 */
#include "ui/hub/BaseballLevelPopup.h"

#include "ui/framework/ClickRelay.h"

namespace xb {

// The popup object is both root and QObject parent, so Qt deletes the controller along with it;
// callers must not delete the result.
BaseballLevelPopup* BaseballLevelPopup::InstantiatePopup(const VelkornComponent& screen,
                                                         QQmlComponent* popupTemplate, QQuickItem* parent) {
    QQuickItem* popup = screen.InstantiateTemplate(popupTemplate, parent, true);
    return popup ? new BaseballLevelPopup(popup, popup) : nullptr;
}

BaseballLevelPopup::BaseballLevelPopup(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    for (int i = 0;; ++i) {
        QObject* button = FindObject(("LevelButton" + std::to_string(i)).c_str());
        // Buttons must be numbered without gaps: with 0, 1 and 3, the last is never connected.
        if (!button) break;
        const int level = button->property("level").toInt();
        ClickRelay::Connect(button, [this, level] { OnLevelSelected(level); }, this);
    }
}

BaseballLevelPopup::~BaseballLevelPopup() {
    Answer(-1);
}

QFuture<int> BaseballLevelPopup::ShowForLevel() {
    // A caller still waiting on an earlier question would otherwise wait forever.
    Answer(-1);
    selectionTask = std::make_unique<QPromise<int>>();
    selectionTask->start();
    GamePopup::Show();
    return selectionTask->future();
}

void BaseballLevelPopup::OnLevelSelected(int level) {
    // A tap after the answer finds no promise and is ignored.
    if (!selectionTask) return;
    Answer(level);
    Hide();
}

void BaseballLevelPopup::Answer(int level) {
    if (!selectionTask) return;
    // The result must be added before finish, as a finished promise takes no more.
    selectionTask->addResult(level);
    selectionTask->finish();
    selectionTask.reset();
}

} // namespace xb
