/*
 * Turns the bytes of a flowchart drawing into tables of boxes, lines and packed text, and answers
 * questions about them. Loading slices the bytes by the offsets at their start, fills the tables,
 * then compares them with the flowchart the drawing belongs to; a refusal gives a reason instead
 * of a drawing. Text stays packed and is decoded at each request, while number codes and suit
 * bytes are replaced in a separate step. Moving between boxes passes over connectors, so a caller
 * lands on a decision or end box, or gets -1.
 */
#include "bidding/drawing/drawing.hpp"

#include <array>
#include <fstream>
#include <iterator>

#include "bidding/registry.hpp"

namespace vexor {

namespace {

// Larger than any drawing the 16-bit offsets can address; a bigger file is not one of ours.
constexpr std::uintmax_t kLargestDrawingFile = 65535 + 256 * kBoxRecordBytes;

// Low byte first: 0x34 0x12 reads as 0x1234. The caller must make sure that at + 1 is still inside
// the bytes.
std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// A last unpaired byte would be dropped silently, which is why ReadFlowchartDrawing refuses tables
// of odd size before it calls this.
std::vector<BoxLink> ReadLinks(std::span<const std::uint8_t> bytes) {
  std::vector<BoxLink> links;
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
    links.push_back({bytes[at], bytes[at + 1]});
  return links;
}

// A refusal pairs an empty drawing with the reason and a success pairs a filled drawing with an
// empty reason, so a half-read drawing never gets out.
DrawingRead Refused(std::string problem) { return {{}, std::move(problem)}; }

bool BoxKindFitsNode(std::uint8_t kind, std::int8_t nodeKind) {
  if (kind == kBoxDecision) return nodeKind == kNodeTest;
  if (kind == kBoxEnd) {
    return nodeKind == kNodeFixedCall || nodeKind == kNodeComputedCall || nodeKind == kNodeJump;
  }
  return true;  // a connector shows no node
}

std::string CheckBoxes(const FlowchartDrawing& d, const Flowchart& chart) {
  const auto boxCount = d.boxes.size();
  for (std::size_t i = 0; i < boxCount; ++i) {
    const DrawingBox& box = d.boxes[i];
    const std::string where = "box " + std::to_string(i);
    // Has to come first: for an unknown kind BoxKindFitsNode would answer true and ExitCountOf
    // would count no exits.
    if (box.kind > kBoxDecision) return where + ": unknown kind";
    if (box.kind != kBoxConnector && box.node >= chart.nodes.size()) {
      return where + ": node index outside the flowchart";
    }
    // Indexes the flowchart's nodes with box.node, so it relies on the range test just above.
    if (box.kind != kBoxConnector && !BoxKindFitsNode(box.kind, chart.nodes[box.node].kind)) {
      return where + ": kind does not match its node";
    }
    if (box.firstLink + box.linkCount > d.links.size()) return where + ": links outside the table";
    if (box.firstExit + ExitCountOf(box.kind) > static_cast<int>(d.exits.size())) {
      return where + ": exits outside the table";
    }
  }
  for (const auto* table : {&d.links, &d.exits}) {
    for (const BoxLink& link : *table) {
      // Onward and Back index the boxes with these numbers without an upper bound check of their
      // own, so a line to a box that does not exist must stop here.
      if (link.box >= boxCount || link.side > kSideLeft) return "a line leads outside the boxes";
    }
  }
  // Every connector must lead on to a real box: a chain of connectors that loops is refused.
  for (std::size_t i = 0; i < boxCount; ++i) {
    if (d.boxes[i].kind != kBoxConnector) continue;
    std::size_t at = i;
    std::size_t steps = 0;
    // A chain without a repeat holds at most boxCount connectors, so still standing on one after
    // more moves than that proves a loop. With 3 boxes the walk gives up after 4 moves.
    while (d.boxes[at].kind == kBoxConnector && steps++ <= boxCount)
      at = d.exits[d.boxes[at].firstExit].box;
    if (d.boxes[at].kind == kBoxConnector) return "box " + std::to_string(i) + ": connectors loop";
  }
  return {};
}

std::string CheckTexts(const FlowchartDrawing& d) {
  for (const std::uint16_t offset : d.lines) {
    // Offset 0 marks the end of a run of lines, as Text reads it, and has nothing to decode.
    if (offset == 0) continue;
    if (!DecodeTextLine(d.tree, d.textBlock, offset)) return "a text line cannot be decoded";
  }
  return {};
}

}  // namespace

// A box stores only where its exits begin; their number follows from its kind. The range check at
// loading and ExitsOf both count with this, so they must keep agreeing.
int ExitCountOf(std::uint8_t kind) {
  if (kind == kBoxDecision) return 2;
  if (kind == kBoxConnector) return 1;
  return 0;
}

// A line is a length byte followed by that many characters, each coded as a path of bits down the
// tree. Node n has its two branches at tree[2n] and tree[2n + 1]; a value below kTreeCharBase is
// the next node, any other is a character. Length 0 gives an empty string, while a bad offset, a
// looping tree or bits that run out give no value.
std::optional<std::string> DecodeTextLine(std::span<const std::uint8_t> tree,
                                          std::span<const std::uint8_t> block, std::size_t offset) {
  if (offset >= block.size()) return std::nullopt;
  const std::size_t length = block[offset];
  const std::size_t treeNodes = tree.size() / 2;
  // The code starts in the byte after the length: for offset 10 that is bit 88, the lowest bit of
  // byte 11.
  std::size_t bit = (offset + 1) * 8;
  const std::size_t endBit = block.size() * 8;
  std::string line;
  while (line.size() < length) {
    std::size_t node = 0;
    // A path down the tree visits each node at most once; a longer one is a loop.
    for (std::size_t steps = 0;; ++steps) {
      // Tested before both reads below, because node comes from the file and the bits may run past
      // the block.
      if (node >= treeNodes || steps > treeNodes || bit >= endBit) return std::nullopt;
      const int b = (block[bit / 8] >> (bit % 8)) & 1;
      ++bit;
      const std::uint8_t value = tree[2 * node + static_cast<std::size_t>(b)];
      if (value >= kTreeCharBase) {
        line.push_back(static_cast<char>(value - kTreeCharBase));
        break;
      }
      node = value;
    }
  }
  return line;
}

// The parts follow one another: offsets, tree up to o[0], line offsets up to o[1], text up to
// o[2], links up to o[3], exits up to o[4], and then the boxes.
DrawingRead ReadFlowchartDrawing(std::span<const std::uint8_t> bytes, const Flowchart& chart) {
  if (bytes.size() < kDrawingHeaderBytes) return Refused("the file is too short");
  std::array<std::size_t, kDrawingOffsetCount> o{};
  for (std::size_t i = 0; i < o.size(); ++i) o[i] = Word(bytes, 2 * i);
  std::size_t previous = kDrawingHeaderBytes;
  for (const std::size_t offset : o) {
    // Equal neighbours are allowed and mean an empty part. Rising order keeps the unsigned
    // differences below from wrapping and each slice inside the bytes.
    if (offset < previous || offset > bytes.size()) return Refused("the offsets are out of order");
    previous = offset;
  }
  const auto even = [](std::size_t n) { return n % 2 == 0; };
  // The text block, o[1] to o[2], is left out because its lines start at any byte.
  if (!even(o[0] - kDrawingHeaderBytes) || !even(o[1] - o[0]) || !even(o[3] - o[2]) ||
      !even(o[4] - o[3])) {
    return Refused("a table has an odd size");
  }
  // The number of boxes comes from the flowchart, not the file; bytes after the last box are
  // ignored.
  const std::size_t boxBytes = static_cast<std::size_t>(chart.boxCount) * kBoxRecordBytes;
  if (bytes.size() < o[4] + boxBytes) return Refused("the file is truncated");

  FlowchartDrawing d;
  d.tree.assign(bytes.begin() + kDrawingHeaderBytes, bytes.begin() + static_cast<long>(o[0]));
  if (d.tree.empty()) return Refused("there is no decoding tree");
  for (std::size_t at = o[0]; at < o[1]; at += 2) d.lines.push_back(Word(bytes, at));
  d.textBlock.assign(bytes.begin() + static_cast<long>(o[1]),
                     bytes.begin() + static_cast<long>(o[2]));
  d.links = ReadLinks(bytes.subspan(o[2], o[3] - o[2]));
  d.exits = ReadLinks(bytes.subspan(o[3], o[4] - o[3]));
  for (std::size_t i = 0; i < chart.boxCount; ++i) {
    const std::size_t at = o[4] + i * kBoxRecordBytes;
    d.boxes.push_back({bytes[at], bytes[at + 1], static_cast<std::int16_t>(Word(bytes, at + 2)),
                       static_cast<std::int16_t>(Word(bytes, at + 4)), bytes[at + 6], bytes[at + 7],
                       bytes[at + 8]});
  }
  if (d.boxes.empty()) return Refused("there are no boxes");
  if (std::string problem = CheckBoxes(d, chart); !problem.empty()) return Refused(problem);
  if (std::string problem = CheckTexts(d); !problem.empty()) return Refused(problem);
  return {std::move(d), {}};
}

DrawingRead LoadFlowchartDrawing(const std::filesystem::path& folder, int flowchartIndex) {
  const Flowchart* chart = FlowchartAt(flowchartIndex);
  if (!chart) return Refused("there is no such flowchart");
  const std::filesystem::path path = folder / std::string(chart->fileName);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return Refused("the drawing file cannot be opened");
  // Checked before reading, so an oversized file is never brought into memory.
  if (size > kLargestDrawingFile) return Refused("the drawing file is too large");
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  // A file whose size could be read but which does not open ends here: the failed open sets
  // failbit without eofbit.
  if (!in && !in.eof()) return Refused("the drawing file cannot be read");
  return ReadFlowchartDrawing(bytes, *chart);
}

// Reads from line number index up to the next zero offset or the end of the table. With offsets 0,
// 40, 52, 0, index 1 gives two lines, index 2 only the second and index 3 none.
std::vector<std::string> FlowchartDrawing::Text(int index) const {
  std::vector<std::string> text;
  if (index < 0) return text;
  for (auto at = static_cast<std::size_t>(index); at < lines.size() && lines[at] != 0; ++at) {
    text.push_back(DecodeTextLine(tree, textBlock, lines[at]).value_or(std::string{}));
  }
  return text;
}

// For a node, index 0 means no text, whereas Text(0) would start at the first line of the table.
std::vector<std::string> FlowchartDrawing::NodeText(int index) const {
  return index == 0 ? std::vector<std::string>{} : Text(index);
}

// The span points into this drawing's own table, so it must not outlive the drawing or a change to
// its links.
std::span<const BoxLink> FlowchartDrawing::LinksOf(int box) const {
  if (box < 0 || static_cast<std::size_t>(box) >= boxes.size()) return {};
  const DrawingBox& b = boxes[static_cast<std::size_t>(box)];
  return std::span<const BoxLink>(links).subspan(b.firstLink, b.linkCount);
}

std::span<const BoxLink> FlowchartDrawing::ExitsOf(int box) const {
  if (box < 0 || static_cast<std::size_t>(box) >= boxes.size()) return {};
  const DrawingBox& b = boxes[static_cast<std::size_t>(box)];
  return std::span<const BoxLink>(exits).subspan(b.firstExit,
                                                 static_cast<std::size_t>(ExitCountOf(b.kind)));
}

// Connectors are skipped because their node number is never checked and may match by chance. When
// several boxes show the node, the first in the table wins.
int FlowchartDrawing::BoxOfNode(int node) const {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].kind != kBoxConnector && boxes[i].node == node) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// Halving rounds down: code '3' with their = 15 gives 7 + 8 = 15. The result may be negative,
// which the caller treats like the -1 for an unknown code.
int CodeValue(char code, int own, int their) {
  constexpr std::array<int, 11> kLetterTotals{23, 26, 31, 32, 33, 34, 35, 36, 37, 22, 24};
  switch (code) {
    case '0':
      return own;
    case '1':
      return own + 1;
    case '2':
      return own + 2;
    case '3':
      return their / 2 + 8;
    case '4':
      return their / 2 - 2;
    case '5':
      return 25 - own;
    case '6':
      return 26 - own;
    case '7':
      return 24 - own;
    case '8':
      return 23 - own;
    case '9':
      return own;
    case 'a':
      return 29 - own;
    case 'b':
      return 31 - own;
    case 'c':
      return 30 - own;
    case 'd':
      return 21 - own;
    default:
      break;
  }
  // 'B' picks the second total, 26, so own = 16 gives 10.
  if (code >= 'A' && code <= 'K') return kLetterTotals[static_cast<std::size_t>(code - 'A')] - own;
  return -1;
}

