/*
 * Draws one of three skill trees for the selected player and sells him badges from it.
 * OnNavigateTo finds the player and sets isBatter, then UpdateUi picks the tree for the selected
 * tab, remembers it in selectedSkillsTree and rebuilds the rows. OnSkillClick checks a tapped
 * badge against that same tree, then either explains it in a toast or opens the confirm popup. An
 * accepted answer compares points with the price, unlocks through EpicEngine, saves and redraws.
 * Cells and the popup's handler point at badges inside the tuning's trees, so those trees have to
 * stay in place while the screen is in use.
 */
#include "ui/player/PlayerSkillsTreeScreen.h"

#include "franchise/EpicEngine.h"
#include "model/DotNetFormat.h"
#include "sports/baseball/BaseballBatter.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/player/EpicSkillCell.h"

#include <QColor>
#include <QTimer>
#include <algorithm>

namespace xb {
namespace {

constexpr int TAB_COUNT = 3;
constexpr int HERO_TAB_MIN_LEVEL = 21;
constexpr int MASTERY_MIN_LEVEL = 10;
constexpr int MASTERY_MIN_TRAINING = 5;

// Returns null for a missing parent, a missing child or one that is not an item, so callers need a
// single check.
QQuickItem* Named(QQuickItem* parent, const QString& name) {
    return parent ? qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(parent, name)) : nullptr;
}

} // namespace

PlayerSkillsTreeScreen::PlayerSkillsTreeScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
    BindWidget(SkillPointsLabel, "SkillPointsLabel", WidgetKind::Text);
    BindWidget(LevelLabel, "LevelLabel", WidgetKind::Text);
    BindWidget(ToolbarItemSelectors, "ToolbarItemSelectors");
    BindWidget(ToolbarItemLabels, "ToolbarItemLabels");
    BindWidget(HeroTab, "HeroTab");
    BindWidget(PositionSkillsLabel, "PositionSkillsLabel", WidgetKind::Text);
    BindWidget(AbilitiesButton, "AbilitiesButton");
    BindWidget(Content, "Content");
    BindWidget(ContentCanvas, "ContentCanvas");
    BindWidget(MasteryBlockedOverlay, "MasteryBlockedOverlay");
    BindWidget(ConfirmTitle, "ConfirmTitle", WidgetKind::Text);
    BindWidget(ConfirmSkillDescription, "ConfirmSkillDescription", WidgetKind::Text);
    BindWidget(ConfirmHint, "ConfirmHint", WidgetKind::Text);
    TransitionAnimation = FindObject("TransitionAnimation");
    if (root) {
        BadgeCellTemplate = root->property("badgeCellTemplate").value<QQmlComponent*>();
        DoubleBadgesCellTemplate = root->property("doubleBadgesCellTemplate").value<QQmlComponent*>();
    }
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("ConfirmPopup")))
        confirmPopup = new ConfirmPopup(popup, this);
    if (auto* cell = qobject_cast<QQuickItem*>(FindObject("ConfirmSkillCell")))
        confirmSkillCell = new EpicSkillCell(cell, this);
    // The buttons are TabButton0 to TabButton2, and their number is the tab index that
    // SelectedTree() switches on.
    for (int i = 0; i < TAB_COUNT; ++i) {
        const QByteArray name = QStringLiteral("TabButton%1").arg(i).toLatin1();
        ConnectClick(name.constData(), [this, i] { UpdateTabIndex(i); });
    }
    ConnectClick("AbilitiesButton", [this] { OnAbilitiesClick(); });
}

void PlayerSkillsTreeScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // On the way back the player and the tab are kept; UpdateUi reads the points anew, since the
    // abilities screen may have spent some.
    if (fromBack) {
        if (selectedPlayer) {
            SetText(ToolbarTitle, selectedPlayer->Name);
            UpdateUi();
        }
        return;
    }
    detailsArgs = std::dynamic_pointer_cast<PlayerDetailsArgs>(args);
    if (!detailsArgs) {
        Finish(true);
        return;
    }
    if (coachTeam)
        selectedPlayer =
            std::dynamic_pointer_cast<BaseballPlayer>(coachTeam->getPlayerById(detailsArgs->PlayerId));
    if (!selectedPlayer) {
        Leave();
        return;
    }
    // Has to be set before UpdateUi, which uses it for the badges, the category label and the
    // abilities button.
    isBatter = dynamic_cast<BaseballBatter*>(selectedPlayer.get()) != nullptr;
    SetText(ToolbarTitle, selectedPlayer->Name);
    UpdateUi();
}

void PlayerSkillsTreeScreen::Leave() {
    QTimer::singleShot(LEAVE_DELAY_MS, this, [this] { Finish(true); });
}

// Passes the player to the tuning for tabs 0 and 1, so selectedPlayer must be set; tab 2 does not
// depend on him. Returns a reference into the tuning, whose address UpdateUi keeps.
const EpicTiersMetadata::Tree& PlayerSkillsTreeScreen::SelectedTree() const {
    const auto& tuning = EpicEngine::GetInstance().Metadata();
    switch (selectedTabIndex) {
    case 1:
        return tuning.GetPositionMasteryTree(selectedPlayer.get());
    case 2:
        return tuning.SuperheroSkillsTree;
    default:
        return tuning.GetPositionSkillsTree(selectedPlayer.get());
    }
}

void PlayerSkillsTreeScreen::UpdateUi() {
    if (!selectedPlayer || !coachTeam) return;
    const auto& epic = EpicEngine::GetInstance();
    const int level = epic.GetPlayerLevel(*selectedPlayer);
    SetText(LevelLabel, GetString("epic_tiers_season_end_tiers_title", {level}));
    SetText(SkillPointsLabel, std::to_string(coachTeam->SkillPoints()));
    // Set before the cells are built, because OnSkillClick judges a tap by this tree and ignores
    // taps while it is null.
    selectedSkillsTree = &SelectedTree();
    if (Content) ObjectTreeUtils::DeleteChildItems(Content);
    std::vector<std::string> skipped;
    const auto& tree = *selectedSkillsTree;
    for (const auto& skill : tree) {
        // Passes over the partner of a pair already drawn. If A excludes B, both go into one row
        // at A, and B is skipped here when the loop reaches it; otherwise the pair could be drawn
        // twice.
        if (std::find(skipped.begin(), skipped.end(), skill.Id) != skipped.end()) continue;
        if (skill.ExcludesAnotherBadge.empty()) {
            AddSkillCell(skill);
            continue;
        }
        const auto partner = std::find_if(tree.begin(), tree.end(), [&skill](const EpicSportsSkill& other) {
            return other.Id == skill.ExcludesAnotherBadge;
        });
        if (partner == tree.end()) continue;
        AddDoubleSkillCell(skill, *partner);
        skipped.push_back(partner->Id);
    }
    if (HeroTab) HeroTab->setVisible(level >= HERO_TAB_MIN_LEVEL);
    if (AbilitiesButton) AbilitiesButton->setVisible(isBatter);
    // The training rule is waived in franchise player mode and holds when there is no season.
    // Outside that mode, level 12 with training 4 keeps the overlay on tab 1; within it, level 12
    // is enough, but level 9 is still blocked.
    const bool trainingMissing = !(season && season->IsFranchisePlayerMode()) &&
                                 selectedPlayer->GetGeneralTrainingLevel() < MASTERY_MIN_TRAINING;
    if (MasteryBlockedOverlay)
        MasteryBlockedOverlay->setVisible(selectedTabIndex == 1 &&
                                          (level < MASTERY_MIN_LEVEL || trainingMissing));
    SetText(PositionSkillsLabel,
            GetString(isBatter ? "epic_tiers_category_position" : "epic_tiers_category_position_pitching"));
    UpdateSquadSelectors();
}

