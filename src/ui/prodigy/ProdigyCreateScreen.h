#pragma once
// The start of a prodigy career: an introduction, the position, the names, a
// first skill upgrade and the first item, one step fading into the next. A
// prodigy already stored sends the player straight on to his main screen.

#include "ui/prodigy/ProdigyAbstractScreen.h"

namespace xb {

class ProdigyCreatePositionStep;

class ProdigyCreateScreen : public ProdigyAbstractScreen {
    Q_OBJECT

public:
    static constexpr int FORWARD_DELAY_MS = 8;
    static constexpr int MIN_NAME_LENGTH = 2;
    // As the rename dialog: longer names are cut.
    static constexpr int MAX_NAME_LENGTH = 16;

    explicit ProdigyCreateScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PRODIGY_CREATE"; }

    void OnIntroStepClick();
    void OnPositionPicked();
    void OnValidateNameClick();
    void OnSkillToImproveClick();
    void OnSkillPointsSpentClick();
    void OnItemAwardedClick();
    void OnValidateCreationClick();
    // The name as stored: blanks around it trimmed, at most MAX_NAME_LENGTH characters.
    static std::string CleanName(const QString& typed);

    QPointer<QQuickItem> IntroStep;
    QPointer<QQuickItem> PositionStep;
    QPointer<QQuickItem> NameStep;
    QPointer<QQuickItem> SkillsStep;
    QPointer<QQuickItem> ItemStep;
    QPointer<QQuickItem> PositionStepComponent;
    ProdigyCreatePositionStep* CreatePositionStep = nullptr;
    QPointer<QQuickItem> FirstNameField;
    QPointer<QQuickItem> LastNameField;
    QPointer<QQuickItem> SkillPointsLabel;
    QPointer<QQuickItem> Skill1ValueLabel;
    QPointer<QQuickItem> SkillLabels;
    QPointer<QQuickItem> SkillImproveHint;
    QPointer<QQuickItem> SkillsValidateButton;
    QPointer<QQuickItem> ProdigyPointsLabel;
    QPointer<QQuickItem> ProdigyPointsHint;
    QPointer<QQuickItem> FabulousPopup;

    // Shows the numbers of the guided steps; the real prodigy is made at the end.
    ProdigyCharacter createdCharacter;

private:
    std::string ChosenPosition() const;
    void SwitchScreens(QQuickItem* origin, QQuickItem* destination);
    bool hasUpgraded = false;
};

} // namespace xb
