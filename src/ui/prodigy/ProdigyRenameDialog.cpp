#include "ui/prodigy/ProdigyRenameDialog.h"

#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyEngine.h"
#include "ui/framework/ItemProperties.h"

#include <algorithm>

namespace xb {
namespace {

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

QString ProdigyRenameDialog::CleanName(const QString& typed) {
    QString name = typed;
    name.remove(QLatin1Char('"')).remove(QLatin1Char('\\')).remove(QLatin1Char('/'));
    return name;
}

bool ProdigyRenameDialog::IsValidName(const QString& name) {
    return name.size() >= MIN_NAME_LENGTH && name.size() <= MAX_NAME_LENGTH;
}

void ProdigyRenameDialog::Show(ProdigyCharacter& shownCharacter) {
    character = &shownCharacter;
    if (NameInput) NameInput->setProperty("text", QString::fromStdString(character->FirstName));
    if (LastNameInput) LastNameInput->setProperty("text", QString::fromStdString(character->Name));
    if (BestFriendNameInput)
        BestFriendNameInput->setProperty("text", QString::fromStdString(character->EntourageBestFriend));
    hasGirlfriend = character->LoveLevel >= 1 && !character->EntourageGirlfriend.empty();
    SetVisible(GirlfriendNameInput, hasGirlfriend);
    if (GirlfriendNameInput)
        GirlfriendNameInput->setProperty(
            "text", QString::fromStdString(hasGirlfriend ? character->EntourageGirlfriend : std::string()));
    GamePopup::Show();
}

bool ProdigyRenameDialog::OnValidateClick() {
    if (!character) return false;
    const QString firstName = CleanName(Typed(NameInput));
    const QString lastName = CleanName(Typed(LastNameInput));
    const QString bestFriend = CleanName(Typed(BestFriendNameInput));
    const QString girlfriend = CleanName(Typed(GirlfriendNameInput));
    const bool valid = IsValidName(firstName) && IsValidName(lastName) && IsValidName(bestFriend) &&
                       (!hasGirlfriend || IsValidName(girlfriend));
    if (!valid) {
        ToastWithTranslation("player_rename_invalid");
        return false;
    }
    character->FirstName = firstName.toStdString();
    character->Name = lastName.toStdString();
    character->EntourageBestFriend = bestFriend.toStdString();
    if (hasGirlfriend) character->EntourageGirlfriend = girlfriend.toStdString();
    ProdigyEngine::GetInstance().SaveProdigy();
    Hide();
    emit renamed();
    return true;
}

} // namespace xb
