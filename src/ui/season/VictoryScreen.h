#pragma once
// The champion's screen, before the end-of-season summary: the season score,
// a congratulation that counts the coach's cups, and the championship shared
// as text.

#include "ui/framework/AbstractPlayerScreen.h"

namespace xb {

class VictoryScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit VictoryScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_VICTORY"; }
    void OnShareClick();
    // The share text: the cup's ordinal, the city, the club and the season score.
    std::string ShareText() const;

    int cupTitles = 1;
    QPointer<QQuickItem> SeasonScoreLabel;
    QPointer<QQuickItem> VictoryText;
};

} // namespace xb
