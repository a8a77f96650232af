// The game's window: everything is set up by the interface's host.
#include "ui/framework/AppHost.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(XB_UiPlugin)

int main(int argc, char** argv) {
    return xb::AppHost::Run(argc, argv, XB_VERSION, XB_DEFAULT_ASSETS_DIR);
}
