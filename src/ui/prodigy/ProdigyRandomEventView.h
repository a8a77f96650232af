#pragma once
// The popup of a prodigy's story event: its title, text and answers over the
// coach team's backdrop, or over a plain colour under a portrait. Once an
// answer is picked its consequence and rewards replace the text, the rewards
// are applied and saved, and the only button left closes the popup.

#include "careers/ProdigyRandomEvent.h"
#include "ui/framework/GamePopup.h"

#include <memory>
#include <vector>

namespace xb {

class ProdigyCharacter;
class ProdigyMainScreen;
class SportsTeam;

class ProdigyRandomEventView : public GamePopup {
    Q_OBJECT

public:
    static constexpr int BUTTONS = 3;

    ProdigyRandomEventView(QQuickItem* root, ProdigyMainScreen& owner);

    void Show(const SportsTeam* coachTeam, ProdigyCharacter& character,
              std::shared_ptr<ProdigyRandomEvent> randomEvent);
    void OnChoiceClick(int index);
    void Hide() override;
    bool IsShown() const;

    QPointer<QQuickItem> TeamBackground;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> EventTitle;
    QPointer<QQuickItem> EventText;
    std::vector<QPointer<QQuickItem>> ActionButtons;
    std::vector<QPointer<QQuickItem>> ActionButtonTexts;

private:
    std::string Expand(const std::string& text) const;

    ProdigyMainScreen& owner;
    ProdigyCharacter* character = nullptr;
    std::shared_ptr<ProdigyRandomEvent> randomEvent;
    bool hasPicked = false;
};

} // namespace xb
