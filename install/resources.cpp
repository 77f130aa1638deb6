/*
 * Registers the logo picture under the id that the logo window loads.
 */
#include "install/resources.h"

#include "app/logopicture.h"

#include "platform/owl/module.h"

namespace installer {

void AddInstallResources(TModule* module) {
    TModule::Of(module).AddBitmap(IDB_INSTALL_LOGO, quilvera::LogoPicture());
}

} // namespace installer
