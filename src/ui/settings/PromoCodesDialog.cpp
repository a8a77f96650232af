/*
 * Checks a typed code, gives its reward to the player's team and then records the code as used.
 * OnValidateClick runs the refusals in order and calls GiveReward, which throws when there is no
 * team to reward; FinishRedemption follows only on success. That order matters: a code recorded
 * first would be lost if the reward failed.
 */
#include "ui/settings/PromoCodesDialog.h"

#include "model/Logger.h"
#include "online/LiveOpsManager.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/UiTasks.h"

namespace xb {

PromoCodesDialog::PromoCodesDialog(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(PromoCodeField, "PromoCodeField", WidgetKind::Text);
    ConnectClick("PromoValidateButton", [this] { OnValidateClick(); });
    // The exception is caught so that the sheet can still be built without the packaged list. The
    // leading ::xb:: is needed because the member PromoCodes hides the class of the same name.
    try {
        PromoCodes = ::xb::PromoCodes::Packaged();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void PromoCodesDialog::ShowWithCode(const std::string& code) {
    SetText(PromoCodeField, code);
    Show();
}

void PromoCodesDialog::OnValidateClick() {
    const std::string code = ::xb::PromoCodes::Normalize(
        PromoCodeField ? PromoCodeField->property("text").toString().toStdString() : "");
    if (code.empty()) return;
    // An empty list stands in when the packaged one did not load, so the lookup still reaches the
    // live-operations codes.
    static const ::xb::PromoCodes none;
    const auto promoCode = ::xb::PromoCodes::Find(PromoCodes ? *PromoCodes : none,
                                                  LiveOpsManager::GetInstance().GetRemotePromoCodes(), code);
    if (!promoCode) {
        ToastWithTranslation("settings_promo_codes_invalid");
        return;
    }
    DataContainer& hub = DataContainer::Instance();
    if (hub.HasUsedPromoCode(code)) {
        ToastWithTranslation("settings_promo_codes_already_used");
        return;
    }
    const auto& sport = BaseballDataContainer::Instance();
    // Rewards are refused while a game is in progress, before anything touches the season.
    if (sport->GetCurrentGame()) {
        ToastWithTranslation("challenge_reward_error");
        return;
    }
    const auto season = sport->GetSeason();
    if (season && season->IsFranchisePlayerMode()) {
        ToastWithTranslation("my_player_promo_code");
        return;
    }
    try {
        GiveReward(*promoCode);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        ToastWithTranslation("challenge_reward_error");
        return;
    }
    FinishRedemption(code);
}

void PromoCodesDialog::GiveReward(const PromoCode& promoCode) {
    const auto season = BaseballDataContainer::Instance()->GetSeason();
    // No season and no team with the player's id both end in the throw below, which
    // OnValidateClick turns into an error toast with the code left unused.
    const auto team = season ? season->getTeamById(DataContainer::Instance().getPlayerTeamId()) : nullptr;
    if (!team) throw std::runtime_error("No team to give the reward to");
    if (promoCode.Type == PromoCode::CodeType::EventPlayer) {
        BaseballVornEngine::AddEventPlayer(season, *team, promoCode.EventPlayer);
        Toast(GetString("settings_promo_codes_player_success", promoCode.EventPlayer.Name));
        return;
    }
    VornEngine::AddTrainingPoints(*team, promoCode.TrainingPoints, "promo");
    // The save comes before the toast, so success is not announced if saving throws.
    VornEngine::SaveSeasonAndPlayer(season, false);
    Toast(GetString("settings_promo_codes_success", std::to_string(promoCode.TrainingPoints)));
}

void PromoCodesDialog::FinishRedemption(const std::string& code) {
    // The sheet closes when the write of the used code has finished. A failed write is logged and
    // the sheet still closes with the success sound, since the reward was already given.
    UiTasks::WhenReady<void>(this, DataContainer::Instance().UsePromoCode(code),
                             [this](const std::shared_future<void>& saved) {
                                 try {
                                     saved.get();
                                 } catch (const std::exception& e) {
                                     Logger::LogException(e);
                                 }
                                 if (FxManager* fx = FxManager::Instance()) fx->PlaySound(FxManager::SUCCESS);
                                 SetText(PromoCodeField, "");
                                 Hide(true);
                             });
}

} // namespace xb
