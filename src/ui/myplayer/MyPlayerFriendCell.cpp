/*
 * Binds the widgets of one friend row once and fills them from a friend each time SetFriend is
 * called.
 */
#include "ui/myplayer/MyPlayerFriendCell.h"

#include "careers/MyPlayerFriend.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ItemProperties.h"

namespace xb {

MyPlayerFriendCell::MyPlayerFriendCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(FriendName, "FriendName", WidgetKind::Text);
    BindWidget(FriendSubtitle, "FriendSubtitle", WidgetKind::Text);
    BindWidget(FriendInitial, "FriendInitial", WidgetKind::Text);
    BindWidget(CellButton, "CellButton");
    // FriendAvatar stays null if the row has no such item, which SetFriend allows for.
    if (auto* avatar = qobject_cast<QQuickItem*>(FindObject("FriendAvatar")))
        FriendAvatar = new AvatarView(avatar, avatar);
}

void MyPlayerFriendCell::SetFriend(const MyPlayerFriend& myPlayerFriend) {
    const QString name = QString::fromStdString(myPlayerFriend.Name);
    SetText(FriendName, name);
    SetText(FriendSubtitle, myPlayerFriend.Subtitle);
    // Trimmed first, so that " anna" gives "A" and not a blank; an empty name gives an empty
    // initial.
    SetText(FriendInitial, name.trimmed().left(1).toUpper());
    if (FriendAvatar) FriendAvatar->SetMyPlayerFriend(myPlayerFriend);
}

} // namespace xb
