/*
 * Passes a chef's look to the drawn item as properties, which the item's own code turns into the
 * face.
 */
#include "ui/stadium/StadiumChefPortrait.h"

#include "stadium/StadiumChef.h"
#include "ui/framework/ColorUtils.h"

namespace xb {

StadiumChefPortrait::StadiumChefPortrait(QQuickItem* root) : VelkornComponent(root, root) {}

void StadiumChefPortrait::SetChef(const StadiumChef& chef) {
    QQuickItem* root = Root();
    if (!root) return;
    // The chef's colours are stored without the leading "#", so it is added before parsing.
    root->setProperty("skinColor", ColorUtils::ParseColor("#" + chef.SkinColor));
    root->setProperty("hairColor", ColorUtils::ParseColor("#" + chef.HairColor));
    root->setProperty("female", chef.IsFemale());
    root->setProperty("creationMode", false);
    // Each new chef starts with a smile, so a caller wanting another face must call SetExpression
    // after SetChef.
    SetExpression(FaceExpression::Smile);
}

void StadiumChefPortrait::SetExpression(FaceExpression expression) {
    if (QQuickItem* root = Root()) root->setProperty("expression", static_cast<int>(expression));
}

void StadiumChefPortrait::SetCreationMode() {
    if (QQuickItem* root = Root()) root->setProperty("creationMode", true);
}

} // namespace xb
