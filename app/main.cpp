// The dictionary program's entry function.
#include "app/quilvera.h"

int OwlMain(int argc, char* argv[]) {
    return quilvera::RunQuilvera(argc, argv);
}
