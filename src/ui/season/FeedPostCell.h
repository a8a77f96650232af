#pragma once
// One post of the social feed: the author's picture and name with the
// verified mark, the text with its emoji, the likes in their colour band, a
// poll's two bars, and the link to the article of the game it is about.

#include "text/PersonaMessage.h"
#include "ui/framework/VelkornComponent.h"

#include <functional>

namespace xb {

class AbstractScreen;
class SportsTeam;

class FeedPostCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit FeedPostCell(QQuickItem* root, QObject* parent = nullptr);

    void SetMessage(AbstractScreen* screen, const PersonaMessage& post, const SportsTeam& coachTeam,
                    bool isLast);
    void UpdatePollUi();
    // The feed's sprite tags as the symbols our text widgets draw.
    static std::string ShowEmojis(const std::string& text);

    // A tap on the author's picture.
    std::function<void()> OnAuthorClick;

    QPointer<QQuickItem> PersonaImage;
    QPointer<QQuickItem> PersonaAuthor;
    QPointer<QQuickItem> PersonaText;
    QPointer<QQuickItem> Separator;
    QPointer<QQuickItem> ReadArticleButton;
    QPointer<QQuickItem> VerifiedAccountCheck;
    QPointer<QQuickItem> LikesImage;
    QPointer<QQuickItem> LikesLabel;
    QPointer<QQuickItem> PollContainer;
    QPointer<QQuickItem> PollOption1ProgressBar;
    QPointer<QQuickItem> PollOption2ProgressBar;
    QPointer<QQuickItem> PollOption1Text;
    QPointer<QQuickItem> PollOption2Text;

    PersonaMessage message;

private:
    void SetAuthorImage(const SportsTeam& coachTeam);
};

} // namespace xb
