#pragma once
// The hub's keyed texts, looked up and filled with their numbers.

#include "sports/baseball/SeasonHubRules.h"
#include "ui/framework/VelkornComponent.h"

#include <QString>

namespace xb {

inline QString HubString(const VelkornComponent& component, const HubText& text) {
    const auto& args = text.args;
    std::string value;
    switch (args.size()) {
    case 0:
        value = component.GetString(text.key);
        break;
    case 1:
        value = component.GetString(text.key, {args[0]});
        break;
    default:
        value = component.GetString(text.key, {args[0], args[1]});
        break;
    }
    return QString::fromStdString(value);
}

} // namespace xb
