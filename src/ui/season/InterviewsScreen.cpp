/*
 * Runs a press interview as a scripted dialogue and stores the reputation it leads to.
 * OnNavigateTo gathers the facts, sets them on a ConversationRunner and starts it; from then on
 * the runner reports lines, menus and the end through callbacks, while clicks on an answer drive
 * it on through Choose. The flags isShowingPlayerResponse and isConversationFinished, together
 * with the parked nextLineToDisplay, link those callbacks to the buttons. FinishConversation
 * writes the results to the profile and leaves the screen.
 */
#include "ui/season/InterviewsScreen.h"

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/PressInterviewFacts.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"

#include <QMetaObject>
#include <QPropertyAnimation>
#include <QQmlComponent>

namespace xb {
namespace {

constexpr int FADE_MS = 250;

// The script is read once; a broken file stops every interview with a log line.
const DialogueGraph& Script() {
    // If parsing throws, the static stays uninitialised, so the next call tries again. Once built,
    // the graph lives until the program ends, and the returned reference stays valid for any
    // runner.
    static const DialogueGraph graph =
        DialogueGraph::FromJson(Resources::ReadText(InterviewsScreen::SCRIPT_PATH));
    return graph;
}

} // namespace

InterviewsScreen::InterviewsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ActorLabel, "ActorLabel", WidgetKind::Text);
    BindWidget(QuestionText, "QuestionText", WidgetKind::Text);
    BindWidget(GamescoreLabel, "GamescoreLabel", WidgetKind::Text);
    BindWidget(ContinueButton, "ContinueButton");
    BindWidget(ResponsesContent, "ResponsesContent");
    if (root) {
        ResponseCellTemplate = root->property("responseCellTemplate").value<QQmlComponent*>();
        JournalistNameColor = root->property("journalistNameColor").value<QColor>();
    }
    ConnectClick("ContinueButton", [this] { OnContinueClick(); });
}

InterviewsScreen::~InterviewsScreen() = default;

void InterviewsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // A return from another screen keeps the running conversation; going on would replace the
    // runner and start the interview anew.
    if (fromBack) return;
    auto& hub = DataContainer::Instance();
    playerProfile = hub.GetPlayer();
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    std::optional<PressInterviewFacts> facts;
    try {
        if (current && coachTeam && playerProfile) {
            const auto feed = hub.GetPersonaEngine();
            journalistName = feed ? feed->GetRandomReporter().name : std::string();
            // Keeps the part before the '@': "Ann Lee@daily" becomes "Ann Lee". Without an '@',
            // find gives npos and the whole name stays.
            journalistName = journalistName.substr(0, journalistName.find('@'));
            facts = PressInterviewFacts::Gather(*current, *coachTeam, *playerProfile, journalistName);
        }
        // Built inside the try because Script() may throw. The handler then clears facts, so facts
        // being set below means that runner exists too.
        if (facts) runner = std::make_unique<ConversationRunner>(Script());
    } catch (const std::exception& e) {
        Logger::LogException(e);
        facts.reset();
    }
    if (!facts) {
        CancelInterview();
        return;
    }
    gameScore = facts->Game();
    // Must come before Start, so that the script finds the facts from its first line on.
    facts->SetOn(*runner);
    SetText(GamescoreLabel, facts->ScoreLabel());
    runner->Start(
        {[this](const std::string& actor) { OnConversationStart(actor); },
         [this](const ConversationRunner::Line& line) { OnConversationLine(line); },
         [this](const std::vector<ConversationRunner::Response>& menu) { OnConversationResponseMenu(menu); },
         [this](const std::string& actor) { OnConversationEnd(actor); }});
}

void InterviewsScreen::OnConversationStart(const std::string& actor) {
    Logger::Log("Starting conversation with " + actor);
}

void InterviewsScreen::OnConversationLine(const ConversationRunner::Line& line) {
    // An empty line changes neither the texts nor the flags, so what is on screen stays.
    if (line.text.empty()) return;
    const std::string text = FormatDialogueToDisplay(line.text);
    if (isShowingPlayerResponse) {
        SetText(ActorLabel, journalistName);
        SetText(QuestionText, text);
        nextLineToDisplay.reset();
        isShowingPlayerResponse = false;
        SetVisible(ContinueButton, false);
        SetVisible(ResponsesContent, true);
        AddPersonaMessageIfNeeded(text);
    } else {
        SetActor(coachTeam ? coachTeam->CoachName : std::string(),
                 coachTeam ? ColorUtils::ParseColor(coachTeam->Color) : QColor());
        // Parked, not shown: OnContinueClick puts its text up when the player moves on.
        nextLineToDisplay = line;
        SetVisible(ContinueButton, true);
        SetVisible(ResponsesContent, false);
    }
    AnimateOnNewText();
}

void InterviewsScreen::OnConversationResponseMenu(
    const std::vector<ConversationRunner::Response>& responses) {
    Logger::Log("Showing conversation response menu. " + std::to_string(responses.size()));
    // The cells of the previous menu go first; otherwise old answers would stay clickable beside
    // the new ones.
    if (ResponsesContent) ObjectTreeUtils::DeleteChildItems(ResponsesContent);
    for (const auto& response : responses)
        AddResponseCell(response);
}

