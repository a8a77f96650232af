#pragma once
// One row of the franchise player's friends: the portrait, or the first
// letter of the name where there is none, the name and the subtitle.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class AvatarView;
struct MyPlayerFriend;

class MyPlayerFriendCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit MyPlayerFriendCell(QQuickItem* root, QObject* parent = nullptr);

    void SetFriend(const MyPlayerFriend& myPlayerFriend);

    QPointer<QQuickItem> FriendName;
    QPointer<QQuickItem> FriendSubtitle;
    QPointer<QQuickItem> FriendInitial;
    QPointer<QQuickItem> CellButton;
    AvatarView* FriendAvatar = nullptr;
};

} // namespace xb
