/*
 * Plays one story step of the current expedition. OnNavigateTo takes the expedition from the
 * engine, settles on a rival team for the texts and then either shows the story with its choices
 * or goes straight to the farewell. A tapped choice is played by the engine, its outcome replaces
 * the story text, and the continue button takes the place of the choices. Continuing closes the
 * screen, or shows the farewell first when the crew was lost. Every story text passes through
 * TransformText, which relies on the expedition and rival set on arrival.
 */
#include "ui/expedition/ExpeditionStoryScreen.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/SportsTeam.h"
#include "stadium/ExpeditionEngine.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"
#include "ui/expedition/ExpeditionUi.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/UiTasks.h"

#include <QQmlComponent>

namespace xb {
namespace {

std::string Replace(const std::string& text, const std::string& token, const std::string& value) {
    return BaseProceduralTextEngine::ReplaceEvery(text, token, value);
}

} // namespace

ExpeditionStoryScreen::ExpeditionStoryScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(StoryTitle, "StoryTitle", WidgetKind::Text);
    BindWidget(StoryText, "StoryText", WidgetKind::Text);
    BindWidget(MoraleProgressBar, "MoraleProgressBar");
    BindWidget(MoraleLabel, "MoraleLabel", WidgetKind::Text);
    BindWidget(ChoicesContent, "ChoicesContent");
    if (ChoicesContent) ChoiceTemplate = ChoicesContent->property("choiceTemplate").value<QQmlComponent*>();
    BindWidget(ContinueButton, "ContinueButton");
    BindWidget(DeathPopupLayout, "DeathPopup");
    if (DeathPopupLayout) DeathPopup = new GamePopup(DeathPopupLayout, DeathPopupLayout);
    ConnectClick("ContinueButton", [this] { OnContinueClick(); });
    // Closing the farewell also leaves the screen; the expedition was already handed to
    // FinishExpedition when the popup was shown.
    ConnectClick("DeathCloseButton", [this] {
        if (DeathPopup) DeathPopup->Hide();
        Finish(true);
    });
}

void ExpeditionStoryScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the expedition already held. The shared pointer also keeps that object
    // readable here after the engine has closed it.
    if (!fromBack)
        expedition = ExpeditionEngine::GetInstance().ExpeditionsData
                         ? ExpeditionEngine::GetInstance().GetCurrentExpedition()
                         : nullptr;
    if (!expedition) {
        Logger::Log("No running expedition: the story screen closes");
        // The close is put off by a short delay, so the screen does not finish itself in the
        // middle of its own navigation call.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    rivalTeam = nullptr;
    if (season && coachTeam) {
        // The coach's own rival comes first. When none is set, or its id is not found in the
        // season, any other team is drawn at random, leaving out null entries and the coach's
        // team. The draw is made once per visit, so all texts of the visit name the same rival.
        if (!coachTeam->RivalTeamId.empty()) rivalTeam = season->GetTeamById(coachTeam->RivalTeamId);
        if (!rivalTeam) {
            std::vector<std::shared_ptr<SportsTeam>> others;
            for (const auto& team : season->GetListTeams())
                if (team && team->Id != coachTeam->Id) others.push_back(team);
            if (!others.empty()) rivalTeam = ListExtensions::Sample(others);
        }
    }
    // A crew lost on an earlier visit takes no answer: its farewell comes at once.
    if (expedition->IsDead()) {
        UpdateMoraleUi();
        ShowDeath();
        return;
    }
    UpdateUi();
}

void ExpeditionStoryScreen::UpdateUi() {
    ClearChoices();
    // Without a story, or with one that is no longer pending, the choices stay cleared and only
    // the morale is refreshed.
    if (const ExpeditionStory* story = ExpeditionEngine::GetInstance().GetCurrentStory();
        story && expedition->IsStoryPending()) {
        SetText(StoryTitle, TransformText(story->Title, nullptr));
        SetText(StoryText, TransformText(story->Text, nullptr));
        for (const auto& choice : story->ListChoices)
            AddChoiceCell(choice);
    }
    UpdateMoraleUi();
}