void InterviewsScreen::OnConversationEnd(const std::string& actor) {
    Logger::Log("Ending conversation with " + actor);
    // Only noted here. The screen stays open so that the last text can be read, and a later click
    // closes it.
    isConversationFinished = true;
}

void InterviewsScreen::CancelInterview() {
    ToastWithTranslation("interviews_canceled");
    // The delay leaves time to read the toast before the screen goes. This path bypasses
    // FinishConversation, so the profile is neither changed nor saved.
    UiTasks::Delay(this, CANCEL_DELAY_MS, [this] { Finish(true); });
}

std::string InterviewsScreen::FormatDialogueToDisplay(const std::string& text) const {
    const auto& engine = DataContainer::Instance().ProceduralTextEngine;
    return engine ? engine->ReplaceAlternativeTexts(text, '-') : text;
}

// Passes a piece of the interview to the persona feed by chance. With a probability of 20, a roll
// of 19 goes on and a roll of 20 stops. Text that contains the coach's name is left out.
void InterviewsScreen::AddPersonaMessageIfNeeded(const std::string& text) {
    if (!coachTeam || RandomExtension::RollD100() >= ProbabilityToAddPersonaQuote) return;
    if (text.find(coachTeam->CoachName) != std::string::npos) return;
    const auto feed = DataContainer::Instance().GetPersonaEngine();
    // Takes the text up to the first full stop: "We played well. Next week counts." gives "We
    // played well". Without a full stop the whole text is used.
    if (feed) feed->AddInterviewExtractMessage(*coachTeam, text.substr(0, text.find('.')));
}

void InterviewsScreen::AnimateOnNewText() {
    for (const char* name : {"ActorTextAnimation", "QuestionTextAnimation"})
        if (QObject* animation = FindObject(name)) QMetaObject::invokeMethod(animation, "restart");
    for (QQuickItem* label : {ActorLabel.data(), QuestionText.data()}) {
        if (!label) continue;
        // The animation has no start value and so begins at the current opacity; without this line
        // a visible label would not fade at all.
        label->setOpacity(0);
        auto* fade = new QPropertyAnimation(label, "opacity", this);
        fade->setDuration(FADE_MS);
        fade->setEndValue(1.0);
        // Each call creates new animations, which delete themselves when they stop and so do not
        // pile up on the screen.
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void InterviewsScreen::AddResponseCell(const ConversationRunner::Response& response) {
    QQuickItem* cell = InstantiateTemplate(ResponseCellTemplate, ResponsesContent, true);
    if (!cell) return;
    cell->setObjectName(QStringLiteral("InterviewResponseCell_%1").arg(response.index));
    if (auto* text =
            qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("CellText"))))
        text->setProperty("text", QString::fromStdString(response.text));
    auto* button = ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("CellButton"));
    // The index is copied into the lambda, since the response belongs to the runner's menu and may
    // be gone by the time of the click. A cell without a CellButton is clickable as a whole.
    ClickRelay::Connect(
        button ? button : cell, [this, index = response.index] { OnResponseClick(index); }, cell);
}

void InterviewsScreen::OnResponseClick(int responseIndex) {
    // Set before Choose, because OnConversationLine reads it when the runner reports the next
    // line.
    isShowingPlayerResponse = true;
    if (!runner || !runner->IsActive()) {
        FinishConversation();
        return;
    }
    runner->Choose(responseIndex);
}

void InterviewsScreen::OnContinueClick() {
    // The first click shows the parked line. If the conversation is already over, the line is
    // cleared and the button stays, so a second click finds nothing parked and finishes; otherwise
    // the answers take the button's place.
    if (nextLineToDisplay) {
        SetActor(journalistName, JournalistNameColor);
        SetText(QuestionText, FormatDialogueToDisplay(nextLineToDisplay->text));
        if (isConversationFinished) {
            SetVisible(ContinueButton, true);
            SetVisible(ResponsesContent, false);
            nextLineToDisplay.reset();
        } else {
            SetVisible(ContinueButton, false);
            SetVisible(ResponsesContent, true);
        }
        AnimateOnNewText();
        return;
    }
    if (isConversationFinished) FinishConversation();
}

// Copies the reputation values from the script's variables to the profile and saves them. Both
// happen here only, so an interview left earlier has no effect on the profile.
void InterviewsScreen::FinishConversation() {
    if (runner && playerProfile) {
        playerProfile->PlayersReputation = runner->GetInt("PlayersReputation");
        playerProfile->PressReputation = runner->GetInt("PressReputation");
        DataContainer::Instance().SavePlayer();
        Logger::Log("My final player reputation is " + std::to_string(playerProfile->PlayersReputation) +
                    " and press is " + std::to_string(playerProfile->PressReputation));
    }
    Finish(true);
}

void InterviewsScreen::SetActor(const std::string& name, const QColor& color) {
    SetText(ActorLabel, name);
    if (ActorLabel) ActorLabel->setProperty("speakerColor", color);
}

} // namespace xb
