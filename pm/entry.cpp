// The program's entry point: everything else is in the front end's library.
#include "pm/program.h"

int main(int argc, char** argv) { return program_main(argc, argv); }
