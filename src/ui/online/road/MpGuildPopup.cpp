/*
 * Shows one guild's details and, depending on the caller's two flags, a join or an attack button.
 * SetGuild fills every widget before it opens the popup, so calling it is enough to show a guild.
 * Of the buttons, only the tag is connected here.
 */
#include "ui/online/road/MpGuildPopup.h"

#include "ui/framework/ItemProperties.h"
#include "ui/framework/OsTaskHelper.h"

namespace xb {

MpGuildPopup::MpGuildPopup(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    BindWidget(GuildLogo, "GuildLogo");
    BindWidget(GuildName, "GuildName", WidgetKind::Text);
    BindWidget(GuildTagButton, "GuildTagButton");
    BindWidget(GuildMembers, "GuildMembers", WidgetKind::Text);
    BindWidget(GuildLevel, "GuildLevel", WidgetKind::Text);
    BindWidget(GuildFranchise, "GuildFranchise", WidgetKind::Text);
    BindWidget(GuildTitles, "GuildTitles", WidgetKind::Text);
    BindWidget(JoinButton, "JoinButton");
    BindWidget(AttackButton, "AttackButton");
    ConnectClick("GuildTagButton", [this] { OnTagClick(); });
}

void MpGuildPopup::SetGuild(const MpGuild& guild, const MpFranchises& franchises, bool isJoinable,
                            bool canAttack) {
    // A copy, so that OnTagClick can still read the id after the caller's guild is gone.
    guild_ = guild;
    if (GuildLogo) GuildLogo->setProperty("logo", QString::fromStdString(guild.Logo));
    SetText(GuildName, guild.Name);
    SetText(GuildTagButton, guild.GuildId);
    SetText(GuildMembers, GetString("mp_road_guild_members_formatter", {guild.UsersCount}));
    SetText(GuildLevel, std::to_string(guild.AdjustedLevel()));
    const MpFranchise* franchise = franchises.GetFranchiseById(guild.FranchiseId);
    // An unknown franchise clears the label, which may still name the previous guild's.
    SetText(GuildFranchise, franchise ? franchise->Name : std::string());
    SetVisible(GuildTitles, guild.TitlesCount > 0);
    // Two titles read as the translated title followed by *2; with none the label is hidden.
    SetText(GuildTitles, GetString("mp_road_guild_title_week") + "*" + std::to_string(guild.TitlesCount));
    SetVisible(JoinButton, isJoinable);
    // Joining wins: when both flags are true only the join button shows.
    SetVisible(AttackButton, canAttack && !isJoinable);
    Show();
}

void MpGuildPopup::OnTagClick() {
    ToastWithTranslation("mp_road_guild_tag_copied");
    OsTaskHelper::CopyToClipboard(guild_.GuildId);
}

} // namespace xb
