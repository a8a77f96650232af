/*
 * Turns a player's traits into chips in a bottom sheet. Show opens the sheet, clears the chips of
 * the previous player, then makes one chip per text from GetListTraitsToDisplay. That method takes
 * the visible traits from WillEngine first and appends at most one relationship line from
 * MirelEngine.
 */
#include "ui/player/TraitsDialog.h"

#include "franchise/MirelEngine.h"
#include "franchise/WillEngine.h"

#include <QQmlComponent>

namespace xb {

TraitsDialog::TraitsDialog(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(TraitsContainer, "TraitsContainer");
    if (TraitsContainer) ChipTemplate = TraitsContainer->property("chipTemplate").value<QQmlComponent*>();
}

std::vector<std::string> TraitsDialog::GetListTraitsToDisplay(const SportsPlayer& player) const {
    std::vector<std::string> texts;
    for (const WillTrait& trait : WillEngine::GetInstance().GetTraitsForPlayer(player))
        if (!trait.IsHidden) texts.push_back(trait.Label);
    auto& mirel = MirelEngine::GetInstance();
    // Each missing step, from affair to personality to love relationship, returns the traits
    // collected so far, so the list is never lost for want of a partner.
    if (!mirel.HasPlayerALoveAffair(player)) return texts;
    const auto personality = mirel.GetNpcPersonnality(player, false);
    const NpcRelationship* love = personality ? personality->GetLoveRelationship() : nullptr;
    if (!love) return texts;
    const std::string partner = love->RelationshipNpc.FirstName + " " + love->RelationshipNpc.Name;
    if (love->Type == NpcRelationship::RelationshipType::Married)
        texts.push_back(GetString("traits_mirel_married", {partner}));
    else if (love->Type == NpcRelationship::RelationshipType::Dating)
        texts.push_back(GetString("traits_mirel_dating", {partner}));
    return texts;
}

void TraitsDialog::Show(const SportsPlayer& player) {
    GameBottomSheet::Show();
    if (TraitsContainer)
        for (QQuickItem* child : TraitsContainer->childItems()) {
            // deleteLater waits for the event loop, so the old chip is detached first; otherwise
            // it would still sit in the container beside the new ones.
            child->setParentItem(nullptr);
            child->deleteLater();
        }
    for (const std::string& text : GetListTraitsToDisplay(player))
        if (QQuickItem* chip = InstantiateTemplate(ChipTemplate, TraitsContainer, true))
            chip->setProperty("text", QString::fromStdString(text));
    SendEvent("EVENT_TRAITS_SHOW");
}

} // namespace xb
