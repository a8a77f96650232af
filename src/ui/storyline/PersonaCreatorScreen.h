#pragma once
// The user's own post for the social feed: as the club, or, once unlocked for
// the save, as the coach, as an anonymous fan or as a two-option poll. The
// feed gives the post its likes, which the screen then reveals, with red and
// gold flourishes for popular posts. The text reaches the game's developers
// only when the user turns sharing on.

#include "ui/framework/AbstractPlayerScreen.h"

#include <QColor>
#include <QFuture>
#include <QString>
#include <memory>

namespace xb {

class ConfirmPopup;

// Returned to the screen below once the user has posted.
struct PersonaPostedResult : INavigationArgs {};

class PersonaCreatorScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int MIN_CHARACTERS_COUNT = 3;
    // Likes above this turn the icon red; from GOLD_LIKES it turns gold after.
    static constexpr int RED_LIKES_ABOVE = 54;
    static constexpr int GOLD_LIKES = 85;
    static constexpr int LIKES_COUNT_MS = 2500;
    static constexpr int LIKES_SCRAMBLE_MS = 80;
    static constexpr int RED_DELAY_MS = 500;
    static constexpr int GOLD_DELAY_MS = 750;

    enum class PostingForm { Team, Poll, Coach, Fan };
    // The title, profile flag and reports of one form that is paid for.
    struct UnlockForm;

    explicit PersonaCreatorScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PERSONA_CREATOR"; }
    void OnBackPressed() override;

    void OnMessageChanged(const QString& newText);
    void OnDevToggleClick();
    void OnPollToggleClick();
    void OnCoachAccountToggleClick();
    void OnFanAccountToggleClick();
    void OnValidateClick();
    QFuture<bool> AskToUnlockPersona();
    QFuture<bool> AskToUnlockCoach();
    QFuture<bool> AskToUnlockFanAccount();
    // The result overlay for a post with that many likes (in thousands).
    void RevealLikes(int likes);

    QPointer<QQuickItem> MessageField;
    QPointer<QQuickItem> CharactersCountLabel;
    QPointer<QQuickItem> ShareWithDevToggle;
    QPointer<QQuickItem> PersonaCell;
    QPointer<QQuickItem> PollToggle;
    QPointer<QQuickItem> PollChoice1Field;
    QPointer<QQuickItem> PollChoice2Field;
    QPointer<QQuickItem> CoachAccountToggle;
    QPointer<QQuickItem> FanAccountToggle;
    QPointer<QQuickItem> UnlockDialog;
    QPointer<QQuickItem> LoadingScreen;
    QPointer<QQuickItem> LikesImage;
    QPointer<QQuickItem> LikesCount;
    QPointer<QQuickItem> LikesParticles;
    QPointer<QObject> LikesAnimation;
    QColor LikesRedColor;
    QColor LikesGoldColor;
    QColor CharactersCountColor;
    QColor CharactersCountErrorColor;
    int MaxCharactersCount = 140;
    int UnlockFeaturePrice = 50;

public slots:
    void OnMessageEdited();
    void OnPollToggled();
    void OnCoachAccountToggled();
    void OnFanAccountToggled();

private:
    QFuture<bool> AskToUnlock(const UnlockForm& form);
    bool IsUnlocked(PostingForm form) const;
    PostingForm ChosenForm() const;
    void Post(const std::string& text, PostingForm form);
    void PlayLikesFlourish(const QColor& tint);

    ConfirmPopup* unlockPopup = nullptr;
    bool hasPosted_ = false;
};

} // namespace xb
