/*
 * Declares the screen that owns the widget references and popup pointers of the prodigy page,
 * together with the handlers its rows and buttons lead to. The handlers work on shared state: the
 * skill index and quantity being bought are kept in fields between clicks. Story events run in a
 * separate popup, which calls back into this screen to redraw it when it closes.
 */
#pragma once
// The prodigy's own screen and the clock of his career: it shows him, plays
// the games that fell due while the player was away (when shown and every
// frame), draws his story events and opens the school year's end.

#include "ui/prodigy/ProdigyAbstractScreen.h"

#include <memory>
#include <vector>

namespace xb {

// Forward declarations are enough here because the header only holds pointers to these types; a
// source file that calls into them must include their headers.
class EquipmentCase;
class ProdigyEndSeasonDialog;
class ProdigyRandomEventView;
class ProdigyRenameDialog;

class ProdigyMainScreen : public ProdigyAbstractScreen {
    Q_OBJECT

public:
    // The raw string keeps the backslashes, which in .NET's time format make the colons literal. A
    // span of 1 hour, 2 minutes and 3 seconds reads 01:02:03.
    static constexpr const char* DAY_FORMATTER = R"({0:hh\:mm\:ss})";
    static constexpr int EQUIPMENT_SLOTS = 2;

    explicit ProdigyMainScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PRODIGY_MAIN"; }
    void OnFrame() override;

    // ProdigyRandomEventView calls this just before it hides, after an answer's rewards were
    // applied, so it must be callable while that popup is still up.
    void UpdateUi();
    void SimulateGamesIfNeeded();
    void GenerateRandomEventIfNeeded();
    void EndProdigy();

    void OnRenameClick();
    void OnStatsLineClick();
    void OnImproveSkillClick(int index);
    void OnUpgradeChangeQuantityClick(int quantity);
    void OnValidateImproveSkill();
    void OpenItemSelector();
    void OnItemClick(const ProdigyEquipment& item);
    void OnUnequipClick();
    void OnTrainingClick(int index);
    void OnEndProdigyClick();
    void ShowEndSeasonDialog();
    // The countdown to the next game, never below zero.
    std::string NextGameCountdown() const;

    // Starts at -1, which is no valid list index, so check it before using it to reach a skill.
    int ImprovedSkillIndex = -1;
    int upgradeSkillQuantity = 1;

    // These QPointers turn null when their item is destroyed, and stay null if never bound, so
    // test them before each use.
    QPointer<QQuickItem> ProdigyName;
    QPointer<QQuickItem> ProdigyLevel;
    QPointer<QQuickItem> ProdigyUniversity;
    QPointer<QQuickItem> ProdigyPopularity;
    QPointer<QQuickItem> ProdigyPosition;
    QPointer<QQuickItem> RankIcon;
    QPointer<QQuickItem> ProdigyPoints;
    QPointer<QQuickItem> SkillsPoints;
    QPointer<QQuickItem> ConfidenceValueImage;
    QPointer<QQuickItem> MoraleValueImage;
    QPointer<QQuickItem> SkillsValueImage;
    QPointer<QQuickItem> LastGameResultTitle;
    QPointer<QQuickItem> LastGameResultLine;
    QPointer<QQuickItem> NextGameLabel;
    QPointer<QQuickItem> NextGameLayout;
    QPointer<QQuickItem> LastGameLayout;
    QPointer<QQuickItem> EndProdigyButton;
    QPointer<QQuickItem> SkillsList;
    QPointer<QQuickItem> ImproveSkillDialog;
    QPointer<QQuickItem> ImproveSkillPreviousSkillValue;
    QPointer<QQuickItem> ImproveSkillNextSkillValue;
    QPointer<QQuickItem> ImproveSkillValidateButton;
    QPointer<QQuickItem> ListEquipmentCases;
    // The item slots, in the layout's order.
    std::vector<EquipmentCase*> EquipmentCases;
    QPointer<QQuickItem> TrainingList;
    QPointer<QQuickItem> PersonalityLoveLevel;
    QPointer<QQuickItem> PersonalityTraits;
    // Plain pointers, unlike the QPointers above: they start null and don't clear themselves when
    // the popup is deleted.
    ProdigyRandomEventView* RandomEventView = nullptr;
    ProdigyEndSeasonDialog* EndSeasonDialog = nullptr;
    ProdigyRenameDialog* RenameDialog = nullptr;

public slots:
    void OnSkillRowClicked(int index);
    void OnSlotClicked(int index);
    void OnTrainingRowClicked(int index);
    void OnQuantityClicked(int quantity);

private:
    void UpdateUpgradePriceUi(int index);
    void UpdateItemSlots();
    bool IsEndSeasonDialogOpen() const;
};

} // namespace xb
