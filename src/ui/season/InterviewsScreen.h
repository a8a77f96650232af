#pragma once
// The post-game press conference: a journalist asks about the coach team's
// game of the previous game day and the user answers from a menu at each
// turn. The conversation is a dialogue graph run by a ConversationRunner;
// the screen fills its variables with the facts of the game on entry, shows
// each line and menu, and at the end stores the coach's two reputations.
// The back key does nothing here.

#include "text/ConversationRunner.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QColor>
#include <memory>
#include <optional>
#include <vector>

class QQmlComponent;

namespace xb {

class BaseballGameScore;

class InterviewsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr const char* SCRIPT_PATH = "Data/Interviews/press_conference";
    static constexpr int CANCEL_DELAY_MS = 32;

    explicit InterviewsScreen(QQuickItem* root);
    ~InterviewsScreen() override;

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_INTERVIEWS"; }
    void OnFrame() override {}

    // The runner's calls.
    void OnConversationStart(const std::string& actor);
    void OnConversationLine(const ConversationRunner::Line& line);
    void OnConversationResponseMenu(const std::vector<ConversationRunner::Response>& responses);
    void OnConversationEnd(const std::string& actor);

    void CancelInterview();
    std::string FormatDialogueToDisplay(const std::string& text) const;
    void AddPersonaMessageIfNeeded(const std::string& text);
    void OnResponseClick(int responseIndex);
    void OnContinueClick();
    void FinishConversation();

    const ConversationRunner* Runner() const { return runner.get(); }

    int ProbabilityToAddPersonaQuote = 8;
    bool isShowingPlayerResponse = true;
    std::optional<ConversationRunner::Line> nextLineToDisplay;
    bool isConversationFinished = false;
    std::string journalistName;
    std::shared_ptr<BaseballGameScore> gameScore;

    QPointer<QQuickItem> ActorLabel;
    QPointer<QQuickItem> QuestionText;
    QPointer<QQuickItem> GamescoreLabel;
    QPointer<QQuickItem> ContinueButton;
    QPointer<QQuickItem> ResponsesContent;
    QPointer<QQmlComponent> ResponseCellTemplate;
    QColor JournalistNameColor;

private:
    void AnimateOnNewText();
    void AddResponseCell(const ConversationRunner::Response& response);
    void SetActor(const std::string& name, const QColor& color);

    std::unique_ptr<ConversationRunner> runner;
};

} // namespace xb
