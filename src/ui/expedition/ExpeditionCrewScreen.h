#pragma once
// The expedition crew: the leader and the hired archaeologists, each with a
// menu to replace or edit them, and the way to hire another.

#include "stadium/ExpeditionArcheologist.h"
#include "ui/stadium/StadiumBaseScreen.h"

#include <QPointer>
#include <optional>

class QQmlComponent;

namespace xb {

class GameBottomSheet;
class GenericStringPickerPopup;

class ExpeditionCrewScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static inline const std::string HIRE_ROUTE = "Stadium/Expeditions/ExpeditionAvailableCrewScreen";
    static constexpr int OPTION_REPLACE = 0;
    static constexpr int OPTION_EDIT = 1;

    explicit ExpeditionCrewScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_EXPEDITION_CREW"; }

    void UpdateUi();
    void AddSectionCell(const std::string& title);
    void AddArcheologistCell(const ExpeditionArcheologist& archeologist);
    void ShowArcheologistMenu(const ExpeditionArcheologist& archeologist);
    void OnHireResearcherClick();
    void OnEditClick();
    void OnValidateEditClick();

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> CellTemplate;
    QPointer<QQmlComponent> HeaderTemplate;
    QPointer<QQmlComponent> HireTemplate;
    GenericStringPickerPopup* ArcheologistOptionsPicker = nullptr;
    GameBottomSheet* EditDialog = nullptr;
    QPointer<QQuickItem> EditDialogTitle;
    QPointer<QQuickItem> FirstNameField;
    QPointer<QQuickItem> NameField;
    QPointer<QQuickItem> BioField;

    std::optional<ExpeditionArcheologist> selectedArcheologist;

private:
    // Refused with the ballpark's toast while a game is under way.
    bool RefuseDuringGame();
    int cellCount = 0;
};

} // namespace xb
