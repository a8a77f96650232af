#pragma once
// The first run's question of how well the user knows baseball. Each level
// button of the layout carries its answer in a `level` property; the popup
// answers that level, or -1 when it goes without one.

#include "ui/framework/GamePopup.h"

#include <QFuture>
#include <QPromise>
#include <memory>

class QQmlComponent;

namespace xb {

class BaseballLevelPopup : public GamePopup {
    Q_OBJECT

public:
    // The popup made from `popupTemplate` under `parent` and shown there; it
    // belongs to its layout object. Null when the template fails.
    static BaseballLevelPopup* InstantiatePopup(const VelkornComponent& screen, QQmlComponent* popupTemplate,
                                                QQuickItem* parent);

    explicit BaseballLevelPopup(QQuickItem* root, QObject* parent = nullptr);
    ~BaseballLevelPopup() override;

    using GamePopup::Show;
    QFuture<int> ShowForLevel();
    void OnLevelSelected(int level);

private:
    void Answer(int level);

    std::unique_ptr<QPromise<int>> selectionTask;
};

} // namespace xb
