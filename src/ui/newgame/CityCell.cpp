/*
 * Binds the items of one city cell and fills them from a City: the crests take its logo and
 * colour, the background its name, and the overlay its colour at an alpha set by the layout.
 */
#include "ui/newgame/CityCell.h"

#include "ui/framework/ColorUtils.h"

namespace xb {

CityCell::CityCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CityName, "CityName", WidgetKind::Text);
    BindWidget(CityBackground, "CityBackground", WidgetKind::Image);
    BindWidget(CityLogo, "CityLogo", WidgetKind::Image);
    BindWidget(Overlay, "Overlay");
    BindWidget(OverlayLogo, "OverlayLogo", WidgetKind::Image);
}

void CityCell::SetCity(const City& city, const QString& displayName) {
    if (CityName) CityName->setProperty("text", displayName);
    const QString logo = QString::fromStdString(city.logo);
    const QString color = QString::fromStdString(city.color);
    for (QQuickItem* image : {CityLogo.data(), OverlayLogo.data()}) {
        if (!image) continue;
        image->setProperty("teamColor", color);
        image->setProperty("logo", logo);
    }
    if (CityBackground)
        CityBackground->setProperty("city", city.IsCustom() ? QString() : QString::fromStdString(city.name));
    if (Overlay) {
        QColor tint = ColorUtils::ParseColor(color);
        // This replaces any alpha the parsed colour had. The 0.75 serves only without a root item;
        // a root that lacks overlayAlpha yields 0, a fully transparent overlay.
        tint.setAlphaF(Root() ? Root()->property("overlayAlpha").toFloat() : 0.75f);
        Overlay->setProperty("color", tint);
    }
}

} // namespace xb
