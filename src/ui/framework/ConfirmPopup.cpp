#include "ui/framework/ConfirmPopup.h"

#include "ui/framework/FxManager.h"

namespace xb {

ConfirmPopup::ConfirmPopup(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    if (QObject* confirm = FindObject("ConfirmButton"))
        connect(confirm, SIGNAL(clicked()), this, SLOT(OnConfirmClick()));
    if (QObject* cancel = FindObject("CancelButton")) connect(cancel, SIGNAL(clicked()), this, SLOT(Hide()));
    if (ScrimGroup) connect(ScrimGroup, SIGNAL(clicked()), this, SLOT(Hide()));
}

ConfirmPopup::~ConfirmPopup() {
    Answer(false);
}

QFuture<bool> ConfirmPopup::ShowForAnswer() {
    // A screen still waiting on an earlier Show would otherwise wait forever.
    Answer(false);
    GamePopup::Show();
    selectionTask = std::make_unique<QPromise<bool>>();
    selectionTask->start();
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
    selectionTask->addResult(answer);
    selectionTask->finish();
    selectionTask.reset();
}

} // namespace xb
