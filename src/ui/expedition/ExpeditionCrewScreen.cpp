/*
 * Fills one list with section headers, a cell per crew member and, while the crew has room, a hire
 * cell. UpdateUi empties and rebuilds that list from ExpeditionEngine on each navigation to the
 * screen and after each saved edit. A tap on a member opens a menu that leads either to the hire
 * route or to the edit sheet. The sheet works on selectedArcheologist, which the menu sets before
 * OnEditClick fills the fields and OnValidateEditClick sends them to the engine. RefuseDuringGame
 * guards the menu's actions and hiring.
 */
#include "ui/expedition/ExpeditionCrewScreen.h"

#include "model/Logger.h"
#include "stadium/ExpeditionEngine.h"
#include "ui/expedition/ExpeditionUi.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/NavigationArgs.h"

#include <QQmlComponent>

namespace xb {
namespace {

// The cell templates are stored as properties of the list item itself. A missing list or property
// gives null, so callers can pass on the result of a failed binding.
QQmlComponent* TemplateOf(QQuickItem* list, const char* property) {
    return list ? list->property(property).value<QQmlComponent*>() : nullptr;
}

// A field that was not bound reads as an empty string, so the engine gets that text instead of the
// code reading through a null pointer.
std::string TextOf(QQuickItem* field) {
    return field ? field->property("text").toString().toStdString() : std::string();
}

} // namespace

ExpeditionCrewScreen::ExpeditionCrewScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(Content, "Content");
    CellTemplate = TemplateOf(Content, "cellTemplate");
    HeaderTemplate = TemplateOf(Content, "headerTemplate");
    HireTemplate = TemplateOf(Content, "hireTemplate");
    if (QQuickItem* picker = qobject_cast<QQuickItem*>(FindObject("ArcheologistOptionsPicker")))
        ArcheologistOptionsPicker = new GenericStringPickerPopup(picker, picker);
    // The item is passed twice, as the sheet's root and as its parent, so the plain pointer kept
    // here is not deleted by this class. It stays null when the layout has no such item.
    if (QQuickItem* sheet = qobject_cast<QQuickItem*>(FindObject("EditDialog"))) EditDialog = new GameBottomSheet(sheet, sheet);
    BindWidget(EditDialogTitle, "EditDialogTitle", WidgetKind::Text);
    BindWidget(FirstNameField, "FirstNameField");
    BindWidget(NameField, "NameField");
    BindWidget(BioField, "BioField");
    ConnectClick("EditValidateButton", [this] { OnValidateEditClick(); });
}

void ExpeditionCrewScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

void ExpeditionCrewScreen::UpdateUi() {
    ContainerExtensions::DestroyAllChildren(Content);
    // Cell names restart at ArcheologistCell_0 with each rebuild, so a member's name follows the
    // current order and not earlier fills of the list.
    cellCount = 0;
    if (!ExpeditionEngine::GetInstance().ExpeditionsData) {
        Logger::LogWarning("No expedition catalogue: the crew screen stays empty");
        return;
    }
    AddSectionCell(GetString("expeditions_crew_main"));
    const auto crew = ExpeditionEngine::GetInstance().GetListCrewArcheologists();
    // The first crew member stands alone under the main header, and the second header follows
    // right after that cell. With three members the list reads: main header, cell 0, secondaries
    // header, cell 1, cell 2. An empty crew gets the main header only.
    for (std::size_t i = 0; i < crew.size(); ++i) {
        AddArcheologistCell(crew[i]);
        if (i == 0) AddSectionCell(GetString("expeditions_crew_secondaries"));
    }
    if (!ExpeditionEngine::GetInstance().GetExpeditionCrew().IsListArcheologistsFull()) {
        QQuickItem* hire = InstantiateTemplate(HireTemplate, Content, true);
        if (hire) {
            hire->setObjectName(QStringLiteral("HireButton"));
            ClickRelay::Connect(hire, [this] { OnHireResearcherClick(); }, hire);
        }
    }
}

