/*
 * Writes model values into layout items by property name, so the screens need no C++ type for the
 * cells. The names used here must match those the layout declares. Each helper does nothing when
 * given a null item, which lets callers pass on a widget that was not bound.
 */
#pragma once
// Small view helpers the expedition screens share.

#include "model/StringExtensions.h"
#include "stadium/ExpeditionArcheologist.h"
#include "stadium/ExpeditionArtefact.h"
#include "stadium/ExpeditionsData.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "ui/framework/VelkornComponent.h"

#include <QQuickItem>

namespace xb::ExpeditionUi {

// A progress bar of the layout moved to `value` between 0 and `max`.
inline void UpdateBar(QQuickItem* bar, double value, double max) {
    // updateBar is found by name at run time and takes its arguments as QVariant, in the order
    // value, minimum, maximum. A morale of 40 is sent as 40.0, 0.0 and the maximum.
    if (bar)
        QMetaObject::invokeMethod(bar, "updateBar", Q_ARG(QVariant, value), Q_ARG(QVariant, 0.0),
                                  Q_ARG(QVariant, max));
}

// An artefact cell of the layout shows the piece.
inline void SetArtefact(QQuickItem* cell, const ExpeditionArtefact& artefact) {
    if (!cell) return;
    cell->setProperty("artefactName", QString::fromStdString(artefact.Name));
    cell->setProperty("artefactDescription", QString::fromStdString(artefact.Description));
    // Sent as a plain number, so the layout depends on the order of the rarity values.
    cell->setProperty("rarity", static_cast<int>(artefact.Rarity));
    cell->setProperty("hasLink", artefact.HasSafeLink());
}

// An archaeologist cell of the layout shows the member, priced when for hire.
inline void SetArcheologist(QQuickItem* cell, const ExpeditionArcheologist& archeologist,
                            const ExpeditionsData& data, bool isForHire, const VelkornComponent& texts) {
    if (!cell) return;
    const auto& textEngine = DataContainer::Instance().ProceduralTextEngine;
    std::string subtitle = archeologist.GetSubtitle(data);
    // Placeholders are filled in before the first letter is raised below, since the subtitle may
    // begin with one. Without a text engine the subtitle is shown as it came.
    if (textEngine) subtitle = textEngine->ReplaceAllProceduralText(subtitle);
    cell->setProperty("completeName", QString::fromStdString(archeologist.GetCompleteName()));
    cell->setProperty("subtitle", QString::fromStdString(StringExtensions::UcFirst(subtitle)));
    cell->setProperty("bio", QString::fromStdString(archeologist.Bio));
    // The text's arguments are positional: history, wit, charisma. The strings come from the
    // component passed in, as these free functions have no GetString of their own.
    cell->setProperty("skills", QString::fromStdString(texts.GetString(
                                    "expeditions_skills", {archeologist.HistorySkill, archeologist.WitSkill,
                                                           archeologist.CharismaSkill})));
    // The price is worked out only for hire. An empty string is written otherwise, so a price set
    // earlier on the same cell does not linger.
    cell->setProperty("price", isForHire ? QString::fromStdString(texts.GetString(
                                               "draft_scouts_scout_price", {archeologist.GetHirePrice()}))
                                         : QString());
    cell->setProperty("isHero", archeologist.IsHeroArcheologist);
}

} // namespace xb::ExpeditionUi
