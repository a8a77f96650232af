#pragma once
// A guild tapped in the directory: logo, name, tag (a tap copies it),
// members, level, franchise and weekly titles, with the join action for a
// guild the user may join and the attack action for one he may play.

#include "online/MpFranchises.h"
#include "online/MpGuild.h"
#include "ui/framework/GamePopup.h"

namespace xb {

class MpGuildPopup : public GamePopup {
    Q_OBJECT

public:
    explicit MpGuildPopup(QQuickItem* root, QObject* parent = nullptr);

    void SetGuild(const MpGuild& guild, const MpFranchises& franchises, bool isJoinable, bool canAttack);
    void OnTagClick();

    QPointer<QQuickItem> GuildLogo;
    QPointer<QQuickItem> GuildName;
    QPointer<QQuickItem> GuildTagButton;
    QPointer<QQuickItem> GuildMembers;
    QPointer<QQuickItem> GuildLevel;
    QPointer<QQuickItem> GuildFranchise;
    QPointer<QQuickItem> GuildTitles;
    QPointer<QQuickItem> JoinButton;
    QPointer<QQuickItem> AttackButton;

private:
    MpGuild guild_;
};

} // namespace xb
