/*
 * Fills one standings cell from a franchise and an optional ranking. The constructor binds the
 * items by name, and SetFranchise then writes logo, name, colour and points into them, keeping
 * neither argument.
 */
#include "ui/online/FranchiseCell.h"

#include "model/Strings.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/TeamVisuals.h"

namespace xb {

FranchiseCell::FranchiseCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(Button, "Button");
    BindWidget(FranchiseLogo, "FranchiseLogo", WidgetKind::Image);
    BindWidget(FranchiseName, "FranchiseName", WidgetKind::Text);
    BindWidget(FranchisePoints, "FranchisePoints", WidgetKind::Text);
}

void FranchiseCell::SetFranchise(const MpFranchise& franchise, bool shouldDisplayAltLogo,
                                 const MpTournamentFranchiseRanking* standing) {
    if (FranchiseLogo) {
        FranchiseLogo->setProperty("initials", TeamVisuals::initialsOf(QString::fromStdString(franchise.Name)));
        FranchiseLogo->setProperty(
            "logo", QString::fromStdString(shouldDisplayAltLogo ? franchise.AltLogo : franchise.Logo));
        FranchiseLogo->setProperty("teamColor", QString::fromStdString(franchise.Color));
    }
    SetText(FranchiseName, franchise.Name);
    // The name takes a parsed colour, while the logo item above takes the colour as the plain
    // string.
    if (FranchiseName) FranchiseName->setProperty("teamColor", ColorUtils::ParseColor(franchise.Color));
    // A null standing is a normal case and selects the no-standing text. Otherwise the formatter
    // receives the ordinal first and the points second.
    SetText(FranchisePoints, standing
                                 ? GetString("mp_franchise_ranking_formatter",
                                             {Strings::getOrdinalFor(standing->ranking), standing->points})
                                 : GetString("mp_franchise_no_standing"));
}

} // namespace xb
