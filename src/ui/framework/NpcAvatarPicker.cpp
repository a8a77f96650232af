/*
 * Asks for a portrait and delivers the answer through a future. Show opens a promise and fills the
 * list with one clickable cell per portrait; a click on a cell or on the scrim ends in Complete,
 * which resolves the promise, and then hides the popup. At most one promise is open at a time.
 */
#include "ui/framework/NpcAvatarPicker.h"

#include "ui/framework/ClickRelay.h"
#include "ui/framework/ObjectTreeUtils.h"

#include <QQmlComponent>

namespace xb {

NpcAvatarPicker::NpcAvatarPicker(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    BindWidget(Content, "Content");
    if (root) {
        CellTemplate = root->property("cellTemplate").value<QQmlComponent*>();
        BaseAvatarPath = root->property("baseAvatarPath").toString();
        MaxFemaleAvatarIndex = root->property("maxFemaleAvatarIndex").toInt();
        FemaleSpritePath = root->property("femaleSpritePath").toString();
        MaxMaleAvatarIndex = root->property("maxMaleAvatarIndex").toInt();
        MaleSpritePath = root->property("maleSpritePath").toString();
    }
    if (ScrimGroup)
        ClickRelay::Connect(
            ScrimGroup, [this] { OnNothingSelected(); }, this);
}

// Answers an open question with none, so that code waiting on the future isn't left without a
// result.
NpcAvatarPicker::~NpcAvatarPicker() {
    Complete(std::nullopt);
}

QFuture<NpcAvatarPicker::Answer> NpcAvatarPicker::Show(const INpc*) {
    GamePopup::Show();
    Complete(std::nullopt);
    selectionTask = std::make_unique<QPromise<Answer>>();
    selectionTask->start();
    QFuture<Answer> answer = selectionTask->future();
    if (Content) ObjectTreeUtils::DeleteChildItems(Content);
    // Names count from 1: a maximum of 3 gives the sprite path followed by 1, 2 and 3, and a
    // maximum of 0 gives no cells.
    for (int n = 1; n <= MaxFemaleAvatarIndex; ++n)
        AddCell(FemaleSpritePath + QString::number(n));
    for (int n = 1; n <= MaxMaleAvatarIndex; ++n)
        AddCell(MaleSpritePath + QString::number(n));
    return answer;
}

void NpcAvatarPicker::OnNothingSelected() {
    Complete(std::nullopt);
    Hide();
}

void NpcAvatarPicker::AddCell(const QString& path) {
    QQuickItem* cell = InstantiateTemplate(CellTemplate, Content, true);
    if (!cell) return;
    if (QObject* image = ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("AvatarImage")))
        image->setProperty("source", QStringLiteral("image://xb/") + BaseAvatarPath + path);
    // The cell is the connection's context, so the handler goes away with it. The answer is the
    // path without BaseAvatarPath.
    ClickRelay::Connect(
        cell,
        [this, path] {
            Complete(path.toStdString());
            Hide();
        },
        cell);
}

// Dropping the promise after the first answer turns later calls into no-ops.
void NpcAvatarPicker::Complete(Answer answer) {
    if (!selectionTask) return;
    selectionTask->addResult(std::move(answer));
    selectionTask->finish();
    selectionTask.reset();
}

} // namespace xb