void ExpeditionCrewScreen::AddSectionCell(const std::string& title) {
    if (QQuickItem* header = InstantiateTemplate(HeaderTemplate, Content, true)) SetText(header, title);
}

void ExpeditionCrewScreen::AddArcheologistCell(const ExpeditionArcheologist& archeologist) {
    QQuickItem* cell = InstantiateTemplate(CellTemplate, Content, true);
    if (!cell) return;
    cell->setObjectName(QStringLiteral("ArcheologistCell_%1").arg(cellCount++));
    ExpeditionUi::SetArcheologist(cell, archeologist, *ExpeditionEngine::GetInstance().ExpeditionsData, false,
                                  *this);
    // The handler keeps its own copy of the member, so it does not depend on the local crew list
    // that UpdateUi drops on return. An edit shows up in the menu because UpdateUi then builds new
    // cells with new copies.
    ClickRelay::Connect(cell, [this, archeologist] { ShowArcheologistMenu(archeologist); }, cell);
}

bool ExpeditionCrewScreen::RefuseDuringGame() {
    if (!HasGameInProgress()) return false;
    ToastRefusal("stadium_error_game_progress");
    return true;
}

void ExpeditionCrewScreen::ShowArcheologistMenu(const ExpeditionArcheologist& archeologist) {
    if (!ArcheologistOptionsPicker) return;
    FxManager::Play(FxManager::MENU_CLICK);
    const auto options = GetStringArray(archeologist.IsHeroArcheologist
                                            ? "stadium_expeditions_archeologist_options_hero"
                                            : "stadium_expeditions_archeologist_options");
    QPointer<ExpeditionCrewScreen> self(this);
    // The answer arrives later, when the screen may be gone, hence the guarded pointer. A negative
    // index means nothing was picked. The game check runs on the answer, so the menu itself still
    // opens during a game. The index is compared with OPTION_REPLACE (0) and OPTION_EDIT (1),
    // which ties the order of the string arrays to those constants.
    ArcheologistOptionsPicker->Show(archeologist.Name, options, -1).then(this, [self, archeologist](int chosen) {
        if (!self || chosen < 0) return;
        if (self->RefuseDuringGame()) return;
        if (chosen == OPTION_REPLACE) {
            self->NavigateToScreen(HIRE_ROUTE, std::make_shared<NpcNavigationArgs>(archeologist.Id));
        } else if (chosen == OPTION_EDIT) {
            self->selectedArcheologist = archeologist;
            self->OnEditClick();
        }
    });
}

void ExpeditionCrewScreen::OnHireResearcherClick() {
    if (RefuseDuringGame()) return;
    FxManager::Play(FxManager::MENU_CLICK);
    NavigateToScreen(HIRE_ROUTE);
}

// Needs selectedArcheologist to be set first. The fields are refilled from it on each opening, so
// text typed earlier and not saved is dropped.
void ExpeditionCrewScreen::OnEditClick() {
    if (!selectedArcheologist || !EditDialog) return;
    SetText(EditDialogTitle, selectedArcheologist->Name);
    SetText(FirstNameField, selectedArcheologist->FirstName);
    SetText(NameField, selectedArcheologist->Name);
    SetText(BioField, selectedArcheologist->Bio);
    EditDialog->Show();
}

void ExpeditionCrewScreen::OnValidateEditClick() {
    if (!selectedArcheologist) return;
    bool saved = false;
    // An exception counts as a refusal: saved stays false, the toast appears and the sheet stays
    // open with the typed text for another try.
    try {
        saved = ExpeditionEngine::GetInstance().EditArcheologist(
            selectedArcheologist->Id, TextOf(FirstNameField), TextOf(NameField), TextOf(BioField));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    if (!saved) {
        ToastWithTranslation("player_rename_invalid");
        return;
    }
    if (EditDialog) EditDialog->Hide(true);
    UpdateUi();
}

} // namespace xb
