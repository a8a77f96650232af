#pragma once
// The names of the club's three bosses: the head coach, the farm team's
// coach and the ballpark director. Each name needs two characters once
// trimmed; a changed one is saved in its own store.

#include "ui/framework/GameBottomSheet.h"

#include <memory>

namespace xb {

class BaseballTeam;
class MinorTeam;
class Stadium;

class EditCoachesSheet : public GameBottomSheet {
    Q_OBJECT

public:
    explicit EditCoachesSheet(QQuickItem* root, QObject* parent = nullptr);

    void Show() override;
    void OnValidateClick();

    QPointer<QQuickItem> CoachNameInput;
    QPointer<QQuickItem> MinorTeamCoachNameInput;
    QPointer<QQuickItem> StadiumDirectorNameInput;
    QPointer<QQuickItem> StadiumDirectorNamePlaceholder;

signals:
    // The names are stored; the owning screen redraws what shows them.
    void Validated();

private:
    std::shared_ptr<BaseballTeam> coachTeam;
    std::shared_ptr<MinorTeam> minorTeam;
    std::shared_ptr<Stadium> stadium;
};

} // namespace xb
