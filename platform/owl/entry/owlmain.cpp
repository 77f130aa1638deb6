// The class library's start-up: the process entry calls the program's OwlMain with the command line
// once the static objects exist.
#include "platform/owl/applicat.h"

int main(int argc, char* argv[]) {
    return OwlMain(argc, argv);
}
