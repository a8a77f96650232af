#include "ui/framework/AvatarView.h"

#include "careers/MyPlayerFriend.h"
#include "model/INpc.h"
#include "model/SportsPlayer.h"
#include "state/DataContainer.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/PortraitArtwork.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {
namespace {

bool StartsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

} // namespace

AvatarView::AvatarView(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(AvatarImage, "AvatarImage", WidgetKind::Image);
}

bool AvatarView::SetPlayer(const std::shared_ptr<SportsPlayer>& player) {
    if (!Root()) return false;
    const std::optional<std::string> avatar =
        player ? DataContainer::Instance().GetPlayerAvatar(player->Id) : std::nullopt;
    if (!avatar || avatar->empty()) {
        Root()->setVisible(false);
        return false;
    }
    Root()->setVisible(true);
    // A "default/" name whose artwork is not packaged falls through to the custom picture below.
    if (avatar->find("default/") != std::string::npos && LoadDefaultAvatar(*avatar)) return true;
    // A parent is hidden: the picture is loaded when the view is set again.
    if (!Root()->isVisible()) return true;
    QPointer<AvatarView> self(this);
    TeamUiUtils::GetCustomAvatar(
        this, QString::fromStdString(*avatar), player->Id,
        [self, player](bool done) {
            // Starts over from the player instead of reusing the avatar string, so an avatar
            // changed in the meantime is picked up.
            if (done && self) self->SetPlayer(player);
        },
        [self, id = player->Id](const QImage& picture) {
            if (self) self->ShowPicture(id, picture);
        });
    return true;
}

bool AvatarView::SetNpc(const std::shared_ptr<INpc>& npc, const QString& defaultAvatar) {
    const std::string avatar = npc ? npc->GetAvatar() : std::string();
    if (avatar.empty()) {
        ShowSource(defaultAvatar.isEmpty() ? QStringLiteral("image://xb/") + QLatin1String(GENERIC_PORTRAIT)
                                           : defaultAvatar);
        return false;
    }
    if (!StartsWith(avatar, "http")) {
        ShowSource(QStringLiteral("image://xb/gfx/portraits/npc/") + QString::fromStdString(avatar));
        return true;
    }
    if (Root() && Root()->isVisible()) {
        QPointer<AvatarView> self(this);
        TeamUiUtils::GetCustomAvatar(
            this, QString::fromStdString(avatar), npc->GetId(),
            [self, npc](bool done) {
                if (done && self) self->SetNpc(npc);
            },
            [self, id = npc->GetId()](const QImage& picture) {
                if (self) self->ShowPicture(id, picture);
            });
    }
    // True says that the npc has an avatar of its own, not that it is on screen: a hidden view has
    // requested nothing.
    return true;
}

bool AvatarView::SetMyPlayerFriend(const MyPlayerFriend& myPlayerFriend) {
    const std::string& avatar = myPlayerFriend.Avatar;
    if (avatar.empty() || StartsWith(avatar, "http") || avatar.find("default/") == std::string::npos) {
        if (Root()) Root()->setVisible(false);
        return false;
    }
    if (!LoadDefaultAvatar(avatar)) return false;
    if (Root()) Root()->setVisible(true);
    return true;
}

void AvatarView::SetDefaultAvatar() {
    ShowSource(QStringLiteral("image://xb/") + QLatin1String(GENERIC_PORTRAIT));
}

bool AvatarView::LoadDefaultAvatar(const std::string& avatarUrl) {
    // Any string with "man" in it takes the "man" folder, tested first.
    const char* folder = avatarUrl.find("man") != std::string::npos   ? "man"
                         : avatarUrl.find("npc") != std::string::npos ? "npc"
                                                                      : "female";
    const std::size_t slash = avatarUrl.find('/');
    if (slash == std::string::npos) return false;
    const std::size_t end = avatarUrl.find('/', slash + 1);
    // Takes the part between the first and second slash. "default/npc_portrait_female_7" has its
    // slash at 7 and no second one, so the count is huge and substr stops at the end, giving
    // "npc_portrait_female_7"; "default/a/b" gives "a".
    const QString file = QString::fromStdString(avatarUrl.substr(slash + 1, end - slash - 1));
    // Checked before the source changes, so a false result leaves the old picture in place and the
    // caller free to try another.
    if (!PortraitArtwork::Exists(QLatin1String(folder), file)) return false;
    ShowSource(QStringLiteral("image://xb/") + QLatin1String(PORTRAITS_FOLDER) + QLatin1String(folder) +
               QLatin1Char('/') + file);
    return true;
}

void AvatarView::ShowSource(const QString& source) {
    if (AvatarImage) AvatarImage->setProperty("source", source);
}

void AvatarView::ShowPicture(const std::string& id, const QImage& picture) {
    // Named by the id and not by the avatar's address: id "12" gives "avatar_view/12" whichever
    // picture it has.
    PictureCache::ShowIn(AvatarImage, QStringLiteral("avatar_view/") + QString::fromStdString(id), picture);
}

} // namespace xb
