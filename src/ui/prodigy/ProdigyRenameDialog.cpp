/*
 * Fills the inputs from the character when shown, then on validation cleans, checks and stores
 * them in one go. Show must come first, since it sets the character and decides whether the
 * girlfriend's name takes part. A successful validation saves, hides the popup and emits renamed;
 * a refused one leaves it open with the typed text.
 */
#include "ui/prodigy/ProdigyRenameDialog.h"

#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyEngine.h"
#include "ui/framework/ItemProperties.h"
#include "ui/player/PlayerRenameDialog.h"

#include <algorithm>

namespace xb {
namespace {

// A missing input reads as an empty string, which then fails the length check instead of crashing.
QString Typed(const QQuickItem* input) {
    return input ? input->property("text").toString() : QString();
}

} // namespace

ProdigyRenameDialog::ProdigyRenameDialog(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    BindWidget(NameInput, "NameInput");
    BindWidget(LastNameInput, "LastNameInput");
    BindWidget(BestFriendNameInput, "BestFriendNameInput");
    BindWidget(GirlfriendNameInput, "GirlfriendNameInput");
    ConnectClick("RenameValidateButton", [this] { OnValidateClick(); });
    ConnectClick("RenameCancelButton", [this] { Hide(); });
}

// Both bounds are inclusive. QString counts UTF-16 units, so an emoji outside the basic plane
// counts as two.
bool ProdigyRenameDialog::IsValidName(const QString& name) {
    return name.size() >= PlayerRenameDialog::MIN_NAME_LENGTH &&
           name.size() <= PlayerRenameDialog::MAX_NAME_LENGTH;
}

void ProdigyRenameDialog::Show(ProdigyCharacter& shownCharacter) {
    character = &shownCharacter;
    if (NameInput) NameInput->setProperty("text", QString::fromStdString(character->FirstName));
    if (LastNameInput) LastNameInput->setProperty("text", QString::fromStdString(character->Name));
    if (BestFriendNameInput)
        BestFriendNameInput->setProperty("text", QString::fromStdString(character->EntourageBestFriend));
    // Needs both a love level of at least 1 and a stored name. The result is kept so that
    // validation follows the same rule as the field on display.
    hasGirlfriend = character->LoveLevel >= 1 && !character->EntourageGirlfriend.empty();
    SetVisible(GirlfriendNameInput, hasGirlfriend);
    // The hidden field is emptied too, so no name from an earlier showing stays in it.
    if (GirlfriendNameInput)
        GirlfriendNameInput->setProperty(
            "text", QString::fromStdString(hasGirlfriend ? character->EntourageGirlfriend : std::string()));
    GamePopup::Show();
}

bool ProdigyRenameDialog::OnValidateClick() {
    if (!character) return false;
    // Cleaning precedes the length check: a typed A followed by a quote becomes A, one character,
    // and is refused.
    const QString firstName = PlayerRenameDialog::WithoutForbiddenCharacters(Typed(NameInput));
    const QString lastName = PlayerRenameDialog::WithoutForbiddenCharacters(Typed(LastNameInput));
    const QString bestFriend = PlayerRenameDialog::WithoutForbiddenCharacters(Typed(BestFriendNameInput));
    const QString girlfriend = PlayerRenameDialog::WithoutForbiddenCharacters(Typed(GirlfriendNameInput));
    // A hidden girlfriend field is empty and would fail the check, so it counts only when
    // hasGirlfriend is set.
    const bool valid = IsValidName(firstName) && IsValidName(lastName) && IsValidName(bestFriend) &&
                       (!hasGirlfriend || IsValidName(girlfriend));
    if (!valid) {
        ToastWithTranslation("player_rename_invalid");
        return false;
    }
    // Nothing is written before all names have passed, so a refusal can't leave a half-renamed
    // character.
    character->FirstName = firstName.toStdString();
    character->Name = lastName.toStdString();
    character->EntourageBestFriend = bestFriend.toStdString();
    if (hasGirlfriend) character->EntourageGirlfriend = girlfriend.toStdString();
    ProdigyEngine::GetInstance().SaveProdigy();
    Hide();
    // Emitted last, so directly connected listeners find the names stored and the save already
    // requested.
    emit renamed();
    return true;
}

} // namespace xb
