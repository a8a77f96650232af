#pragma once
// The stadium pictures the screens choose in code: a file of the stadium
// folder, and the plate that stands for a food's category.

#include "stadium/StadiumFood.h"

#include <QString>

namespace xb::StadiumPictures {

QString Of(const char* fileName);
QString OfFood(StadiumFood::FoodCategory category);

} // namespace xb::StadiumPictures
