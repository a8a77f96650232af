#pragma once
// The sheet that renames a ballpark and its director: any stadium it is
// given, the user's from the hub or another club's from the rankings.

#include "ui/framework/GameBottomSheet.h"

#include <memory>

namespace xb {

class Stadium;
class StadiumBaseScreen;

class StadiumRenameDialog : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr int ACHIEVEMENT_RENAMED = 28;

    StadiumRenameDialog(QQuickItem* root, StadiumBaseScreen* screen);

    void SetStadium(std::shared_ptr<Stadium> stadiumToRename);
    void OnValidateClick();

    std::shared_ptr<Stadium> stadium;
    QPointer<QQuickItem> DialogTitle;
    QPointer<QQuickItem> NameInput;
    QPointer<QQuickItem> DirectorNameInput;
    QPointer<QQuickItem> ValidateButton;

signals:
    // After a validation, so the screen redraws the names it shows.
    void Renamed();

private:
    StadiumBaseScreen* screen;
};

} // namespace xb