// Moves through connectors from `box` by `step` (a connector's exit or its first link).
template <typename Step>
int PassConnectors(const FlowchartDrawing& d, int box, Step step) {
  // Loading refuses loops along exits but does not walk the links, so this limit is what ends a
  // ring of connectors met on the way back.
  for (std::size_t steps = 0; box >= 0 && steps <= d.boxes.size(); ++steps) {
    if (d.boxes[static_cast<std::size_t>(box)].kind != kBoxConnector) return box;
    box = step(box);
  }
  return -1;
}

int Onward(const FlowchartDrawing& d, int box) {
  return PassConnectors(d, box, [&](int at) {
    const auto exits = d.ExitsOf(at);
    return exits.empty() ? -1 : exits[0].box;
  });
}

// Follows only the first link of each connector, so where several lines join, the others are not
// tried.
int Back(const FlowchartDrawing& d, int box) {
  return PassConnectors(d, box, [&](int at) {
    const auto links = d.LinksOf(at);
    return links.empty() ? -1 : links[0].box;
  });
}

}  // namespace

// A '#' and its code character become two characters, which keeps the line's width. With a lower
// limit of 16, "#6" becomes "10" and "#7" becomes " 8".
std::string ExpandNumberCodes(std::string_view line, int ownNtLower, int theirNtLower) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const int value = line[i] == '#' && i + 1 < line.size()
                          ? CodeValue(line[i + 1], ownNtLower, theirNtLower)
                          : -1;
    // Unknown codes and values that do not fit two digits leave the '#' as it stands; the
    // character after it is then copied in its own turn.
    if (value < 0 || value > 99) {
      out.push_back(line[i]);
      continue;
    }
    out.push_back(value >= 10 ? static_cast<char>('0' + value / 10) : ' ');
    out.push_back(static_cast<char>('0' + value % 10));
    ++i;
  }
  return ShowSuitLetters(out);
}

