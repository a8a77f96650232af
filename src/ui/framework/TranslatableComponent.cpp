#include "ui/framework/TranslatableComponent.h"

#include "ui/framework/Translations.h"

namespace xb {

void TranslatableComponent::FindTextComponent() {
    if (!Text) Text = parent();
}

void TranslatableComponent::componentComplete() {
    FindTextComponent();
    if (!Text || ResKey.isEmpty()) return;
    // Desktop scaling never applies: this is the phone layout.
    Translations translations;
    Text->setProperty("text", translations.get(ResKey));
}

} // namespace xb
