/*
 * Walks the player through the guided start by fading one step's item out and the next one in,
 * with a check in the handler before the steps that need input. The numbers shown on the way live
 * in createdCharacter and in plain labels, while the position and the two names stay in their
 * widgets until the last click. That click reads them again, hands them to ProdigyEngine and moves
 * on to the main screen. OnNavigateTo short-circuits the whole sequence when a character is
 * already there.
 */
#include "ui/prodigy/ProdigyCreateScreen.h"

#include "ui/prodigy/ProdigyCreatePositionStep.h"

#include "careers/ProdigyEngine.h"
#include "careers/ProdigyMetadata.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"

#include <QStringList>

namespace xb {

// The position step object is built only if its item was found. Without it ChosenPosition stays
// empty, so neither OnPositionPicked nor OnValidateCreationClick lets the player through.
ProdigyCreateScreen::ProdigyCreateScreen(QQuickItem* root) : ProdigyAbstractScreen(root) {
    BindWidget(IntroStep, "IntroStep");
    BindWidget(PositionStep, "PositionStep");
    BindWidget(NameStep, "NameStep");
    BindWidget(SkillsStep, "SkillsStep");
    BindWidget(ItemStep, "ItemStep");
    BindWidget(PositionStepComponent, "PositionStepComponent");
    if (PositionStepComponent) CreatePositionStep = new ProdigyCreatePositionStep(PositionStepComponent, this);
    BindWidget(FirstNameField, "FirstNameField");
    BindWidget(LastNameField, "LastNameField");
    BindWidget(SkillPointsLabel, "SkillPointsLabel", WidgetKind::Text);
    BindWidget(Skill1ValueLabel, "Skill1ValueLabel", WidgetKind::Text);
    BindWidget(SkillLabels, "SkillLabels");
    BindWidget(SkillImproveHint, "SkillImproveHint", WidgetKind::Text);
    BindWidget(SkillsValidateButton, "SkillsValidateButton");
    BindWidget(ProdigyPointsLabel, "ProdigyPointsLabel", WidgetKind::Text);
    BindWidget(ProdigyPointsHint, "ProdigyPointsHint", WidgetKind::Text);
    BindWidget(FabulousPopup, "FabulousPopup");
    ConnectClick("IntroButton", [this] { OnIntroStepClick(); });
    ConnectClick("PositionValidateButton", [this] { OnPositionPicked(); });
    ConnectClick("NameValidateButton", [this] { OnValidateNameClick(); });
    ConnectClick("SkillToImproveButton", [this] { OnSkillToImproveClick(); });
    ConnectClick("SkillsValidateButton", [this] { OnSkillPointsSpentClick(); });
    ConnectClick("ItemAwardButton", [this] { OnItemAwardedClick(); });
    ConnectClick("CreateButton", [this] { OnValidateCreationClick(); });
}

// The base call comes first because the character, metadata and profile tested below belong to the
// base screen. With a character present the method returns before the pictures are set or the
// popup is opened.
void ProdigyCreateScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    ProdigyAbstractScreen::OnNavigateTo(args, fromBack);
    if (character) {
        // Bound to this screen: a screen closed meanwhile forwards nothing.
        UiTasks::Delay(this, FORWARD_DELAY_MS, [this] {
            // The manager is copied into a local QPointer before Finish, so the load below does
            // not depend on this screen's own member afterwards and is skipped if the manager has
            // been destroyed.
            QPointer<::xb::ScreenManager> manager = ScreenManager;
            Finish(false);
            if (manager) manager->LoadScreen("Prodigy/ProdigyMain", nullptr, true);
        });
        return;
    }
    if (metadata) {
        Root()->setProperty("rankPicture", Picture(metadata->RankIcon0));
        Root()->setProperty("glovePicture", Picture(metadata->GloveSprite));
        Root()->setProperty("gloveColor", QString::fromStdString(metadata->RarityColorCommon));
    }
    // The popup greets a player whose profile has already finished a prodigy, and not when he
    // merely comes back to this screen.
    if (!fromBack && playerProfile && playerProfile->HasPlayedProdigy && FabulousPopup)
        QMetaObject::invokeMethod(FabulousPopup, "open");
}

// Either item may be null, in which case its half of the transition is skipped and the other still
// runs.
void ProdigyCreateScreen::SwitchScreens(QQuickItem* origin, QQuickItem* destination) {
    FxManager::Play(FxManager::CLICK);
    if (origin) AnimationUtils::FadeOut(origin, true);
    if (destination) AnimationUtils::FadeIn(destination, true);
}

// An empty string stands both for nothing picked yet and for a missing position step, so callers
// need a single test.
std::string ProdigyCreateScreen::ChosenPosition() const {
    return CreatePositionStep ? CreatePositionStep->ChosenPosition : std::string();
}

