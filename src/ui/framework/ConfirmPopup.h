#pragma once
// A yes-or-no popup: Show answers through a future, true when the user taps
// "ConfirmButton", false when the popup closes any other way ("CancelButton",
// a tap on the scrim, or a new Show). The first answer counts.

#include "ui/framework/GamePopup.h"

#include <QFuture>
#include <QPromise>
#include <memory>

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
    void Answer(bool answer);

    std::unique_ptr<QPromise<bool>> selectionTask;
};

} // namespace xb
