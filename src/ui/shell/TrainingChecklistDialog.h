#pragma once
// The season hub's training checklist: suggestions for a new coach, each row
// leading to a screen, the online mode, a web page, the support mail or the
// store page. The dialog stays open after a tap.

#include "ui/framework/GamePopup.h"
#include "ui/shell/TrainingChecklist.h"

#include <memory>

class QQmlComponent;

namespace xb {

class AbstractScreen;

class TrainingChecklistDialog : public GamePopup {
    Q_OBJECT

public:
    TrainingChecklistDialog(QQuickItem* root, QObject* parent);

    void Show(AbstractScreen& parentScreen);
    void OnNavigateToPageClick(const TrainingChecklistItem& item);

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> TrainingCell;
    std::shared_ptr<const ::xb::TrainingChecklist> TrainingChecklist;

private:
    QPointer<AbstractScreen> parent;
};

} // namespace xb
