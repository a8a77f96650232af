/*
 * Shows one secret in either its locked or its unlocked state, switching the two sprites and the
 * text together on each SetSecret call.
 */
#include "ui/storyline/RivalrySecretCell.h"

#include "ui/framework/ItemProperties.h"

namespace xb {

RivalrySecretCell::RivalrySecretCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(SecretImage, "SecretImage", WidgetKind::Image);
    BindWidget(SecretText, "SecretText", WidgetKind::Text);
    BindWidget(LockedSprite, "LockedSprite", WidgetKind::Image);
    BindWidget(UnlockedSprite, "UnlockedSprite", WidgetKind::Image);
}

void RivalrySecretCell::SetSecret(const std::string& secret, bool isUnlocked) {
    SetVisible(LockedSprite, !isUnlocked);
    SetVisible(UnlockedSprite, isUnlocked);
    SetText(SecretText, isUnlocked ? secret : GetString("rivalry_secret_locked"));
    // Keeps the layout's state in step; RivalryScreen also recognises its cells by the presence of
    // this property.
    if (Root()) Root()->setProperty("unlocked", isUnlocked);
}

} // namespace xb
