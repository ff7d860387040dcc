// pivora: the command-line client of the menu object model.
#include <iostream>
#include <string>
#include <vector>

#include "tools/commands/command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status = pivora::cli::runCommandLine(args, std::cin, std::cout, std::cerr);
  std::cout.flush();
  return std::cout ? status : pivora::cli::kExitFailure;
}
