/*
 * Fills the rivalry page from three sources: the rival team found in the season, the win and loss
 * counts on the coach's team, and the player profile. The constructor collects the secret cells
 * already present in the layout, and UpdateUi later pairs them by position with the translated
 * secrets. The rival is looked up only on forward entry, while the labels and secrets are
 * refreshed on coming back too.
 */
#include "ui/storyline/RivalryScreen.h"

#include "sports/baseball/BaseballNeverendingEngine.h"
#include "state/DataContainer.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/storyline/RivalrySecretCell.h"

#include <algorithm>

namespace xb {

RivalryScreen::RivalryScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(TeamHeaderImage, "TeamHeaderImage", WidgetKind::Image);
    BindWidget(TeamHeaderLogo, "TeamHeaderLogo", WidgetKind::Image);
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
    BindWidget(TeamRecordLabel, "TeamRecordLabel", WidgetKind::Text);
    BindWidget(LeveLabel, "LeveLabel", WidgetKind::Text);
    BindWidget(ReputationLabel, "ReputationLabel", WidgetKind::Text);
    BindWidget(UnlockedSecretsLabel, "UnlockedSecretsLabel", WidgetKind::Text);
    BindWidget(ListCellsContainer, "ListCells");
    // A child counts as a secret cell if it has an "unlocked" property, so decorations in the same
    // container are passed over. The order of the children decides which secret each cell shows.
    if (ListCellsContainer)
        for (QQuickItem* item : ListCellsContainer->childItems())
            if (item->property("unlocked").isValid()) ListCells.push_back(new RivalrySecretCell(item, item));
    ConnectClick("DuzevuridiButton", [this] { OnDuzevuridiClick(); });
}

void RivalryScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack && season && coachTeam && !coachTeam->RivalTeamId.empty())
        rivalTeam = season->GetTeamById(coachTeam->RivalTeamId);
    UpdateUi();
}

int RivalryScreen::ReputationEntry(int reputation) {
    // Each step of 7 points moves one entry up, and the clamp holds both ends: 20 gives 20 / 7 =
    // 2, 35 gives 5 and is held at 4, and -10 gives -1 and is raised to 0.
    return std::clamp(reputation / REPUTATION_STEP, 0, HIGHEST_REPUTATION_ENTRY);
}

void RivalryScreen::UpdateUi() {
    if (!coachTeam || !playerProfile) return;
    // Without a rival the header keeps what it showed before; the record, level and secrets below
    // are still filled.
    if (rivalTeam) {
        PictureCache::ShowIn(TeamHeaderImage,
                             QStringLiteral("rivalry_background/%1/%2")
                                 .arg(QString::fromStdString(rivalTeam->City),
                                      QString::fromStdString(rivalTeam->CustomBackgroundUrl)),
                             TeamUiUtils::GetTeamBackground(rivalTeam->CustomBackgroundUrl, rivalTeam->City));
        PictureCache::ShowIn(TeamHeaderLogo, QStringLiteral("rivalry_logo/") + QString::fromStdString(rivalTeam->Id),
                             TeamUiUtils::GetTeamLogo(*rivalTeam));
        SetText(TeamName, rivalTeam->teamCompleteName());
    }
    SetText(TeamRecordLabel, GetString("dash_formatter", {coachTeam->RivalryWins, coachTeam->RivalryLosses}));
    SetText(LeveLabel, GetString("rivalry_level_formatter", {playerProfile->MorvathLevel}));
    const auto reputations = GetStringArray("rivalry_reputation_levels");
    const auto entry = static_cast<std::size_t>(ReputationEntry(playerProfile->MorvathReputation));
    // A translation with fewer reputation levels than expected gives an empty label rather than a
    // read past the end.
    SetText(ReputationLabel, entry < reputations.size() ? reputations[entry] : std::string());

    const auto secrets = GetStringArray("rivalry_secrets");
    const auto& unlocked = playerProfile->ListUnlockedSecrets;
    SetText(UnlockedSecretsLabel, GetString("rivalry_secrets_unlocked", {static_cast<int>(unlocked.size()),
                                                                         static_cast<int>(secrets.size())}));
    // Stops at the shorter of the two lists. The profile stores unlocked secrets as indexes into
    // the translated array, so reordering that array would change which secrets a player appears
    // to have found.
    for (std::size_t k = 0; k < secrets.size() && k < ListCells.size(); ++k) {
        const bool isUnlocked =
            std::find(unlocked.begin(), unlocked.end(), static_cast<std::int32_t>(k)) != unlocked.end();
        ListCells[k]->SetSecret(secrets[k], isUnlocked);
    }
}

void RivalryScreen::OnDuzevuridiClick() {
    // The cast gives null when another kind of engine is running, and the click then ends in the
    // toast. The chapter must have started and the player must have accepted it before the screen
    // opens.
    const auto storyline =
        std::dynamic_pointer_cast<BaseballNeverendingEngine>(DataContainer::Instance().GetNeverendingEngine());
    if (storyline && playerProfile && storyline->HasStartedDuzevuridiChapter(*playerProfile) &&
        playerProfile->HasAcceptedToPlayDuzevuridi) {
        NavigateToScreen("Clubhouse/Duzevuridi");
        return;
    }
    ToastWithTranslation("duzevuridi_not_yet");
}

} // namespace xb
