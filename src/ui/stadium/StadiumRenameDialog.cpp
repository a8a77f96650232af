/*
 * Edits the two names of one stadium and writes them back on validation. SetStadium must come
 * before the sheet is shown, as it picks the stadium and fills the inputs; validation cleans and
 * checks both texts, then changes, saves, hides and signals in that order.
 */
#include "ui/stadium/StadiumRenameDialog.h"

#include "stadium/Stadium.h"
#include "stadium/StadiumTypedName.h"
#include "ui/stadium/StadiumBaseScreen.h"

namespace xb {
namespace {

std::string TextOf(QQuickItem* input) {
    return input ? input->property("text").toString().toStdString() : std::string();
}

void SetTextOf(QQuickItem* item, const std::string& text) {
    if (item) item->setProperty("text", QString::fromStdString(text));
}

} // namespace

StadiumRenameDialog::StadiumRenameDialog(QQuickItem* root, StadiumBaseScreen* screen)
    : GameBottomSheet(root, root), screen(screen) {
    BindWidget(DialogTitle, "DialogTitle", WidgetKind::Text);
    BindWidget(NameInput, "NameInput");
    BindWidget(DirectorNameInput, "DirectorNameInput");
    BindWidget(ValidateButton, "ValidateButton");
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
}

void StadiumRenameDialog::SetStadium(std::shared_ptr<Stadium> stadiumToRename) {
    // A null stadium turns validation into a no-op.
    stadium = std::move(stadiumToRename);
    if (!stadium) return;
    SetTextOf(DialogTitle, stadium->Name);
    SetTextOf(NameInput, stadium->Name);
    SetTextOf(DirectorNameInput, stadium->DirectorName);
}

void StadiumRenameDialog::OnValidateClick() {
    if (!stadium) return;
    const std::string name = StadiumTypedName::Clean(TextOf(NameInput));
    const std::string director = StadiumTypedName::Clean(TextOf(DirectorNameInput));
    // One invalid name refuses both, with the stadium untouched and the sheet still open.
    if (!StadiumTypedName::IsValid(name) || !StadiumTypedName::IsValid(director)) {
        ToastWithTranslation("stadium_rename_invalid");
        return;
    }
    // Unchanged names skip the save, but the achievement, the hiding and the signal still follow.
    if (name != stadium->Name || director != stadium->DirectorName) {
        stadium->Name = name;
        stadium->DirectorName = director;
        if (screen) screen->SaveListStadiums();
    }
    if (screen) screen->UnlockAchievement(ACHIEVEMENT_RENAMED, true);
    Hide(true);
    emit Renamed();
}

} // namespace xb