std::string ExpeditionStoryScreen::TransformText(const std::string& text, const ExpeditionChoice* choice) const {
    // Values are sealed as they go in, since names are outside text and not part of the template.
    // Tokens whose source is absent, such as RIVALTEAM without a rival, are left as they are.
    std::string result = Replace(text, "CITY", OutsideText::Seal(expedition ? expedition->City : std::string()));
    if (coachTeam) result = Replace(result, "COACH", OutsideText::Seal(coachTeam->CoachName));
    if (rivalTeam) result = Replace(result, "RIVALTEAM", OutsideText::Seal(rivalTeam->getTeamCompleteName(true)));
    if (coachTeam) result = Replace(result, "TEAMNAME", OutsideText::Seal(coachTeam->Name));
    std::optional<ExpeditionArcheologist> member;
    // A choice's text that mentions CHARACTER names the member best suited to that choice. In any
    // other case, or when the engine finds nobody, a random crew member is drawn. The same member
    // then fills CHARACTER, RANDCHAR and the gendered wording, so one text speaks of one person.
    if (choice && result.find("CHARACTER") != std::string::npos)
        member = ExpeditionEngine::GetInstance().GetBestArcheologistForChoice(*choice);
    if (!member) {
        const auto crew = ExpeditionEngine::GetInstance().GetListCrewArcheologists();
        if (!crew.empty()) member = ListExtensions::Sample(crew);
    }
    if (member) {
        result = Replace(result, "CHARACTER", OutsideText::Seal(member->FirstName));
        result = Replace(result, "RANDCHAR", OutsideText::Seal(member->FirstName));
        result = BaseProceduralTextEngine::ReplaceGenderTexts(result, *member);
    }
    const auto& textEngine = DataContainer::Instance().ProceduralTextEngine;
    // The general text engine runs last, on the text with its names filled in. Without an engine
    // the seals still have to come off before the text is shown.
    return textEngine ? textEngine->ReplaceAllProceduralText(result) : OutsideText::Unseal(result);
}

void ExpeditionStoryScreen::UpdateMoraleUi() {
    const int morale = expedition ? expedition->CurrentMorale : 0;
    ExpeditionUi::UpdateBar(MoraleProgressBar, morale, Expedition::MAX_MORALE);
    SetText(MoraleLabel, std::to_string(morale) + "%");
}

void ExpeditionStoryScreen::AddChoiceCell(const ExpeditionChoice& choice) {
    QQuickItem* cell = InstantiateTemplate(ChoiceTemplate, ChoicesContent, true);
    if (!cell) return;
    // The new cell is already a child of ChoicesContent, so its number is the count less one: with
    // three children it is ChoiceButton_2.
    cell->setObjectName(QStringLiteral("ChoiceButton_%1").arg(ChoicesContent->childItems().size() - 1));
    cell->setProperty("text", QString::fromStdString(TransformText(choice.Label, &choice)));
    ClickRelay::Connect(cell, [this, choice] { OnChoiceSelected(choice); }, cell);
}

void ExpeditionStoryScreen::ClearChoices() {
    ContainerExtensions::DestroyAllChildren(ChoicesContent);
}

void ExpeditionStoryScreen::OnChoiceSelected(const ExpeditionChoice& choice) {
    const ExpeditionStory* story = ExpeditionEngine::GetInstance().GetCurrentStory();
    // A tap counts only while a story is pending, so one that comes after the answer was taken is
    // ignored.
    if (!story || !expedition || !expedition->IsStoryPending()) return;
    FxManager::Play(FxManager::MENU_CLICK);
    // A choice that throws is logged and then told with its failure text, as a lost attempt would
    // be.
    bool success = false;
    try {
        success = ExpeditionEngine::GetInstance().PlayStoryChoice(*story, choice);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // The outcome text is built before the choices are cleared, because the choice passed in can
    // be the copy held by the tapped cell's own handler.
    SetText(StoryText, TransformText(success ? choice.SuccessText : choice.FailureText, &choice));
    ClearChoices();
    SetVisible(ContinueButton, true);
    UpdateMoraleUi();
}

void ExpeditionStoryScreen::OnContinueClick() {
    FxManager::Play(FxManager::CLICK);
    // Morale and loss are judged after the answer has been played, so a choice that cost the crew
    // leads to the farewell and any other one simply closes the screen.
    if (!expedition || !expedition->IsDead()) {
        Finish(true);
        return;
    }
    SetVisible(ContinueButton, false);
    ShowDeath();
}

void ExpeditionStoryScreen::ShowDeath() {
    // The name for the farewell is drawn while the crew can still be read, before the expedition
    // is closed. An empty crew gives an empty name, since there is nobody to sample.
    const auto crew = ExpeditionEngine::GetInstance().GetListCrewArcheologists();
    const std::string firstName = crew.empty() ? std::string() : ListExtensions::Sample(crew).FirstName;
    if (DeathPopupLayout) {
        DeathPopupLayout->setProperty("title", QString::fromStdString(expedition->Name));
        DeathPopupLayout->setProperty(
            "hint", QString::fromStdString(GetString("expeditions_failure_hint", {firstName, expedition->City})));
    }
    if (DeathPopup) DeathPopup->Show();
    // The expedition is closed as soon as the popup is shown, without waiting for the player to
    // dismiss it. A failure is logged and the farewell stays on screen.
    try {
        ExpeditionEngine::GetInstance().FinishExpedition();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
