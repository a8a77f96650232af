#pragma once
// The pending story of the running expedition, answered once per visit; a
// lost expedition shows its farewell instead and is closed.

#include "stadium/Expedition.h"
#include "ui/stadium/StadiumBaseScreen.h"

#include <QPointer>
#include <memory>

class QQmlComponent;

namespace xb {

class GamePopup;
class SportsTeam;

class ExpeditionStoryScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 16;

    explicit ExpeditionStoryScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_EXPEDITION_STORY"; }

    void UpdateUi();
    std::string TransformText(const std::string& text, const ExpeditionChoice* choice) const;
    void UpdateMoraleUi();
    void AddChoiceCell(const ExpeditionChoice& choice);
    void OnChoiceSelected(const ExpeditionChoice& choice);
    void OnContinueClick();

    QPointer<QQuickItem> StoryTitle;
    QPointer<QQuickItem> StoryText;
    QPointer<QQuickItem> MoraleProgressBar;
    QPointer<QQuickItem> MoraleLabel;
    QPointer<QQuickItem> ChoicesContent;
    QPointer<QQmlComponent> ChoiceTemplate;
    QPointer<QQuickItem> ContinueButton;
    QPointer<QQuickItem> DeathPopupLayout;
    GamePopup* DeathPopup = nullptr;

    std::shared_ptr<Expedition> expedition;
    std::shared_ptr<SportsTeam> rivalTeam;

private:
    void ClearChoices();
    // The farewell of a lost crew, and the loss recorded.
    void ShowDeath();
};

} // namespace xb
