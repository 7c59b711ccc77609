/*
 * Hands the command line to the test registry; its failure count becomes the exit status.
 */
#include "TestRegistry.h"

int main(int argc, char** argv) { return testsupport::runRegisteredTests(argc, argv); }
