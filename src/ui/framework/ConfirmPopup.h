#pragma once
// A yes-or-no popup: Show answers through a future, true when the user taps
// "ConfirmButton", false when the popup closes any other way ("CancelButton",
// a tap on the scrim, a new Show, or the popup going while its owner stays).
// The first answer counts. A question still open when the popup's owner goes
// is dropped unanswered: the asker that would read it is gone.

#include "ui/framework/GamePopup.h"

#include <QFuture>
#include <QFutureInterface>
#include <optional>

namespace xb {

class ConfirmPopup : public GamePopup {
    Q_OBJECT

public:
    explicit ConfirmPopup(QQuickItem* root, QObject* parent = nullptr);
    ~ConfirmPopup() override;

    // Shows the popup; the returned future completes on the main thread.
    QFuture<bool> ShowForAnswer();
    void Show() override { ShowForAnswer(); }

public slots:
    void OnConfirmClick();
    // The cancel path.
    void Hide() override;

private:
    // The open question. Dropping it runs no continuation: Qt checks that a
    // continuation's context is alive when the future it waits on finishes,
    // and an owner's children go after the owner itself is gone.
    class Question : public QFutureInterface<bool> {
    public:
        void Drop() {
            cleanContinuation();
            cancelAndFinish();
        }
    };

    void Answer(bool answer);
    void DropQuestion();

    std::optional<Question> selectionTask;
};

} // namespace xb
