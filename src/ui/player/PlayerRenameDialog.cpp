/*
 * Lets the user edit a player's name, jersey number, nickname and avatar address, and writes the
 * result straight into the shared player object. ShowPlayer keeps the player and loads the fields;
 * OnValidateClick cleans and checks the input, stores it, applies the avatar and the special
 * names, hides the sheet and calls OnRenamed. OnEditAvatar must be set before ShowPlayer, which
 * shows the avatar button only if there is a callback.
 */
#include "ui/player/PlayerRenameDialog.h"

#include "model/RegexUtilities.h"
#include "model/SportsPlayer.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "state/DataContainer.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {
namespace {

QString TextOf(const QQuickItem* item) {
    return item ? item->property("text").toString() : QString();
}

} // namespace

PlayerRenameDialog::PlayerRenameDialog(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(DialogTitle, "DialogTitle", WidgetKind::Text);
    BindWidget(NameInput, "NameInput");
    BindWidget(JerseyInput, "JerseyInput");
    BindWidget(NicknameInput, "NicknameInput");
    BindWidget(AvatarUrlField, "AvatarUrlField");
    BindWidget(NicknameErrorHint, "NicknameErrorHint", WidgetKind::Text);
    BindWidget(ValidateButton, "ValidateButton");
    BindWidget(EditAvatarButton, "EditAvatarButton");
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
    ConnectClick("EditAvatarButton", [this] { OnEditAvatarClick(); });
}

void PlayerRenameDialog::ShowPlayer(std::shared_ptr<SportsPlayer> player, bool fromCoachTeam) {
    selectedPlayer = std::move(player);
    if (!selectedPlayer) return;
    const QString name = QString::fromStdString(selectedPlayer->Name);
    SetText(DialogTitle, name);
    SetText(NameInput, name);
    SetText(JerseyInput, QString::number(selectedPlayer->JerseyNumber));
    SetText(NicknameInput, QString::fromStdString(selectedPlayer->Nickname));
    SetText(AvatarUrlField,
            QString::fromStdString(DataContainer::Instance().GetPlayerAvatar(selectedPlayer->Id).value_or("")));
    // On the coach's team a nickname can be edited if the player already has one or is at all-star
    // level; otherwise the hint is shown instead of the field.
    const bool mayGetNickname = !selectedPlayer->Nickname.empty() || selectedPlayer->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    SetVisible(JerseyInput, fromCoachTeam);
    SetVisible(NicknameInput, fromCoachTeam && mayGetNickname);
    SetVisible(NicknameErrorHint, fromCoachTeam && !mayGetNickname);
    SetVisible(EditAvatarButton, static_cast<bool>(OnEditAvatar));
    Show();
}

QString PlayerRenameDialog::WithoutForbiddenCharacters(QString typed) {
    typed.remove(QLatin1Char('"')).remove(QLatin1Char('\\')).remove(QLatin1Char('/'));
    return typed;
}

// Forbidden characters go first and blanks second, so a blank freed by a removed quote is trimmed
// too.
QString PlayerRenameDialog::Cleaned(const QQuickItem* input) {
    // Blanks around a name are no part of it.
    return WithoutForbiddenCharacters(TextOf(input)).trimmed();
}

void PlayerRenameDialog::OnValidateClick() {
    if (!selectedPlayer) return;
    const QString name = Cleaned(NameInput);
    // With the field hidden the stored nickname is carried over, so a rename does not wipe it.
    const QString nickname = NicknameInput && NicknameInput->isVisible() ? Cleaned(NicknameInput)
                                                                          : QString::fromStdString(selectedPlayer->Nickname);
    // All lengths are checked before the first write, so a refusal leaves the player unchanged and
    // the sheet open.
    if (name.size() < MIN_NAME_LENGTH || name.size() > MAX_NAME_LENGTH || nickname.size() > MAX_NICKNAME_LENGTH) {
        ToastWithTranslation("player_rename_invalid");
        return;
    }
    SportsPlayer& player = *selectedPlayer;
    player.Name = name.toStdString();
    // isVisible is also false under a hidden parent, so the fields must be read before Hide. A
    // jersey entry that does not fit is dropped without stopping the rename: 7 and 07 both give 7,
    // while 123 or -1 keeps the old number.
    if (JerseyInput && JerseyInput->isVisible()) {
        const QString jersey = TextOf(JerseyInput).trimmed();
        bool isNumber = false;
        const int number = jersey.toInt(&isNumber);
        if ((jersey.size() == 1 || jersey.size() == 2) && isNumber && number >= 0) player.JerseyNumber = number;
    }
    player.Nickname = nickname.toStdString();
    ApplyAvatar(TextOf(AvatarUrlField).trimmed().toStdString());
    ApplyStoryNames();
    Hide(true);
    if (OnRenamed) OnRenamed();
}

void PlayerRenameDialog::ApplyAvatar(const std::string& address) {
    auto& hub = DataContainer::Instance();
    const std::string& id = selectedPlayer->Id;
    if (address.empty()) {
        hub.RemoveAvatar(id);
    } else if (address.find(AVATAR_EDITOR_PICTURE) != std::string::npos) {
        // A picture of the avatar editor stays as the editor stored it.
    } else if (RegexUtilities::ValidateImageUrl(address)) {
        // An unchanged address is not stored again, and the cached picture is cleared only when a
        // new address replaces it.
        if (hub.GetPlayerAvatar(id) != address) {
            hub.AddNewAvatar(id, address, true);
            TeamUiUtils::ClearAvatarCache(id);
        }
    } else {
        // Only a picture address is stored; the rest of the rename goes on.
        ToastWithTranslation("player_avatar_error");
    }
}

// Runs after the typed nickname is stored, because a name containing MORVATH_NAME gets
// ANTAGONIST_NICKNAME only if the nickname is still empty.
void PlayerRenameDialog::ApplyStoryNames() {
    SportsPlayer& player = *selectedPlayer;
    if (player.Name == "Ilsar") ToastWithTranslation("neverending_ilsar_rename");
    if (player.Name == "Velkorn") ToastWithTranslation("neverending_velkorn_rename");
    if (player.Name.find(BaseballNeverendingEngine::MORVATH_NAME) != std::string::npos) {
        ToastWithTranslation("neverending_morvath_rename");
        if (player.Nickname.empty()) player.Nickname = ANTAGONIST_NICKNAME;
    }
}

void PlayerRenameDialog::OnEditAvatarClick() {
    if (selectedPlayer && OnEditAvatar) OnEditAvatar(*selectedPlayer);
}

} // namespace xb
