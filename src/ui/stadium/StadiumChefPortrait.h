#pragma once
// The small drawn face of a chef: skin and hair in the chef's colours, the
// hair cut by gender, one of three expressions; or an empty spot with a plus
// sign while the stadium has no chef.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class StadiumChef;

class StadiumChefPortrait : public VelkornComponent {
    Q_OBJECT

public:
    enum class FaceExpression { Smile = 0, Stars = 1, Bad = 2 };

    explicit StadiumChefPortrait(QQuickItem* root);

    void SetChef(const StadiumChef& chef);
    void SetExpression(FaceExpression expression);
    void SetCreationMode();
};

} // namespace xb
