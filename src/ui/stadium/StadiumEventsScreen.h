#pragma once
// Books an event for the next home game: the catalogue's events cheapest
// first, then for some the attraction's name and a three-question
// questionnaire before the booking.

#include "stadium/StadiumEvent.h"
#include "ui/stadium/StadiumBaseScreen.h"

#include <array>
#include <vector>

namespace xb {

class GameBottomSheet;

class StadiumEventsScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int OPTIONS = 3;
    static constexpr int EVENT_NIGHT_ID = 4;
    static constexpr int ACHIEVEMENT_EVENT_NIGHT = 31;

    explicit StadiumEventsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_STADIUM_EVENTS"; }

    void UpdateUi();
    void OnEventClick(const StadiumEvent& event);
    void OnValidateClick();
    void ShowAdvancedConfigDialog();
    void UpdateAdvancedConfigUi();
    void OnSelectCustomizationOptionClick(int selection);

    QPointer<QQuickItem> MoneyLabel;
    QPointer<QQuickItem> Content;
    GameBottomSheet* CustomizeDialog = nullptr;
    QPointer<QQuickItem> CustomizeEventName;
    QPointer<QQuickItem> CustomizeEventHint;
    QPointer<QQuickItem> CustomizeEventNamePlaceholder;
    QPointer<QQuickItem> CustomizeEventNameField;
    GameBottomSheet* AdvancedCustomizationDialog = nullptr;
    QPointer<QQuickItem> CustomizationQuestionLabel;
    std::array<QPointer<QQuickItem>, OPTIONS> CustomizationImages;
    std::array<QPointer<QQuickItem>, OPTIONS> CustomizationLabels;
    std::array<QPointer<QQuickItem>, OPTIONS> CustomizationOptions;
    QStringList CustomizationPopulationSprites;
    QStringList CustomizationConclusionIcons;

    // A copy of the catalogue's event: its typed name renames nothing else.
    StadiumEvent selectedEvent;
    bool hasDoneAdvancecConfig = false;
    int currentAdvancedConfigStep = 0;
    std::vector<StadiumEvent> listEvents;

public slots:
    void OnRowTapped(int row);

private:
    // Typed names go in sealed, so the expansion cannot touch them.
    std::string Expand(const std::string& text) const;
    std::vector<const StadiumFood*> MenuFoods() const;
};

} // namespace xb
