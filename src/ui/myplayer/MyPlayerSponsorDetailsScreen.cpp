/*
 * Shows the sponsor the player has signed with and how far he has come with it. Entering the
 * screen looks the sponsor up by the id on the player, and UpdateUi then draws the banner, tiers
 * and stars from that entry and from SponsorLevel. The same level drives both tiers and stars, so
 * they agree. Taps on a tier read back what was last written into its cell.
 */
#include "ui/myplayer/MyPlayerSponsorDetailsScreen.h"

#include "careers/MyPlayerMetadata.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ItemProperties.h"
#include "ui/myplayer/MyPlayerRewardCell.h"
#include "ui/myplayer/MyPlayerSponsorCell.h"

namespace xb {

MyPlayerSponsorDetailsScreen::MyPlayerSponsorDetailsScreen(QQuickItem* root) : AbstractMyFranchisePlayerScreen(root) {
    BindWidget(HeaderImage, "HeaderImage", WidgetKind::Image);
    BindWidget(SponsorName, "SponsorName", WidgetKind::Text);
    BindWidget(SponsorDescription, "SponsorDescription", WidgetKind::Text);
    BindWidget(Stars, "Stars");
    BindWidget(RewardCells, "RewardCells");
    // A locked tier tells what it waits for.
    if (RewardCells)
        for (QQuickItem* cell : RewardCells->childItems())
            ClickRelay::Connect(
                cell,
                [this, cell] {
                    // Both properties are read at the moment of the tap, so the handler connected
                    // once here follows later calls of UpdateUi.
                    if (!cell->property("unlocked").toBool())
                        Toast(cell->property("levelText").toString().toStdString());
                },
                cell);
    ConnectClick("ChangeSponsorButton", [this] { OnChangeSponsorClick(); });
}

void MyPlayerSponsorDetailsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMyFranchisePlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the sponsor found on first entry. The pointer is not owned; it refers to
    // an entry of the metadata.
    if (!fromBack)
        sponsor = franchisePlayer ? GetMetadata().GetSponsorById(franchisePlayer->SponsorId) : nullptr;
    if (!HasCareer() || !sponsor) {
        CloseForMissingCareer(NO_SPONSOR_LOG);
        return;
    }
    UpdateUi();
}

void MyPlayerSponsorDetailsScreen::UpdateUi() {
    // UpdateRewardCell dereferences both without a check of its own and relies on this guard.
    if (!sponsor || !franchisePlayer) return;
    if (HeaderImage) HeaderImage->setProperty("source", MyPlayerSponsorCell::HeaderPictureOf(*sponsor));
    SetText(SponsorName, sponsor->Name);
    SetText(SponsorDescription,
            MyPlayerSponsorCell::DescriptionOf(*sponsor, coachTeam ? coachTeam->City : ""));
    const bool isPitcher = IsPitcher();
    const auto& rewards = sponsor->GetListRewards(isPitcher);
    for (std::size_t i = 0; i < rewards.size(); ++i)
        UpdateRewardCell(rewards[i], static_cast<int>(i), isPitcher);
    if (Stars) {
        int i = 0;
        // A Repeater is a child item too, so it is skipped without using up an index. At level 2
        // the stars 0 and 1 show and star 2 is hidden.
        for (QQuickItem* star : Stars->childItems())
            if (!star->inherits("QQuickRepeater")) SetVisible(star, i++ < franchisePlayer->SponsorLevel);
    }
}

void MyPlayerSponsorDetailsScreen::UpdateRewardCell(const MyPlayerSponsor::MyPlayerSponsorReward& /*reward*/,
                                                    int i, bool isPitcher) {
    // Rewards beyond the cells the layout offers are left out.
    if (!RewardCells || i >= RewardCells->childItems().size()) return;
    // Index 0 is level 1: a player at level 2 has tiers 0 and 1 open, and tier 2 stays locked as
    // level 3.
    MyPlayerRewardCell::SetReward(RewardCells->childItems()[i], *this, *franchisePlayer, *sponsor, i,
                                  franchisePlayer->SponsorLevel >= i + 1, i + 1, isPitcher);
}

void MyPlayerSponsorDetailsScreen::OnChangeSponsorClick() {
    // The player's own rule decides whether he may leave; a refusal keeps this screen open.
    if (!franchisePlayer || !franchisePlayer->CanSignWithNewSponsor()) {
        ToastWithTranslation("my_player_sponsors_engaged");
        return;
    }
    Finish(false);
    NavigateToScreen("MyPlayer/MyPlayerSponsors");
}

} // namespace xb
