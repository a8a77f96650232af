/*
 * Shows the selected player's abilities and sells him the next level of one. OnNavigateTo looks
 * the player up by id in the coach's team, and UpdateUi rebuilds a cell for each ability in the
 * tuning. A tap leads to OnAbilityClick, which fills and opens the confirm popup; an accepted
 * answer unlocks through EpicEngine, saves the season and runs UpdateUi again. Levels are stored
 * from 0 and shown from 1, with -1 standing for an ability not yet owned.
 */
#include "ui/player/PlayerSkillAbilitiesScreen.h"

#include "franchise/EpicEngine.h"
#include "sports/baseball/BaseballBatter.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/player/EpicSkillCell.h"

#include <QTimer>

namespace xb {
namespace {

constexpr int LEAVE_DELAY_MS = 16;

} // namespace

PlayerSkillAbilitiesScreen::PlayerSkillAbilitiesScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
    BindWidget(SkillPointsLabel, "SkillPointsLabel", WidgetKind::Text);
    BindWidget(Content, "Content");
    BindWidget(ConfirmTitle, "ConfirmTitle", WidgetKind::Text);
    BindWidget(ConfirmLevel, "ConfirmLevel", WidgetKind::Text);
    BindWidget(ConfirmSkillDescription, "ConfirmSkillDescription", WidgetKind::Text);
    BindWidget(ConfirmHint, "ConfirmHint", WidgetKind::Text);
    if (root) BadgeCellTemplate = root->property("badgeCellTemplate").value<QQmlComponent*>();
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("ConfirmPopup")))
        confirmPopup = new ConfirmPopup(popup, this);
    if (auto* cell = qobject_cast<QQuickItem*>(FindObject("ConfirmSkillCell")))
        confirmSkillCell = new EpicSkillCell(cell, this);
}

void PlayerSkillAbilitiesScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // A return from a later screen reads no arguments: the player found on the first visit is kept
    // and drawn again with his current levels and points.
    if (fromBack) {
        if (selectedPlayer) {
            SetText(ToolbarTitle, selectedPlayer->Name);
            UpdateUi();
        }
        return;
    }
    const auto details = std::dynamic_pointer_cast<PlayerDetailsArgs>(args);
    if (!details) {
        Finish(true);
        return;
    }
    if (coachTeam)
        selectedPlayer =
            std::dynamic_pointer_cast<BaseballPlayer>(coachTeam->getPlayerById(details->PlayerId));
    if (!selectedPlayer) {
        // The exit waits for the event loop, so it runs after this navigation call has returned;
        // the timer is tied to the screen and does not fire once the screen is destroyed.
        QTimer::singleShot(LEAVE_DELAY_MS, this, [this] { Finish(true); });
        return;
    }
    SetText(ToolbarTitle, selectedPlayer->Name);
    UpdateUi();
}

void PlayerSkillAbilitiesScreen::UpdateUi() {
    if (!selectedPlayer || !coachTeam) return;
    SetText(SkillPointsLabel, std::to_string(coachTeam->SkillPoints()));
    if (Content) ObjectTreeUtils::DeleteChildItems(Content);
    const auto& epic = EpicEngine::GetInstance();
    for (const auto& ability : epic.Metadata().ListAbilities)
        AddAbilityCell(ability, epic.GetPlayerAbilityById(*selectedPlayer, ability));
}

void PlayerSkillAbilitiesScreen::AddAbilityCell(const EpicAbility& ability,
                                                const std::optional<EpicPlayerAbility>& playerAbility) {
    QQuickItem* item = InstantiateTemplate(BadgeCellTemplate, Content, true);
    if (!item) return;
    item->setObjectName(QStringLiteral("Ability_") + QString::fromStdString(ability.Id));
    auto* badge =
        qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(item, QStringLiteral("AbilityCell")));
    if (!badge) return;
    auto* cell = new EpicSkillCell(badge, item);
    const int level = playerAbility ? playerAbility->Level : 0;
    cell->SetAbility(ability, playerAbility.has_value(), level);
    if (auto* levelLabel =
            qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(item, QStringLiteral("AbilityLevel")))) {
        // An owned ability at stored level 0 reads as level 1; for one not owned the label is
        // hidden.
        levelLabel->setVisible(playerAbility.has_value());
        SetText(levelLabel, GetString("epic_tiers_ability_level", {level + 1}));
    }
    // The click handler keeps a pointer to the tuning's entry but a copy of the owned level, which
    // is why UpdateUi has to rebuild the cells after a purchase: an old cell would offer the same
    // level again.
    const EpicAbility* owned = &ability;
    ClickRelay::Connect(
        cell->CellButton, [this, owned, playerAbility] { OnAbilityClick(*owned, playerAbility); }, item);
}

void PlayerSkillAbilitiesScreen::OnAbilityClick(const EpicAbility& ability,
                                                const std::optional<EpicPlayerAbility>& playerAbility) {
    if (!selectedPlayer || !coachTeam) return;
    const bool isBatter = dynamic_cast<BaseballBatter*>(selectedPlayer.get()) != nullptr;
    // With -1 for not owned, the level for sale is currentLevel + 1 in either case, 0 at the first
    // purchase.
    const int currentLevel = playerAbility ? playerAbility->Level : -1;
    const auto translations = TranslationService::Instance();
    if (!translations) return;
    const IStringProvider& strings = *translations;
    // The ability's own top level ends the offers, whatever the tuning sets it to.
    if (currentLevel >= ability.MaxLevel) {
        Toast(ability.GetDescription(strings, isBatter));
        return;
    }
    auto& epic = EpicEngine::GetInstance();
    const int price = epic.GetAbilityLevelUpPrice(*selectedPlayer, ability);
    SetText(ConfirmTitle, ability.Name);
    // The preview draws the badge as owned, and max() turns -1 into level 0 for it.
    if (confirmSkillCell) confirmSkillCell->SetAbility(ability, true, std::max(currentLevel, 0));
    SetText(ConfirmSkillDescription, ability.GetDescription(strings, isBatter));
    SetText(ConfirmHint, GetString("epic_tiers_ability_unlock_hint", {price, coachTeam->SkillPoints()}));
    // Not owned gives 0 and 1, stored level 1 gives 2 and 3: the level he has, counted from 1, and
    // the next one.
    SetText(ConfirmLevel,
            GetString("epic_tiers_ability_level_up_hint", {currentLevel + 1, currentLevel + 2}));
    if (!confirmPopup) return;
    QPointer<PlayerSkillAbilitiesScreen> self(this);
    const EpicAbility* badge = &ability;
    // The answer comes later, so the screen, player and team are checked again, and a refused
    // unlock ends with a toast and nothing saved.
    confirmPopup->ShowForAnswer().then(this, [self, badge, currentLevel](bool accepted) {
        if (!self || !accepted || !self->selectedPlayer || !self->coachTeam) return;
        auto& engine = EpicEngine::GetInstance();
        if (!engine.UnlockAbility(*self->coachTeam, *self->selectedPlayer, *badge)) {
            self->Toast(self->GetString("epic_tiers_skill_unlock_error_price", badge->Name));
            return;
        }
        self->SaveSeason(false);
        self->Toast(
            self->GetString("epic_tiers_ability_unlock_success", {self->selectedPlayer->Name, badge->Name}));
        self->UpdateUi();
        self->SendEvent("EVENT_SKILLS_ABILITY_UNLOCK");
        // This number counts from 0, unlike the labels: the first purchase sends a 0 at the end.
        self->SendEvent("EVENT_SKILLS_ABILITY_UNLOCK_LEVEL_" + std::to_string(currentLevel + 1));
    });
}

} // namespace xb
