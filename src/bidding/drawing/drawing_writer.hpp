#pragma once
// Building a flowchart's drawing file from its node table and its texts: boxes laid out from
// the yes/no structure (yes goes down, no goes right), lines and exits from the branches, and
// the texts packed with a decoding tree made for them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bidding/flowchart.hpp"

namespace vexor {

// The texts of one chart as written by its author: one paragraph each, wrapped when built.
struct ChartTexts {
  std::string intro;
  std::vector<std::string> box;   // per node: the question or the call
  std::vector<std::string> note;  // per node: the commentary
};

struct ChartTextsRead {
  ChartTexts texts;
  std::string problem;  // empty when the file was sound
};

// The text file format: "@intro", "@N box" and "@N note" open a text, whose lines follow
// until the next "@" line; lines starting with "//" are remarks.
ChartTextsRead ParseChartTexts(std::string_view content, int nodeCount);

// Words of `text` in lines of at most `width` characters (a longer word stands alone).
std::vector<std::string> WrapText(std::string_view text, std::size_t width);

inline constexpr std::size_t kBoxTextWidth = 22;
inline constexpr std::size_t kCommentWidth = 60;
inline constexpr std::size_t kIntroWidth = 64;

struct DrawingBuild {
  std::vector<std::uint8_t> bytes;
  std::string problem;  // empty on success
};

// The drawing file of `chart` with `texts`; a text too long for its slot, or a character the
// file cannot hold, is a problem.
DrawingBuild BuildFlowchartDrawing(const Flowchart& chart, const ChartTexts& texts);

}  // namespace vexor
