#include <exception>
#include <iostream>

#include "core/runner.h"

int main(int argc, char** argv) {
  try {
    return core::runMain(argc, argv);
  } catch (const std::exception& e) {
    // A window or renderer that cannot be made: say why instead of aborting.
    std::cerr << "grumbletusk: " << e.what() << "\n";
    return 1;
  }
}
