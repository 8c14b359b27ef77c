/*
 * Starts loginpad by handing its program description to the shared runtime.
 */
#include "Program.h"

int main(int argc, char** argv) { return gui::runMain(argc, argv, loginpad::makeProgram()); }
