#pragma once
// A portrait: a packaged one ("default/" + its name), or a custom picture
// downloaded once and kept under the save folder. The picture may arrive
// after the call returned; a later call on the same view replaces it.

#include "ui/framework/VelkornComponent.h"

#include <memory>
#include <string>

namespace xb {

class INpc;
class SportsPlayer;
struct MyPlayerFriend;

class AvatarView : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr const char* PORTRAITS_FOLDER = "gfx/portraits/";
    static constexpr const char* GENERIC_PORTRAIT = "gfx/portraits/npc/npc_portrait_generic";

    explicit AvatarView(QQuickItem* root, QObject* parent = nullptr);

    // False when the view was hidden: no player or no portrait.
    bool SetPlayer(const std::shared_ptr<SportsPlayer>& player);
    // False when the character has no portrait and `defaultAvatar` (a picture
    // source) or the generic portrait is shown instead.
    bool SetNpc(const std::shared_ptr<INpc>& npc, const QString& defaultAvatar = QString());
    // Friends only ever show a packaged portrait; anything else hides the view.
    bool SetMyPlayerFriend(const MyPlayerFriend& myPlayerFriend);
    void SetDefaultAvatar();
    // The packaged portrait of a "default/" string; false, changing nothing,
    // when there is none of that name.
    bool LoadDefaultAvatar(const std::string& avatarUrl);

    QPointer<QQuickItem> AvatarImage;

private:
    void ShowSource(const QString& source);
    void ShowPicture(const std::string& id, const QImage& picture);
};

} // namespace xb
