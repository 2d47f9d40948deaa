// The program's entry point: everything else is in the front end's library.
#include "pm/program.h"

int main() { return program_main(); }
