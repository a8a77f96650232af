#pragma once
// The sheet that asks how long a waiting scout stays on his prospect. Its
// answer is the decision's index (0 LOW, 1 MEDIUM, 2 HIGH), or -1 when the
// sheet closes any other way or a new prospect is shown over it.

#include "ui/framework/GameBottomSheet.h"

#include <QFuture>
#include <QPromise>
#include <memory>
#include <vector>

namespace xb {

class BaseballPlayer;
class Scout;

class ScoutingTakeDecisionDialog : public GameBottomSheet {
    Q_OBJECT

public:
    explicit ScoutingTakeDecisionDialog(QQuickItem* root, QObject* parent = nullptr);
    ~ScoutingTakeDecisionDialog() override;

    QFuture<int> ShowProspect(const Scout& scout, const BaseballPlayer* prospect);
    void OnTakeDecisionClick(int index);
    void Hide(bool animate) override;

    QPointer<QQuickItem> ScoutName;
    QPointer<QQuickItem> ProspectName;
    QPointer<QQuickItem> ProspectRating;
    std::vector<QPointer<QQuickItem>> ListStars;

private:
    void Answer(int index);

    std::unique_ptr<QPromise<int>> selectionTask;
};

} // namespace xb
