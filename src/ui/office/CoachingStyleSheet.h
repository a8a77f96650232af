#pragma once
// The head coach's way of running the club: coaching style, steal strategy
// and pitching strategy, each chosen from a list. Saves the season unless the
// layout's "shouldSave" says otherwise.

#include "ui/framework/GameBottomSheet.h"

#include <memory>
#include <string>

namespace xb {

class BaseballTeam;

class CoachingStyleSheet : public GameBottomSheet {
    Q_OBJECT

public:
    explicit CoachingStyleSheet(QQuickItem* root, QObject* parent = nullptr);

    void Show() override;
    void UpdateUi();
    void SetSpinnerData(QQuickItem* spinner, const std::string& arrayResKey);
    void OnValidateClick();

    QPointer<QQuickItem> CoachingStyleLabel;
    QPointer<QQuickItem> StealStrategyLabel;
    QPointer<QQuickItem> PitchingStrategyLabel;
    QPointer<QQuickItem> CoachingStyleSpinner;
    QPointer<QQuickItem> StealStrategySpinner;
    QPointer<QQuickItem> PitchingStrategySpinner;
    bool ShouldSave = true;
    std::shared_ptr<BaseballTeam> CoachTeam;

signals:
    // The choices are written; the owning screen redraws what shows them.
    void Validated();
};

} // namespace xb
