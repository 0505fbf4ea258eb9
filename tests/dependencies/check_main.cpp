// Checks the module rules over the source tree named on the command line (see
// dependency_check.h); prints every broken rule and exits 1 when there is one.
#include <cstdio>

#include "tests/dependencies/dependency_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SOURCE_TREE\n", argv[0]);
    return 2;
  }
  const auto findings = hp::test::checkModuleDependencies(argv[1]);
  for (const auto& finding : findings) std::printf("%s\n", hp::test::describe(finding).c_str());
  if (!findings.empty()) {
    std::printf("%zu broken module rule(s); see tests/dependencies/dependency_check.h\n", findings.size());
    return 1;
  }
  std::printf("module dependencies: all rules hold\n");
  return 0;
}
