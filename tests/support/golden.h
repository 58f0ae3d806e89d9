#pragma once
// Comparing what was printed or written with a golden file, byte for byte.
// On any mismatch (a missing golden file included) the test fails, what was
// got is left beside the golden file as NAME.actual, and a line diff from the
// golden text to it is printed. A match removes a NAME.actual left behind.
#include <string>

namespace lv::test {

// The golden file `name` under tests/<folder>/golden/.
std::string goldenPath(const std::string& folder, const std::string& name);

// Fails the current test unless `got` equals the golden file byte for byte.
void expectGolden(const std::string& got, const std::string& folder, const std::string& name);

// A unified diff (three lines of context) from `want` to `got`, line by line;
// each line's CR is shown as \r, so a difference in line ends can be seen.
// Empty when they are equal.
std::string unifiedDiff(const std::string& want, const std::string& got, const std::string& wantName,
                        const std::string& gotName);

}  // namespace lv::test
