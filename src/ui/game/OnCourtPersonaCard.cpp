/*
 * Runs a card's whole appearance from one Show call: fill, fade in, wait, fade out. isShowing is
 * set at the start and cleared only once the fade-out has ended, so an unforced line is turned
 * away during both fades too.
 */
#include "ui/game/OnCourtPersonaCard.h"

#include "ui/framework/AnimationUtils.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"

namespace xb {

OnCourtPersonaCard::OnCourtPersonaCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(PersonaCardText, "PersonaCardText", WidgetKind::Text);
    BindWidget(PersonaCardLogo, "PersonaCardLogo", WidgetKind::Image);
}

void OnCourtPersonaCard::Show(const std::string& text, const SportsTeam& logoTeam, bool force) {
    QQuickItem* card = Root();
    if (!card || (isShowing && !force)) return;
    isShowing = true;
    const int shown = ++shownCount;
    if (PersonaCardText) PersonaCardText->setProperty("text", QString::fromStdString(text));
    if (PersonaCardLogo)
        PictureCache::ShowIn(PersonaCardLogo,
                             QStringLiteral("persona_logo/") + QString::fromStdString(logoTeam.Id),
                             TeamUiUtils::GetTeamLogo(logoTeam));
    card->setVisible(true);
    AnimationUtils::Tween(card, "opacity", 1, FADE_DURATION_MS, AnimationUtils::GetShowEase(),
                          [card] {
                              QMetaObject::invokeMethod(card, "sparkle");
                              QMetaObject::invokeMethod(card, "shake");
                          });
    // The wait starts together with the fade-in, so the fade-out begins after 300 + 4000 = 4300
    // ms.
    UiTasks::Delay(this, FADE_DURATION_MS + SHOW_DURATION_MS, [this, shown] {
        if (shown != shownCount || !Root()) return;
        QPointer<OnCourtPersonaCard> self(this);
        AnimationUtils::Tween(Root(), "opacity", 0, FADE_DURATION_MS, AnimationUtils::GetHideEase(),
                              [self, shown] {
                                  // The number is checked again because a forced show can come
                                  // during the fade-out: if show 2 starts while show 1 fades, 1 no
                                  // longer equals 2 and this callback leaves the card alone.
                                  if (!self || shown != self->shownCount) return;
                                  self->isShowing = false;
                                  if (self->Root()) self->Root()->setVisible(false);
                              });
    });
}

} // namespace xb