void PlayerSkillsTreeScreen::UpdateSquadSelectors() {
    for (int i = 0; i < TAB_COUNT; ++i) {
        // Goes through all tabs, so the mark of the tab left behind is cleared in the same pass.
        if (auto* selector = Named(ToolbarItemSelectors, QStringLiteral("TabSelector%1").arg(i)))
            selector->setVisible(i == selectedTabIndex);
        if (auto* label = Named(ToolbarItemLabels, QStringLiteral("TabLabel%1").arg(i)))
            label->setProperty("selected", i == selectedTabIndex);
    }
}

void PlayerSkillsTreeScreen::AddSkillCell(const EpicSportsSkill& skill) {
    QQuickItem* row = InstantiateTemplate(BadgeCellTemplate, Content, true);
    if (!row) return;
    row->setObjectName(QStringLiteral("Row_") + QString::fromStdString(skill.Id));
    if (auto* item = Named(row, QStringLiteral("BadgeCell"))) {
        item->setObjectName(QStringLiteral("Badge_") + QString::fromStdString(skill.Id));
        auto* cell = new EpicSkillCell(item, row);
        InitSkillCell(skill, *cell);
    }
}

void PlayerSkillsTreeScreen::AddDoubleSkillCell(const EpicSportsSkill& skill,
                                                const EpicSportsSkill& secondSkill) {
    QQuickItem* row = InstantiateTemplate(DoubleBadgesCellTemplate, Content, true);
    if (!row) return;
    row->setObjectName(QStringLiteral("Pair_") + QString::fromStdString(skill.Id));
    // The badge met first in the tree takes the left half, its partner the right.
    const std::pair<const char*, const EpicSportsSkill*> halves[] = {{"LeftCell", &skill},
                                                                     {"RightCell", &secondSkill}};
    for (const auto& [name, badge] : halves) {
        if (auto* item = Named(row, QString::fromLatin1(name))) {
            item->setObjectName(QStringLiteral("Badge_") + QString::fromStdString(badge->Id));
            auto* cell = new EpicSkillCell(item, row);
            InitSkillCell(*badge, *cell);
        }
    }
}

// Needs selectedPlayer to be set; UpdateUi, from which the cells are built, returns early without
// one.
void PlayerSkillsTreeScreen::InitSkillCell(const EpicSportsSkill& skill, EpicSkillCell& skillCell) {
    skillCell.SetSkill(skill, EpicEngine::GetInstance().HasPlayerUnlockedSkill(*selectedPlayer, skill),
                       isBatter);
    const EpicSportsSkill* badge = &skill;
    ClickRelay::Connect(
        skillCell.CellButton, [this, badge] { OnSkillClick(*badge); }, &skillCell);
}

std::string PlayerSkillsTreeScreen::GetSkillDescription(const EpicSportsSkill& skill) const {
    // An override wins as it stands, with no bonus filled in.
    if (!skill.OverrideDescription.empty()) return skill.OverrideDescription;
    if (!isBatter) {
        const auto lines = GetStringArray("epic_tiers_skills_pitchers_description");
        // The badge type is the position in the pitchers' text array; a type past its end yields
        // an empty text rather than a read out of range.
        const auto index = static_cast<std::size_t>(skill.Type);
        return index < lines.size() ? DotNetFormat::Format(lines[index], {skill.GetBonus()}) : std::string();
    }
    using Type = EpicSportsSkill::BadgeType;
    // For batters, types other than Skill2 to Skill5 keep this text.
    const char* key = "epic_tiers_skill_desc_skill1";
    switch (skill.Type) {
    case Type::Skill2:
        key = "epic_tiers_skill_desc_skill2";
        break;
    case Type::Skill3:
        key = "epic_tiers_skill_desc_skill3";
        break;
    case Type::Skill4:
        key = "epic_tiers_skill_desc_skill4";
        break;
    case Type::Skill5:
        key = "epic_tiers_skill_desc_skill5";
        break;
    default:
        break;
    }
    return GetString(key, {skill.GetBonus()});
}

