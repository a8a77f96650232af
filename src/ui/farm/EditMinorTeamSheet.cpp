/*
 * Edits the name, city, colour and logo of the team in MinorTeam. Show fills the fields from the
 * team; colour and logo picks are then held in selectedCustomColor and selectedLogo and shown in
 * the preview, while the team itself stays unchanged. OnValidateClick gathers everything into one
 * edit, and only when FarmTeamRules accepts it is the team saved, the sheet hidden and OnSaved
 * called. MinorTeam has to be set before Show, which otherwise does nothing.
 */
#include "ui/farm/EditMinorTeamSheet.h"

#include "model/CustomColor.h"
#include "model/MinorTeam.h"
#include "model/TeamData.h"
#include "sports/baseball/FarmTeamRules.h"
#include "state/DataContainer.h"
#include "ui/farm/FarmUi.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/TeamLogoPicker.h"

#include <QStringList>

namespace xb {

EditMinorTeamSheet::EditMinorTeamSheet(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(TeamNameInput, "TeamNameInput", WidgetKind::Text);
    BindWidget(TeamCityInput, "TeamCityInput", WidgetKind::Text);
    BindWidget(CustomColorLabel, "CustomColorLabel");
    BindWidget(CustomColorSpinner, "CustomColorSpinner");
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    if (auto* picker = qobject_cast<QQuickItem*>(FindObject("TeamLogoPicker")))
        TeamLogoPicker = new ::xb::TeamLogoPicker(picker, picker);
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
    ConnectClick("SelectLogoButton", [this] { OnSelectLogoClick(); });
    if (CustomColorSpinner)
        connect(CustomColorSpinner, SIGNAL(activated(int)), this, SLOT(OnColorSelected()));
}

void EditMinorTeamSheet::Show() {
    // The check is an optional callback: when it is not set, the sheet opens without asking about
    // a game.
    if (HasGameInProgress && HasGameInProgress()) {
        ToastWithTranslation("coaching_team_name_edit_error");
        return;
    }
    if (!MinorTeam) return;
    GameBottomSheet::Show();
    SetText(TeamNameInput, MinorTeam->Name);
    SetText(TeamCityInput, MinorTeam->City);
    InitColorsSpinner();
    ShowLogo();
}

void EditMinorTeamSheet::ShowLogo() {
    if (!TeamLogo || !MinorTeam) return;
    // A pick not yet saved stays until the screen is left, so it is the one shown.
    TeamLogo->setProperty("logo", QString::fromStdString(selectedLogo.value_or(MinorTeam->Logo)));
    TeamLogo->setProperty("teamColor",
                          QString::fromStdString(selectedCustomColor ? selectedCustomColor->code : MinorTeam->Color));
}

void EditMinorTeamSheet::OnSelectLogoClick() {
    if (TeamLogoPicker) TeamLogoPicker->Show(this, false, 0);
}

// Called with the logo chosen in the picker, to which this sheet was passed as the listener. The
// pick only changes the preview until it is validated.
void EditMinorTeamSheet::onLogoClick(const std::string& logo) {
    selectedLogo = logo;
    ShowLogo();
}

void EditMinorTeamSheet::InitColorsSpinner() {
    listColors = DataContainer::Instance().GetTeamData()->GetSortedListColors(
        DataContainer::Instance().GetListCustomColors());
    QStringList names;
    // Stays -1 when the team's colour is not in the list, which leaves the spinner with nothing
    // selected. The names are added in the order of listColors, so OnColorSelected can use the
    // spinner's index on that list directly.
    int selected = -1;
    for (std::size_t i = 0; i < listColors.size(); ++i) {
        names << QString::fromStdString(listColors[i].name);
        if (MinorTeam && listColors[i].code == MinorTeam->Color) selected = static_cast<int>(i);
    }
    if (!CustomColorSpinner) return;
    CustomColorSpinner->setProperty("model", names);
    CustomColorSpinner->setProperty("currentIndex", selected);
    if (CustomColorLabel && MinorTeam) CustomColorLabel->setProperty("color", ColorUtils::ParseColor(MinorTeam->Color));
}

void EditMinorTeamSheet::OnColorSelected() {
    if (!CustomColorSpinner) return;
    const int index = CustomColorSpinner->property("currentIndex").toInt();
    // Covers both an empty selection (-1) and an index past the end; in either case the earlier
    // pick is kept.
    if (index < 0 || static_cast<std::size_t>(index) >= listColors.size()) return;
    selectedCustomColor = listColors[static_cast<std::size_t>(index)];
    if (CustomColorLabel) CustomColorLabel->setProperty("color", ColorUtils::ParseColor(selectedCustomColor->code));
    ShowLogo();
}

void EditMinorTeamSheet::OnValidateClick() {
    if (!MinorTeam) return;
    FarmTeamRules::Edit edit;
    edit.name = TeamNameInput ? TeamNameInput->property("text").toString().toStdString() : std::string();
    edit.city = TeamCityInput ? TeamCityInput->property("text").toString().toStdString() : std::string();
    // Colour and logo go into the edit only if picked, so a change of name alone carries neither
    // of them.
    if (selectedCustomColor) edit.color = selectedCustomColor->code;
    edit.logo = selectedLogo;
    // A refused edit shows the toast and leaves the sheet open with the typed text, and nothing is
    // saved.
    if (!FarmTeamRules::Apply(*MinorTeam, edit)) {
        ToastWithTranslation("create_team_error_name");
        return;
    }
    DataContainer::Instance().SaveMinorTeam();
    Hide(true);
    // Called last, so the listener finds the team already changed and saved.
    if (OnSaved) OnSaved();
}

} // namespace xb
