/*
 * Passes the arguments after the program name to RunVexor; its result is the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  return vexor::cli::RunVexor(words, {std::cout, std::cerr});
}
