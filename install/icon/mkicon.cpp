// mkicon: writes the dictionary program's icon (resource 1001 of the program, app/resources.h) as a PNG
// file, for the distribution, whose menu entry shows it.
//
//   mkicon <output.png>
//
// Exit status 0, or 1 with a message.
#include "app/resources.h"
#include "platform/owl/module.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mkicon <output.png>\n";
        return 1;
    }
    quilvera::RegisterProgramResources();
    const TBitmapData* icon = TModule::Program().FindIcon(quilvera::IDI_PROGRAM);
    if (icon == nullptr || !TModule::SaveBitmapFile(*icon, argv[1])) {
        std::cerr << "mkicon: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
