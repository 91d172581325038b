// The one host binary of the programs; the name it is started by picks the program.
#include "platform/host.h"

int main(int argc, char** argv) {
    platform::ProgramTable programs;
    return platform::RunHost(argc, argv, programs, "");
}
