#pragma once
// A flowchart's drawing: the boxes with their positions, lines and exits, and the texts of the
// boxes, commentaries and introduction, read from the chart's drawing file. Nothing in a file is
// trusted: a file with any fault is refused whole, so the viewer never walks a broken drawing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bidding/flowchart.hpp"

namespace vexor {

enum BoxKind : std::uint8_t { kBoxConnector = 0, kBoxEnd = 1, kBoxDecision = 2 };
enum BoxSide : std::uint8_t { kSideTop = 0, kSideRight = 1, kSideBottom = 2, kSideLeft = 3 };

inline constexpr int kDrawingOffsetCount = 5;
inline constexpr int kDrawingHeaderBytes = 2 * kDrawingOffsetCount;
inline constexpr int kBoxRecordBytes = 10;
inline constexpr int kBoxXStep = 6;        // pixels per unit of a box's x
inline constexpr int kBoxYStep = 10;       // pixels per unit of a box's y
inline constexpr int kTreeCharBase = 128;  // a tree value at or above it is a character
inline constexpr int kDecisionNoExit = 0;
inline constexpr int kDecisionYesExit = 1;

// A line link or an exit: the other box and the side the line leaves from.
struct BoxLink {
  std::uint8_t box = 0;
  std::uint8_t side = kSideTop;
  friend bool operator==(const BoxLink&, const BoxLink&) = default;
};

struct DrawingBox {
  std::uint8_t kind = kBoxConnector;
  std::uint8_t linkCount = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint8_t node = 0;
  std::uint8_t firstLink = 0;
  std::uint8_t firstExit = 0;
  friend bool operator==(const DrawingBox&, const DrawingBox&) = default;
};

// How many exits a box of `kind` has: two for a decision, one for a connector, none for an end.
int ExitCountOf(std::uint8_t kind);

struct FlowchartDrawing {
  std::vector<std::uint8_t> tree;       // byte pairs: tree[2 * node + bit]
  std::vector<std::uint16_t> lines;     // offsets into textBlock; 0 ends a text
  std::vector<std::uint8_t> textBlock;  // per line: length byte, then the packed codes
  std::vector<BoxLink> links;
  std::vector<BoxLink> exits;
  std::vector<DrawingBox> boxes;

  // The lines of the text at line-table `index`; none when the index holds no text. Line 0 is
  // a real line: some charts' introductions begin there.
  std::vector<std::string> Text(int index) const;
  // A node's box text or commentary: index 0 is how a node says it has none.
  std::vector<std::string> NodeText(int index) const;
  std::span<const BoxLink> LinksOf(int box) const;
  std::span<const BoxLink> ExitsOf(int box) const;
  // The first decision or end box showing `node`; -1 when none does.
  int BoxOfNode(int node) const;
  bool empty() const { return boxes.empty(); }
};

struct DrawingRead {
  FlowchartDrawing drawing;  // empty when refused
  std::string problem;       // empty when the file was sound
  bool ok() const { return problem.empty(); }
};

// Reads a drawing of `chart` from the bytes of its file; a fault anywhere refuses it whole.
DrawingRead ReadFlowchartDrawing(std::span<const std::uint8_t> bytes, const Flowchart& chart);
// The chart's file (its registry fileName) in `folder`; a missing file is refused like a bad one.
DrawingRead LoadFlowchartDrawing(const std::filesystem::path& folder, int flowchartIndex);

// The decoded characters of one line stored at `offset` of the text block; nullopt when the
// line runs past the block, the tree loops or leads outside itself.
std::optional<std::string> DecodeTextLine(std::span<const std::uint8_t> tree,
                                          std::span<const std::uint8_t> block, std::size_t offset);

// The "#" codes replaced by two-digit numbers (a blank for a tens digit of 0), from the 1NT
// lower limit of the side to act and that of the opponents; the suit characters 3 to 6 shown
// as the letters H, D, C, S.
std::string ExpandNumberCodes(std::string_view line, int ownNtLower, int theirNtLower);
std::string ShowSuitLetters(std::string_view text);

// Texts shown as one paragraph: the lines without their leading blanks, joined by single spaces.
std::string JoinTextLines(const std::vector<std::string>& lines);

// Moving about the drawing. Connectors are passed through, onward by their exit and back by
// their first link, within as many steps as there are boxes. -1 when there is nowhere to go.
int FollowExit(const FlowchartDrawing& drawing, int box, int exit);
int NeighbourOnSide(const FlowchartDrawing& drawing, int box, int side);

}  // namespace vexor
