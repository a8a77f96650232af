/*
 * Lists the catalogue's sponsors and signs the one tapped. Each entry rebuilds the list, and each
 * cell carries a pointer to its sponsor for the click. IsUnlocked is asked both when a cell is
 * made and when it is tapped, so signing rests on the player's state at that moment and not on
 * what the cell displays.
 */
#include "ui/myplayer/MyPlayerSponsorsScreen.h"

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/myplayer/MyPlayerSponsorCell.h"

#include <QQmlComponent>

namespace xb {

MyPlayerSponsorsScreen::MyPlayerSponsorsScreen(QQuickItem* root) : AbstractMyFranchisePlayerScreen(root) {
    BindWidget(Content, "Content");
    // The cell's template comes from a property of the QML root, so the layout has to provide
    // sponsorTemplate.
    if (root) SponsorCellPrefab = root->property("sponsorTemplate").value<QQmlComponent*>();
}

void MyPlayerSponsorsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMyFranchisePlayerScreen::OnNavigateTo(args, fromBack);
    if (!HasCareer()) {
        CloseForMissingCareer();
        return;
    }
    UpdateUi();
}

void MyPlayerSponsorsScreen::UpdateUi() {
    if (!Content) return;
    // Old cells go first, or coming back to the screen would list the sponsors twice.
    ObjectTreeUtils::DeleteChildItems(Content);
    // Must stay a reference: the click handler keeps the address of this element, and a copy would
    // be gone by the time of the tap.
    for (const auto& sponsor : GetMetadata().ListSponsors)
        AddSponsorCell(sponsor, IsPitcher());
}

// Without a player or his season counterpart everything counts as locked, which also keeps secret
// sponsors out of the list.
bool MyPlayerSponsorsScreen::IsUnlocked(const MyPlayerSponsor& sponsor) const {
    return franchisePlayer && selectedPlayer &&
           MyPlayerEngine::GetInstance().CheckIfConditionIsUnlocked(*franchisePlayer, *selectedPlayer,
                                                                    sponsor.UnlockCondition,
                                                                    sponsor.UnlockConditionValue, nullptr);
}

void MyPlayerSponsorsScreen::AddSponsorCell(const MyPlayerSponsor& sponsor, bool isPitcher) {
    const bool unlocked = IsUnlocked(sponsor);
    // Tested before the cell is made, so a hidden sponsor leaves no empty place.
    if (!unlocked && sponsor.IsSecret) return;
    QQuickItem* cell = InstantiateTemplate(SponsorCellPrefab, Content, true);
    if (!cell) return;
    cell->setObjectName(QStringLiteral("Sponsor_") + QString::fromStdString(sponsor.Id));
    MyPlayerSponsorCell::SetSponsor(cell, *this, sponsor, unlocked, isPitcher,
                                    coachTeam ? coachTeam->City : "");
    ClickRelay::Connect(
        cell, [this, sponsorPtr = &sponsor] { OnSponsorClick(*sponsorPtr); }, cell);
}

void MyPlayerSponsorsScreen::OnSponsorClick(const MyPlayerSponsor& sponsor) {
    if (!franchisePlayer || !selectedPlayer) return;
    if (!IsUnlocked(sponsor)) {
        ToastWithTranslation("my_player_sponsors_locked");
        return;
    }
    // An open sponsor can still be refused, while the current engagement does not allow a new one.
    if (!franchisePlayer->CanSignWithNewSponsor()) {
        ToastWithTranslation("my_player_sponsors_engaged");
        return;
    }
    // Signing comes after both refusals; the sound, toast and event only report it, and the screen
    // then closes.
    MyPlayerEngine::GetInstance().SignWithSponsor(sponsor);
    FxManager::Play(FxManager::SUCCESS);
    Toast(GetString("my_player_sponsors_signed", {sponsor.Name, selectedPlayer->Name}));
    SendEvent("EVENT_MY_PLAYER_PICK_SPONSOR");
    Finish(true);
}

} // namespace xb