void PlayerSkillsTreeScreen::OnSkillClick(const EpicSportsSkill& skill) {
    if (!selectedPlayer || !coachTeam || !selectedSkillsTree) return;
    FxManager::Play(FxManager::MENU_CLICK);
    auto& epic = EpicEngine::GetInstance();
    if (!epic.IsSkillUnlockable(*selectedPlayer, *selectedSkillsTree, skill)) {
        Toast(GetSkillDescription(skill));
        return;
    }
    const int price = epic.GetLevelUpPrice(*selectedPlayer);
    SetText(ConfirmTitle, skill.Name);
    if (confirmSkillCell) confirmSkillCell->SetSkill(skill, true, isBatter);
    SetText(ConfirmSkillDescription, GetSkillDescription(skill));
    std::string hint = GetString("epic_tiers_skill_unlock_hint", {price, coachTeam->SkillPoints()});
    if (!skill.ExcludesAnotherBadge.empty()) {
        const auto& tree = *selectedSkillsTree;
        // The extra line names the badge he gives up by buying this one; it is left out when the
        // tree has no badge with that id.
        const auto excluded = std::find_if(tree.begin(), tree.end(), [&skill](const EpicSportsSkill& other) {
            return other.Id == skill.ExcludesAnotherBadge;
        });
        if (excluded != tree.end())
            hint += "\n" + GetString("epic_tiers_skill_unlock_hint_exclude", excluded->Name);
    }
    SetText(ConfirmHint, hint);
    if (!confirmPopup) return;
    // The popup answers later, so the screen is held weakly and its player and team are checked
    // again before use.
    QPointer<PlayerSkillsTreeScreen> self(this);
    const EpicSportsSkill* badge = &skill;
    confirmPopup->ShowForAnswer().then(this, [self, badge](bool accepted) {
        if (!self || !accepted || !self->selectedPlayer || !self->coachTeam) return;
        auto& engine = EpicEngine::GetInstance();
        // Points equal to the price are enough: with a price of 3, 3 points buy and 2 end in the
        // error toast. The test has to come before the unlock and the save.
        if (self->coachTeam->SkillPoints() < engine.GetLevelUpPrice(*self->selectedPlayer)) {
            self->Toast(self->GetString("epic_tiers_skill_unlock_error_price", badge->Name));
            return;
        }
        engine.UnlockSkill(*self->coachTeam, *self->selectedPlayer, *badge);
        self->SaveSeason(false);
        self->Toast(
            self->GetString("epic_tiers_skill_unlock_success", {self->selectedPlayer->Name, badge->Name}));
        self->UpdateUi();
        FxManager::Play(FxManager::SUCCESS);
        self->SendEvent("EVENT_SKILLS_SKILL_UNLOCK");
        // Ends in the tab index, 0 to 2.
        self->SendEvent("EVENT_SKILLS_SKILL_UNLOCK_" + std::to_string(self->selectedTabIndex));
    });
}

void PlayerSkillsTreeScreen::UpdateTabIndex(int index) {
    // Values out of range land on the nearest tab: 5 becomes 2, -1 becomes 0.
    selectedTabIndex = std::clamp(index, 0, TAB_COUNT - 1);
    UpdateUi();
    // Runs after UpdateUi so that reveal and the animation work on the new tab's rows.
    if (ContentCanvas) QMetaObject::invokeMethod(ContentCanvas, "reveal");
    if (TransitionAnimation) QMetaObject::invokeMethod(TransitionAnimation, "restart");
}

void PlayerSkillsTreeScreen::OnAbilitiesClick() {
    // The abilities screen gets the same arguments and finds the player again by the id in them.
    if (detailsArgs) NavigateToScreen("Lineup/PlayerSkillAbilities", detailsArgs);
}

} // namespace xb
