/*
 * Compares test output with a stored golden text and explains a mismatch as a unified diff.
 * expectGolden() reads the stored file and, on a difference, hands both texts to unifiedDiff().
 * That splits them into lines, has editScript() align them through a longest common subsequence
 * table, and groups the edits into hunks. Nothing is kept in memory between calls; the .actual
 * file on disk is the only thing left behind.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace lv::test {
namespace {

// A last line without a line feed gets a visible mark, so "a" and "a\n" differ in the diff as
// well. Empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "\\ no line end");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  for (std::string& l : lines) {
    std::string shown;
    for (char c : l) shown += c == '\r' ? std::string("\\r") : std::string(1, c);
    l = shown;
  }
  return lines;
}

// Both indexes are set for every kind: for '-' b is the place reached in got, for '+' a is the
// place reached in want. The hunk headers need both.
struct Edit {
  char kind;  // ' ', '-', '+'
  std::size_t a, b;  // line index in want (for ' ', '-') and in got (for ' ', '+')
};

// The shortest edit script by longest common subsequence; golden files are
// small enough for the quadratic table.
std::vector<Edit> editScript(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<std::size_t>> lcs(n + 1, std::vector<std::size_t>(m + 1, 0));
  // lcs[i][j] is the common length of the lines from i and from j onward. Filling from the end
  // means the entries at i + 1 and j + 1 are ready when needed.
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
  std::vector<Edit> out;
  std::size_t i = 0, j = 0;
  // On a tie the removal goes first, so a changed line prints as '-' and then '+'.
  while (i < n || j < m) {
    if (i < n && j < m && a[i] == b[j]) {
      out.push_back({' ', i++, j++});
    } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
      out.push_back({'-', i++, j});
    } else {
      out.push_back({'+', i, j++});
    }
  }
  return out;
}

// `start` counts from 0: range(4, 3) gives "5,3", and range(4, 0) gives "4,0".
std::string range(std::size_t start, std::size_t count) {
  // A hunk of no lines is numbered by the line before it, as diff -u does.
  return std::to_string(count == 0 ? start : start + 1) + "," + std::to_string(count);
}

}  // namespace

std::string goldenPath(const std::string& folder, const std::string& name) {
  return std::string(LV_SOURCE_DIR) + "/tests/" + folder + "/golden/" + name;
}

std::string unifiedDiff(const std::string& want, const std::string& got, const std::string& wantName,
                        const std::string& gotName) {
  if (want == got) return "";
  const std::vector<std::string> a = splitLines(want), b = splitLines(got);
  const std::vector<Edit> edits = editScript(a, b);
  constexpr std::size_t context = 3;
  std::string out = "--- " + wantName + "\n+++ " + gotName + "\n";
  std::size_t k = 0;
  while (k < edits.size()) {
    while (k < edits.size() && edits[k].kind == ' ') ++k;
    if (k == edits.size()) break;
    // A hunk: from `context` lines before this change to `context` lines
    // after the last change that is at most 2 * context lines further on.
    const std::size_t first = k >= context ? k - context : 0;
    std::size_t last = k;
    // Changes at edits 10 and 17, with six equal lines between, share a hunk. With the second at
    // 18 the first hunk ends before 14 and the next begins at 15, so hunks never overlap.
    for (std::size_t e = k; e < edits.size(); ++e) {
      if (edits[e].kind != ' ') last = e;
      else if (e - last > 2 * context) break;
    }
    const std::size_t end = std::min(edits.size(), last + context + 1);
    std::size_t countA = 0, countB = 0;
    for (std::size_t e = first; e < end; ++e) {
      if (edits[e].kind != '+') ++countA;
      if (edits[e].kind != '-') ++countB;
    }
    out += "@@ -" + range(edits[first].a, countA) + " +" + range(edits[first].b, countB) + " @@\n";
    for (std::size_t e = first; e < end; ++e) {
      const Edit& d = edits[e];
      out += d.kind;
      out += (d.kind == '+' ? b[d.b] : a[d.a]) + "\n";
    }
    k = end;
  }
  return out;
}

void expectGolden(const std::string& got, const std::string& folder, const std::string& name) {
  const std::string path = goldenPath(folder, name);
  const std::string actual = path + ".actual";
  // Binary mode keeps line ends as they are on disk.
  std::ifstream in(path, std::ios::binary);
  std::stringstream want;
  if (in) want << in.rdbuf();
  if (in && want.str() == got) {
    std::remove(actual.c_str());
    return;
  }
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // failure is reported.
  std::ofstream(actual, std::ios::binary) << got;
  if (!in) {
    ADD_FAILURE() << "no golden file " << path << "; what was got is in " << actual;
    return;
  }
  ADD_FAILURE() << "differs from golden " << path << " (what was got is in " << actual << "):\n"
                << unifiedDiff(want.str(), got, path, actual);
}

}  // namespace lv::test
