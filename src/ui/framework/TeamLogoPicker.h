#pragma once
// A full-screen panel of the catalogue's logos to choose a team's logo from.
// Locked logos cost training points: tapping one offers to unlock it, and the
// logo is handed to the listener only once the unlock went through.

#include "model/TeamData.h"
#include "ui/framework/VelkornComponent.h"

#include <optional>
#include <string>
#include <vector>

class QQmlComponent;

namespace xb {

class GamePopup;
class ITeamLogoPickerListener;

class TeamLogoPicker : public VelkornComponent {
    Q_OBJECT

public:
    // `root` is the panel: the list "Content", the cell template in its
    // `cellTemplate` property, the "UnlockPopup" with "UnlockHint" and
    // "UnlockButton".
    explicit TeamLogoPicker(QQuickItem* root, QObject* parent = nullptr);

    // The cells are made at the first Show and kept, so the locked-logo filter
    // of the first Show stays.
    void Show(ITeamLogoPickerListener* listener, bool shouldShowLocked, int currentTrainingPoints);
    void Hide();
    void OnUnlockClick();

    // The logos offered: the catalogue's team names' (locked ones only when
    // asked), then the cities', each once, first occurrence kept.
    static std::vector<std::string> ListLogos(const TeamData& catalogue, bool shouldShowLocked);
    // The first catalogue name using the logo; null for a city's own logo.
    static const TeamName* TeamNameOfLogo(const TeamData& catalogue, const std::string& logo);

    QPointer<QQuickItem> FadeGroup;
    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> CellTemplate;
    QPointer<GamePopup> UnlockPopup;
    QPointer<QQuickItem> UnlockHint;
    QPointer<QQuickItem> UnlockButton;
    ITeamLogoPickerListener* listener = nullptr;
    std::optional<TeamName> selectedLogo;
    int currentTrainingPoints = 0;

private:
    void OnCellClick(const std::string& logo);
    void ShowUnlockPopup(const TeamName& teamName);
    bool IsLocked(const TeamName* teamName) const;

    std::shared_ptr<const TeamData> catalogue_;

    // One unlock at a time: a second tap while it saves does nothing.
    bool unlocking_ = false;
};

} // namespace xb
