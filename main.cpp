#include "core/runner.h"

int main(int argc, char** argv) { return core::runMain(argc, argv); }
