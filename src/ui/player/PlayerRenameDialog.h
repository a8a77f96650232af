#pragma once
// The player card's rename sheet: the name and picture address of any
// player, and the jersey number and nickname of one of the user's own.
// Lengths are counted in UTF-16 units, as the text fields count them.

#include "ui/framework/GameBottomSheet.h"

#include <QString>
#include <functional>
#include <memory>

namespace xb {

class SportsPlayer;

class PlayerRenameDialog : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr int MIN_NAME_LENGTH = 2;
    static constexpr int MAX_NAME_LENGTH = 16;
    static constexpr int MAX_NICKNAME_LENGTH = 24;
    static constexpr const char* AVATAR_EDITOR_PICTURE = "Avatars/avatar_";
    static constexpr const char* ANTAGONIST_NICKNAME = "The Dark Lord";

    explicit PlayerRenameDialog(QQuickItem* root, QObject* parent = nullptr);

    void ShowPlayer(std::shared_ptr<SportsPlayer> player, bool fromCoachTeam);
    void OnValidateClick();
    void OnEditAvatarClick();

    // The card saves the season and reports the rename; runs after the sheet hid.
    std::function<void()> OnRenamed;
    // The card opens the avatar editor.
    std::function<void(const SportsPlayer&)> OnEditAvatar;

    QPointer<QQuickItem> DialogTitle;
    QPointer<QQuickItem> NameInput;
    QPointer<QQuickItem> JerseyInput;
    QPointer<QQuickItem> NicknameInput;
    QPointer<QQuickItem> AvatarUrlField;
    QPointer<QQuickItem> NicknameErrorHint;
    QPointer<QQuickItem> ValidateButton;
    QPointer<QQuickItem> EditAvatarButton;

    std::shared_ptr<SportsPlayer> selectedPlayer;

    // The typed name without the quotes, backslashes and slashes a name may not hold.
    static QString WithoutForbiddenCharacters(QString typed);

private:
    static QString Cleaned(const QQuickItem* input);
    void ApplyAvatar(const std::string& address);
    void ApplyStoryNames();
};

} // namespace xb