std::string ShowSuitLetters(std::string_view text) {
  std::string out(text);
  // One byte becomes one letter, so the width holds, and no letter written is itself a tested
  // value.
  for (char& c : out) {
    if (c == 3) c = 'H';
    if (c == 4) c = 'D';
    if (c == 5) c = 'C';
    if (c == 6) c = 'S';
  }
  return out;
}

// Blank lines vanish and leading spaces go, but trailing ones stay: "  12+", "   " and " or 5"
// join to "12+ or 5".
std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    if (!joined.empty()) joined.push_back(' ');
    joined += line.substr(start);
  }
  return joined;
}

// An exit number the box does not have gives -1, so an end box, which has no exits, always does.
int FollowExit(const FlowchartDrawing& d, int box, int exit) {
  const auto exits = d.ExitsOf(box);
  if (exit < 0 || static_cast<std::size_t>(exit) >= exits.size()) return -1;
  return Onward(d, exits[static_cast<std::size_t>(exit)].box);
}

// A decision's own exits are tried before the lines leading in, so an exit wins when both lie on
// the same side.
int NeighbourOnSide(const FlowchartDrawing& d, int box, int side) {
  if (box < 0 || static_cast<std::size_t>(box) >= d.boxes.size()) return -1;
  if (d.boxes[static_cast<std::size_t>(box)].kind == kBoxDecision) {
    const auto exits = d.ExitsOf(box);
    for (std::size_t i = 0; i < exits.size(); ++i) {
      if (exits[i].side == side) return Onward(d, exits[i].box);
    }
  }
  for (const BoxLink& link : d.LinksOf(box)) {
    // The exclusive or turns a side into its opposite, 0 with 2 and 1 with 3: a line leading in is
    // matched on the opposite side, an exit on the side itself.
    if (link.side == (side ^ 2)) return Back(d, link.box);
  }
  return -1;
}

}  // namespace vexor
