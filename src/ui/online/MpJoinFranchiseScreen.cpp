/*
 * Lets the user page through a shuffled copy of the franchises and join the one on show. The index
 * holds the state: at -1 the page shows its introduction, and from 0 up it points at the presented
 * franchise. One button serves both states, starting the selection first and joining afterwards.
 * While a join is running the loading flag blocks a second one, and a failure returns the page to
 * the same franchise.
 */
#include "ui/online/MpJoinFranchiseScreen.h"

#include "model/ListExtensions.h"
#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"

namespace xb {

MpJoinFranchiseScreen::MpJoinFranchiseScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(DiamondContainer, "DiamondContainer");
    BindWidget(SelectionImage, "SelectionImage");
    BindWidget(NextButton, "NextButton");
    BindWidget(PreviousButton, "PreviousButton");
    BindWidget(SelectionParticles, "SelectionParticles");
    BindWidget(PageTitle, "PageTitle", WidgetKind::Text);
    BindWidget(PageText, "PageText", WidgetKind::Text);
    BindWidget(ValidateButtonBackground, "ValidateButtonBackground");
    BindWidget(ValidateButtonText, "ValidateButtonText", WidgetKind::Text);
    ConnectClick("ValidateButton", [this] { OnStartSelectionClick(); });
    ConnectClick("PreviousButton", [this] { OnPreviousFranchiseClick(); });
    ConnectClick("NextButton", [this] { OnNextFranchiseClick(); });
}

void MpJoinFranchiseScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    // The member is a vector of its own, so shuffling it leaves the order of the packaged
    // franchises alone.
    listRandomizedFranchises = PackagedAsset<MpFranchises>().ListFranchises;
    ListExtensions::Shuffle(listRandomizedFranchises);
    // Back to the introduction, where the arrows are hidden and their handlers return early.
    currentFranchiseIndex = -1;
    // The layout types its texts out of these.
    if (Root()) {
        Root()->setProperty("typedTitle", QString::fromStdString(GetString("mp_franchise")));
        Root()->setProperty("typedText", QString::fromStdString(GetString("tournament_franchise_hint")));
    }
    SetText(ValidateButtonText, GetString("mp_franchise_start"));
    SetVisible(PreviousButton, false);
    SetVisible(NextButton, false);
}

void MpJoinFranchiseScreen::OnStartSelectionClick() {
    // With an empty list the index stays at -1, so no code below reads an element that does not
    // exist.
    if (IsLoading() || listRandomizedFranchises.empty()) return;
    if (currentFranchiseIndex >= 0) {
        OnValidateFranchiseClick();
        return;
    }
    currentFranchiseIndex = 0;
    SetVisible(PreviousButton, true);
    SetVisible(NextButton, true);
    UpdateSelectedFranchise();
}

void MpJoinFranchiseScreen::OnPreviousFranchiseClick() {
    if (currentFranchiseIndex < 0 || listRandomizedFranchises.empty()) return;
    const int count = static_cast<int>(listRandomizedFranchises.size());
    // Adding the count keeps the left side from going negative: from 0 of 5, (0 - 1 + 5) % 5 gives
    // 4. In C++, -1 % 5 is -1, which would become a huge index after the cast.
    currentFranchiseIndex = (currentFranchiseIndex - 1 + count) % count;
    UpdateSelectedFranchise();
}

void MpJoinFranchiseScreen::OnNextFranchiseClick() {
    if (currentFranchiseIndex < 0 || listRandomizedFranchises.empty()) return;
    const int count = static_cast<int>(listRandomizedFranchises.size());
    // Wraps at the end: from 4 of 5, 5 % 5 gives 0.
    currentFranchiseIndex = (currentFranchiseIndex + 1) % count;
    UpdateSelectedFranchise();
}

// Expects a started selection and a list that is not empty; the click handlers make sure of both
// before they call it.
void MpJoinFranchiseScreen::UpdateSelectedFranchise() {
    const MpFranchise& shown = listRandomizedFranchises[static_cast<std::size_t>(currentFranchiseIndex)];
    const QColor color = ColorUtils::ParseColor(shown.Color);
    // The layout types the texts out, tweens the colours and turns the emblem over.
    if (Root())
        QMetaObject::invokeMethod(Root(), "present", Q_ARG(QVariant, QString::fromStdString(shown.Name)),
                                  Q_ARG(QVariant, QString::fromStdString(shown.Description)),
                                  Q_ARG(QVariant, QString::fromStdString(shown.Logo)),
                                  Q_ARG(QVariant, QVariant::fromValue(color)));
    // The button names the franchise that its next click joins.
    SetText(ValidateButtonText, GetString("mp_franchise_join_team", shown.Name));
}

// ValidateButton has no bound field, so it is looked up by name. The arrows are left as they are.
void MpJoinFranchiseScreen::ShowJoinControls(bool shown) {
    SetVisible(PageText, shown);
    if (auto* button = qobject_cast<QQuickItem*>(FindObject("ValidateButton"))) button->setVisible(shown);
}

void MpJoinFranchiseScreen::OnValidateFranchiseClick() {
    if (currentFranchiseIndex < 0 || IsLoading()) return;
    // The id is taken by value before the request starts, so turning the page during the join does
    // not change which franchise is asked for.
    const int franchiseId = listRandomizedFranchises[static_cast<std::size_t>(currentFranchiseIndex)].Id;
    StartLoading(GetString("mp_franchise_join_loading"));
    ShowJoinControls(false);
    // Takes three callbacks: the request to send, the success path, which leaves the screen, and
    // the failure path, which restores the controls hidden above.
    RequestThenReloadAccount(
        [franchiseId](VelkornApiHelper::Then<MpApiResponse> then) {
            VelkornApiHelper::JoinFranchise(GetSessionId().value_or(""), franchiseId, std::move(then));
        },
        [this] {
            FxManager::Play(FxManager::SUCCESS);
            ToastWithTranslation("mp_tournament_join_franchise_success");
            HideLoading();
            SendEvent("EVENT_TOURNAMENT_JOIN_FRANCHISE");
            Finish(true);
        },
        [this] { OnJoinFailed(); });
}

// The index is left alone, so the next click on the button tries the same franchise again.
void MpJoinFranchiseScreen::OnJoinFailed() {
    Logger::LogWarning("Joining a franchise failed");
    HideLoading();
    ShowJoinControls(true);
    ToastWithTranslation("tournament_load_error");
}

} // namespace xb
