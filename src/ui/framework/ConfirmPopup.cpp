#include "ui/framework/ConfirmPopup.h"

#include "ui/framework/FxManager.h"

namespace xb {

ConfirmPopup::ConfirmPopup(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    if (QObject* confirm = FindObject("ConfirmButton"))
        connect(confirm, SIGNAL(clicked()), this, SLOT(OnConfirmClick()));
    if (QObject* cancel = FindObject("CancelButton")) connect(cancel, SIGNAL(clicked()), this, SLOT(Hide()));
    if (ScrimGroup) connect(ScrimGroup, SIGNAL(clicked()), this, SLOT(Hide()));
    // The owner announces its end before its children go.
    if (parent) connect(parent, &QObject::destroyed, this, &ConfirmPopup::DropQuestion);
}

ConfirmPopup::~ConfirmPopup() {
    Answer(false);
}

QFuture<bool> ConfirmPopup::ShowForAnswer() {
    // A screen still waiting on an earlier Show would otherwise wait forever.
    Answer(false);
    GamePopup::Show();
    selectionTask.emplace();
    selectionTask->reportStarted();
    return selectionTask->future();
}

void ConfirmPopup::OnConfirmClick() {
    if (!selectionTask) return;
    HideBase();
    FxManager::Play(FxManager::CLICK);
    Answer(true);
}

void ConfirmPopup::Hide() {
    if (!selectionTask) return;
    HideBase();
    FxManager::Play(FxManager::MENU_CLICK);
    Answer(false);
}

void ConfirmPopup::Answer(bool answer) {
    if (!selectionTask) return;
    // Taken first: a continuation may ask again.
    Question question = *selectionTask;
    selectionTask.reset();
    question.reportResult(answer);
    question.reportFinished();
}

void ConfirmPopup::DropQuestion() {
    if (!selectionTask) return;
    selectionTask->Drop();
    selectionTask.reset();
}

} // namespace xb