void ProdigyCreateScreen::OnIntroStepClick() { SwitchScreens(IntroStep, PositionStep); }

void ProdigyCreateScreen::OnPositionPicked() {
    if (ChosenPosition().empty()) return;
    SwitchScreens(PositionStep, NameStep);
}

// The second trim matters when the cut falls on a blank: "Maximilian Jose Luis" is cut after 16
// characters to "Maximilian Jose " and stored as the 15 characters "Maximilian Jose".
std::string ProdigyCreateScreen::CleanName(const QString& typed) {
    return typed.trimmed().left(MAX_NAME_LENGTH).trimmed().toStdString();
}

// Names too short leave the step in place without a message. The typed text is not stored here;
// OnValidateCreationClick reads the fields again at the end.
void ProdigyCreateScreen::OnValidateNameClick() {
    const auto first = FirstNameField ? FirstNameField->property("text").toString().trimmed() : QString();
    const auto last = LastNameField ? LastNameField->property("text").toString().trimmed() : QString();
    if (first.size() < MIN_NAME_LENGTH || last.size() < MIN_NAME_LENGTH) return;
    // Titles differ between pitchers and batters, so they can be filled in only now that the
    // position is settled, just before the skills step appears.
    const bool isPitcher = ChosenPosition() == ProdigyCharacter::PITCHER_POSITION;
    QStringList labels;
    for (const auto& title : GetSkillTitles(isPitcher)) labels.append(QString::fromStdString(title));
    if (SkillLabels) SkillLabels->setProperty("labels", labels);
    SetText(SkillPointsLabel, std::to_string(createdCharacter.SkillPoints));
    SwitchScreens(NameStep, SkillsStep);
}

// Works on createdCharacter alone: one level is added to skill 1 and its price taken off the
// points shown. None of this is passed to CreateCharacter later, which receives the position and
// names.
void ProdigyCreateScreen::OnSkillToImproveClick() {
    // The guided upgrade happens once per screen; further taps would otherwise raise the level and
    // take the price again.
    if (hasUpgraded) return;
    hasUpgraded = true;
    auto& engine = ProdigyEngine::GetInstance();
    createdCharacter.ImproveSkill1(1);
    createdCharacter.SkillPoints -= engine.GetNextSkillLevelPrice(1);
    SetText(Skill1ValueLabel, std::to_string(createdCharacter.Skill1));
    SetText(SkillPointsLabel, std::to_string(createdCharacter.SkillPoints));
    SetText(SkillImproveHint, GetString("prodigy_create_improve_skill_success"));
    if (SkillsValidateButton) SkillsValidateButton->setProperty("enabled", true);
    FxManager::Play(FxManager::SUCCESS);
}

// Moves on only after the upgrade, whatever the enabled state of the button. The points label is
// set to the common equipment price, or 0 without metadata, so the player appears to hold exactly
// what the first item costs.
void ProdigyCreateScreen::OnSkillPointsSpentClick() {
    if (!hasUpgraded) return;
    SetText(ProdigyPointsLabel, std::to_string(metadata ? metadata->EquipmentCommonPrice : 0));
    SetText(ProdigyPointsHint, GetString("prodigy_create_unlock_hint"));
    SwitchScreens(SkillsStep, ItemStep);
}

// Changes labels, the step's awarded flag and the sound; no equipment is handed to the engine
// here.
void ProdigyCreateScreen::OnItemAwardedClick() {
    SetText(ProdigyPointsLabel, "0");
    SetText(ProdigyPointsHint, GetString("prodigy_create_unlock_success"));
    if (ItemStep) ItemStep->setProperty("awarded", true);
    FxManager::Play(FxManager::PURCHASE);
}

// The fields are read and tested again because this is the point where their content is really
// used, now cleaned to its stored form. A missing field counts as an empty name and stops the
// creation.
void ProdigyCreateScreen::OnValidateCreationClick() {
    const QString position = QString::fromStdString(ChosenPosition());
    const auto first = CleanName(FirstNameField ? FirstNameField->property("text").toString() : QString());
    const auto last = CleanName(LastNameField ? LastNameField->property("text").toString() : QString());
    if (position.isEmpty() || first.size() < MIN_NAME_LENGTH || last.size() < MIN_NAME_LENGTH) return;
    // The character has to exist before the main screen is loaded, since that screen shows nothing
    // without one.
    ProdigyEngine::GetInstance().CreateCharacter(position.toStdString(), first, last);
    SendEvent("EVENT_PRODIGY_CREATE");
    QPointer<::xb::ScreenManager> manager = ScreenManager;
    Finish(false);
    if (manager) manager->LoadScreen("Prodigy/ProdigyMain", nullptr, true);
}

} // namespace xb
