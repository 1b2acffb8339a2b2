/*
 * Turns a flowchart's node table and its written texts into the bytes of a drawing file.
 * ParseChartTexts first sorts the text file into paragraphs. BuildFlowchartDrawing then wraps and
 * packs them, lays out the boxes, and writes header, tree, line table, text block, links, exits
 * and box records in that order. Box i shows node i, and the connectors come after the nodes, so a
 * node's number serves as its box number throughout. A fault is reported in `problem`, and the
 * bytes then stay empty.
 */
#include "bidding/drawing/drawing_writer.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <queue>

#include "bidding/drawing/drawing.hpp"

namespace vexor {

namespace {

// Grid of the layout in file units: a column is wide enough for a box of the widest text, a
// row tall enough for a box of the most lines.
constexpr int kColumnUnits = 30;
// With the drawing's steps of 6 and 10 pixels, a cell is 180 pixels wide and 90 high.
constexpr int kRowUnits = 9;
constexpr std::size_t kLargestIndex = 255;  // boxes, links and exits are addressed by a byte

// The carriage return counts as a blank because ParseChartTexts splits at the newline alone. The
// result is a view into `s`, so it lives no longer than the text behind it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Low byte first. A negative coordinate cast to 16 bits keeps its two's complement pattern.
void AppendWord(std::uint16_t value, std::vector<std::uint8_t>& out) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// --- layout ---

struct Edge {
  int from;
  int to;
  std::uint8_t side;  // the side of `from` the line leaves
};

// The three vectors run in parallel: exits[i] and links[i] belong to boxes[i], so a box must be
// added to all of them at once.
struct Layout {
  std::vector<DrawingBox> boxes;
  std::vector<std::vector<BoxLink>> exits;  // per box, in exit order
  std::vector<std::vector<BoxLink>> links;  // per box: the boxes it is reached from
};

// Yes below, no to the right in a column of its own; a node met again keeps its first place.
void Place(const Flowchart& chart, int node, int column, int row, int& lastColumn,
           std::vector<std::array<int, 2>>& at, std::vector<bool>& placed) {
  // This test also ends the recursion when a branch leads back to a node already met.
  if (placed[static_cast<std::size_t>(node)]) return;
  placed[static_cast<std::size_t>(node)] = true;
  at[static_cast<std::size_t>(node)] = {column, row};
  lastColumn = std::max(lastColumn, column);
  const FlowchartNode& n = chart.nodes[static_cast<std::size_t>(node)];
  if (n.kind != kNodeTest) return;
  // The whole yes branch is placed first, so lastColumn has passed every column it used and the no
  // branch starts in a free one. A question at column 0, row 0 with two end nodes puts yes at
  // column 0, row 1 and no at column 1, row 0.
  Place(chart, n.yes, column, row + 1, lastColumn, at, placed);
  if (!placed[n.no]) Place(chart, n.no, lastColumn + 1, row, lastColumn, at, placed);
}

// The y distance is converted to x units before the two are compared, since a unit of y covers
// more pixels. A box 30 units right and 18 down gives dy = 18 * 10 / 6 = 30, a tie, and ties go to
// the top or bottom side.
std::uint8_t SideToward(const DrawingBox& from, const DrawingBox& to) {
  const int dx = to.x - from.x;
  const int dy = (to.y - from.y) * kBoxYStep / kBoxXStep;
  if (std::abs(dy) >= std::abs(dx)) return dy >= 0 ? kSideBottom : kSideTop;
  return dx >= 0 ? kSideRight : kSideLeft;
}

// Places the nodes on the grid, hands the spare boxes out to the branches as connectors, then
// chains each branch through its connectors. Needs at least one node and a boxCount from the node
// count to 256, which the caller checks.
Layout LayOut(const Flowchart& chart, int boxCount) {
  const std::size_t nodeCount = chart.nodes.size();
  std::vector<std::array<int, 2>> at(nodeCount);
  std::vector<bool> placed(nodeCount, false);
  int lastColumn = 0;
  Place(chart, 0, 0, 0, lastColumn, at, placed);

  Layout layout;
  for (std::size_t i = 0; i < nodeCount; ++i) {
    DrawingBox box;
    box.kind = chart.nodes[i].kind == kNodeTest ? kBoxDecision : kBoxEnd;
    box.node = static_cast<std::uint8_t>(i);
    box.x = static_cast<std::int16_t>(at[i][0] * kColumnUnits);
    box.y = static_cast<std::int16_t>(at[i][1] * kRowUnits);
    layout.boxes.push_back(box);
  }
  std::vector<Edge> edges;
  for (std::size_t i = 0; i < nodeCount; ++i) {
    const FlowchartNode& n = chart.nodes[i];
    if (n.kind != kNodeTest) continue;
    // No goes in before yes because the exits are later filled in edge order, and a decision's
    // exit 0 must be no and exit 1 yes.
    edges.push_back({static_cast<int>(i), n.no, kSideRight});
    edges.push_back({static_cast<int>(i), n.yes, kSideBottom});
  }
  // The boxes beyond the nodes are connectors: bends on the longest lines first.
  const auto span = [&](const Edge& e) {
    // Length in grid cells, columns plus rows.
    const DrawingBox& a = layout.boxes[static_cast<std::size_t>(e.from)];
    const DrawingBox& b = layout.boxes[static_cast<std::size_t>(e.to)];
    return std::abs(a.x - b.x) / kColumnUnits + std::abs(a.y - b.y) / kRowUnits;
  };
  std::vector<std::size_t> order(edges.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // A stable sort keeps branches of equal length in node order, so the same chart gives the same
  // drawing each time.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return span(edges[a]) > span(edges[b]); });
  std::vector<int> bends(edges.size(), 0);
  int spare = boxCount - static_cast<int>(nodeCount);
  // Connectors are dealt in rounds, the longest branch first: four spare boxes over three branches
  // give 2, 1 and 1. A chart without questions has no branch to bend, and the test for empty edges
  // also avoids a division by zero.
  for (std::size_t round = 0; spare > 0 && !edges.empty(); ++round) {
    ++bends[order[round % order.size()]];
    --spare;
  }

  layout.exits.resize(nodeCount);
  layout.links.resize(nodeCount);
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const Edge& edge = edges[e];
    // Copies: connectors are added to the same vector below.
    const DrawingBox from = layout.boxes[static_cast<std::size_t>(edge.from)];
    const DrawingBox to = layout.boxes[static_cast<std::size_t>(edge.to)];
    int previous = edge.from;
    std::uint8_t side = edge.side;
    for (int k = 0; k < bends[e]; ++k) {
      // A bent line turns its corner at the first connector; the others share the last leg.
      DrawingBox connector;
      connector.kind = kBoxConnector;
      // A connector carries the number of the question its line comes from.
      connector.node = from.node;
      const bool straight = edge.side == kSideRight ? from.y == to.y : from.x == to.x;
      DrawingBox start = from;
      // On a straight line the connectors divide the way evenly: two of them between x 0 and x 90
      // stand at 30 and 60.
      int share = k + 1;
      int parts = bends[e] + 1;
      // Otherwise the way is measured from the corner, and share 0 puts the first connector right
      // on it. A no branch from (0, 0) to (60, 27) with three connectors gets (60, 0), (60, 9) and
      // (60, 18); share stays below parts, so none lands on the target.
      if (!straight) {
        start.x = edge.side == kSideRight ? to.x : from.x;
        start.y = edge.side == kSideRight ? from.y : to.y;
        share = k;
        parts = bends[e];
      }
      connector.x = static_cast<std::int16_t>(start.x + (to.x - start.x) * share / parts);
      connector.y = static_cast<std::int16_t>(start.y + (to.y - start.y) * share / parts);
      const int index = static_cast<int>(layout.boxes.size());
      layout.boxes.push_back(connector);
      layout.exits.emplace_back();
      layout.links.emplace_back();
      // Each leg is recorded twice, as an exit of the box it leaves and as a link of the box it
      // reaches, both with the side it leaves from. A connector thus gets one link and one exit,
      // which is what following a line through it relies on.
      layout.exits[static_cast<std::size_t>(previous)].push_back(
          {static_cast<std::uint8_t>(index), side});
      layout.links[static_cast<std::size_t>(index)].push_back(
          {static_cast<std::uint8_t>(previous), side});
      previous = index;
      // A connector lying exactly on the target has no direction to it, so the line keeps its
      // former side.
      if (connector.x != to.x || connector.y != to.y) side = SideToward(connector, to);
    }
    // The last leg, or the only one when the branch has no connectors. A node reached by several
    // branches collects a link from each.
    layout.exits[static_cast<std::size_t>(previous)].push_back(
        {static_cast<std::uint8_t>(edge.to), side});
    layout.links[static_cast<std::size_t>(edge.to)].push_back(
        {static_cast<std::uint8_t>(previous), side});
  }
  return layout;
}

// --- texts ---

struct TreeCode {
  // The branch taken at depth i is bit i, so the first step from the root is the lowest bit: the
  // path 0, 1, 1 is bits 6 with length 3.
  std::uint32_t bits = 0;
  int length = 0;
};

struct PackedTexts {
  std::vector<std::uint8_t> tree;
  std::vector<std::uint16_t> lines;
  std::vector<std::uint8_t> block;
};

// A prefix code built by merging the two rarest symbols; the tree's root is node 0.
void BuildTree(const std::map<char, int>& counts, std::vector<std::uint8_t>& tree,
               std::array<TreeCode, 128>& codes) {
  // `order` counts the items as they are made and settles equal weights, so the same counts give
  // the same tree.
  struct Item {
    int weight;
    int order;
    int id;  // >= 0: a merged node, < 0: the character -(id + 1)
  };
  // priority_queue keeps the greatest item on top, so this reversed comparison brings out the
  // lightest, and the older of two equals.
  const auto heavier = [](const Item& a, const Item& b) {
    return a.weight != b.weight ? a.weight > b.weight : a.order > b.order;
  };
  std::priority_queue<Item, std::vector<Item>, decltype(heavier)> queue(heavier);
  int order = 0;
  for (const auto& [c, n] : counts) queue.push({n, order++, -(static_cast<int>(c) + 1)});
  // The lone character is entered a second time with weight 0, so one merge takes place and there
  // is a root. For a blank alone both tree bytes become 128 + 32 = 160 and its code is the single
  // bit 1.
  if (queue.size() == 1) queue.push({0, order++, queue.top().id});  // a tree needs two leaves
  std::vector<std::array<int, 2>> merged;
  while (queue.size() > 1) {
    const Item a = queue.top();
    queue.pop();
    const Item b = queue.top();
    queue.pop();
    merged.push_back({a.id, b.id});
    queue.push({a.weight + b.weight, order++, static_cast<int>(merged.size()) - 1});
  }
  // Number the merged nodes from the root down, so the root is node 0.
  std::vector<int> number(merged.size(), -1);
  // The last merge is the root. `walk` and `path` are pushed and popped together, so the top of
  // `path` is the code leading to the top of `walk`.
  std::vector<int> walk{static_cast<int>(merged.size()) - 1};
  std::vector<TreeCode> path{{}};
  tree.assign(2 * merged.size(), 0);
  int next = 0;
  number[merged.size() - 1] = next++;
  while (!walk.empty()) {
    const int id = walk.back();
    walk.pop_back();
    const TreeCode code = path.back();
    path.pop_back();
    for (int b = 0; b < 2; ++b) {
      const int child = merged[static_cast<std::size_t>(id)][static_cast<std::size_t>(b)];
      const TreeCode childCode{code.bits | (static_cast<std::uint32_t>(b) << code.length),
                               code.length + 1};
      const auto slot = static_cast<std::size_t>(2 * number[static_cast<std::size_t>(id)] + b);
      if (child < 0) {
        const int c = -child - 1;
        tree[slot] = static_cast<std::uint8_t>(kTreeCharBase + c);
        codes[static_cast<std::size_t>(c)] = childCode;
      } else {
        // A child gets its number before it is pushed, so its own slot is known when it is popped.
        // Characters 1 to 127 need at most 126 merged nodes, so a node number stays below
        // kTreeCharBase and cannot be taken for a character.
        number[static_cast<std::size_t>(child)] = next++;
        tree[slot] = static_cast<std::uint8_t>(number[static_cast<std::size_t>(child)]);
        walk.push_back(child);
        path.push_back(childCode);
      }
    }
  }
}

// The length byte counts characters, not packed bytes, and the codes have no end mark, so a reader
// must stop by that count. CheckCharacters must have passed the line: it keeps the length within a
// byte and each character within the code table.
void PackLine(const std::string& line, const std::array<TreeCode, 128>& codes,
              std::vector<std::uint8_t>& block) {
  block.push_back(static_cast<std::uint8_t>(line.size()));
  // Codes start in the byte after the length and fill each byte from its lowest bit. A line of 9
  // code bits takes two bytes, and the next line starts on a fresh one.
  std::size_t bit = block.size() * 8;
  for (const char c : line) {
    const TreeCode code = codes[static_cast<std::size_t>(c)];
    for (int i = 0; i < code.length; ++i, ++bit) {
      if (bit / 8 >= block.size()) block.push_back(0);
      if ((code.bits >> i) & 1)
        block[bit / 8] = static_cast<std::uint8_t>(block[bit / 8] | (1 << (bit % 8)));
    }
  }
}

// The texts of one slot of the line table: the lines, then the zero that ends them.
struct Slot {
  int first;
  int maxLines;
  std::vector<std::string> lines;
  std::string name;
};

// Returns an empty string when the slot can be stored. Characters stop at 127 because the tree
// stores them as 128 + c in one byte.
std::string CheckCharacters(const Slot& slot) {
  for (const std::string& line : slot.lines) {
    if (line.size() > 255) return slot.name + ": a line is too long";
    for (const char c : line) {
      if (static_cast<unsigned char>(c) >= 128 || c == 0)
        return slot.name + ": a character the file cannot hold";
    }
  }
  // This limit keeps a text within its own lines of the table, as PackTexts writes from slot.first
  // on without a further test.
  if (static_cast<int>(slot.lines.size()) > slot.maxLines) {
    return slot.name + ": " + std::to_string(slot.lines.size()) + " lines, at most " +
           std::to_string(slot.maxLines);
  }
  return {};
}

// Two passes are needed: the codes depend on how often each character occurs in all the texts, so
// nothing can be packed before everything is counted.
std::string PackTexts(const std::vector<Slot>& slots, int lineCount, PackedTexts& packed) {
  std::map<char, int> counts;
  for (const Slot& slot : slots) {
    if (std::string problem = CheckCharacters(slot); !problem.empty()) return problem;
    for (const std::string& line : slot.lines) {
      for (const char c : line) ++counts[c];
    }
  }
  // With no text at all a blank stands in, so that BuildTree still has something to build from.
  if (counts.empty()) counts[' '] = 1;
  std::array<TreeCode, 128> codes{};
  BuildTree(counts, packed.tree, codes);
  // Entries not filled below stay 0, which ends each text and marks an empty one.
  packed.lines.assign(static_cast<std::size_t>(lineCount), 0);
  packed.block.assign(1, 0);  // offset 0 ends a text, so no line may start there
  for (const Slot& slot : slots) {
    for (std::size_t i = 0; i < slot.lines.size(); ++i) {
      // Only the start of a line must fit 16 bits here; the size of the whole is tested when the
      // file is put together.
      if (packed.block.size() > 0xFFFF) return "the texts are too long for one file";
      packed.lines[static_cast<std::size_t>(slot.first) + i] =
          static_cast<std::uint16_t>(packed.block.size());
      PackLine(slot.lines[i], codes, packed.block);
    }
  }
  return {};
}

std::vector<Slot> TextSlots(const Flowchart& chart, const ChartTexts& texts) {
  std::vector<Slot> slots;
  // The introduction begins where the chart's record looks for it: line 0 or line 1.
  slots.push_back(
      {chart.introIndex, kIntroMaxLines, WrapText(texts.intro, kIntroWidth), "introduction"});
  for (std::size_t i = 0; i < chart.nodes.size(); ++i) {
    const FlowchartNode& node = chart.nodes[i];
    const std::string name = "node " + std::to_string(i);
    // Index 0 means the node has no such text, so anything written for it in the text file is left
    // out.
    if (node.textIndex != 0 && i < texts.box.size()) {
      slots.push_back(
          {node.textIndex, kBoxTextMaxLines, WrapText(texts.box[i], kBoxTextWidth), name + " box"});
    }
    if (node.commentIndex != 0 && i < texts.note.size()) {
      slots.push_back({node.commentIndex, kCommentMaxLines, WrapText(texts.note[i], kCommentWidth),
                       name + " note"});
    }
  }
  return slots;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t\r\n", at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // The 1 is the blank before the word: at width 6, "aaa bb c" becomes "aaa bb" and "c", since 3
    // + 1 + 2 just fits. Testing for an empty line first keeps an overlong word from leaving a
    // blank line before it.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line.push_back(' ');
    line += word;
    at = end;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

ChartTextsRead ParseChartTexts(std::string_view content, int nodeCount) {
  ChartTextsRead read;
  // Sized once, before `current` points into them; growing these vectors later would leave that
  // pointer dangling.
  read.texts.box.resize(static_cast<std::size_t>(nodeCount));
  read.texts.note.resize(static_cast<std::size_t>(nodeCount));
  std::string* current = nullptr;
  int lineNumber = 0;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    const std::string_view raw = content.substr(0, end);
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    ++lineNumber;
    const std::string_view line = Trim(raw);
    // Tested before anything else, so a remark may stand inside a text without ending it.
    if (line.starts_with("//")) continue;
    if (!line.starts_with("@")) {
      if (line.empty()) continue;
      if (!current) {
        read.problem = "line " + std::to_string(lineNumber) + ": text before any @ heading";
        return read;
      }
      // Lines are joined by one blank, and empty lines were skipped above, so a text is a single
      // paragraph. A heading given twice continues its text.
      if (!current->empty()) current->push_back(' ');
      current->append(line);
      continue;
    }
    const std::string_view heading = Trim(line.substr(1));
    if (heading == "intro") {
      current = &read.texts.intro;
      continue;
    }
    // "12 box" parses as 12 and leaves " box", trimmed to "box". Without digits from_chars reports
    // an error, and a number below 0 or from nodeCount up is refused with it.
    int node = -1;
    const auto [after, error] =
        std::from_chars(heading.data(), heading.data() + heading.size(), node);
    const std::string_view what = Trim(
        std::string_view(after, static_cast<std::size_t>(heading.data() + heading.size() - after)));
    if (error != std::errc{} || node < 0 || node >= nodeCount ||
        (what != "box" && what != "note")) {
      read.problem = "line " + std::to_string(lineNumber) + ": unknown heading";
      return read;
    }
    auto& texts = what == "box" ? read.texts.box : read.texts.note;
    current = &texts[static_cast<std::size_t>(node)];
  }
  return read;
}

DrawingBuild BuildFlowchartDrawing(const Flowchart& chart, const ChartTexts& texts) {
  DrawingBuild build;
  // Box numbers are stored in a byte, so 256 boxes, numbered 0 to 255, are the most. There must be
  // at least one box per node, as LayOut only adds to them.
  if (chart.nodes.empty() || chart.nodes.size() > kLargestIndex + 1 ||
      chart.boxCount < chart.nodes.size() || chart.boxCount > kLargestIndex + 1) {
    build.problem = "the flowchart has no room for its boxes";
    return build;
  }
  if (chart.introIndex > kIntroFirstLine) {
    build.problem = "the introduction would overlap the node texts";
    return build;
  }
  PackedTexts packed;
  const int lineCount = NodeTextLine(static_cast<int>(chart.nodes.size()));
  if (std::string problem = PackTexts(TextSlots(chart, texts), lineCount, packed);
      !problem.empty()) {
    build.problem = problem;
    return build;
  }
  Layout layout = LayOut(chart, chart.boxCount);
  std::vector<std::uint8_t> links;
  std::vector<std::uint8_t> exits;
  for (std::size_t i = 0; i < layout.boxes.size(); ++i) {
    DrawingBox& box = layout.boxes[i];
    // Tested before the casts below, so the place where a box's links or exits begin fits its
    // byte.
    if (links.size() / 2 > kLargestIndex || exits.size() / 2 > kLargestIndex) {
      build.problem = "too many lines for one file";
      return build;
    }
    // Each link takes two bytes, so the byte count is halved: after three links, 6 bytes, the next
    // box begins at 3. Only the links need a stored count, since the kind of a box tells how many
    // exits it has.
    box.firstLink = static_cast<std::uint8_t>(links.size() / 2);
    box.firstExit = static_cast<std::uint8_t>(exits.size() / 2);
    box.linkCount = static_cast<std::uint8_t>(layout.links[i].size());
    for (const BoxLink& l : layout.links[i]) links.insert(links.end(), {l.box, l.side});
    for (const BoxLink& e : layout.exits[i]) exits.insert(exits.end(), {e.box, e.side});
  }
  std::vector<std::uint8_t>& out = build.bytes;
  // The tree follows the header directly and needs no offset; the five stored are where the line
  // table, text block, links, exits and boxes begin. A tree of 40 bytes puts the line table at 50,
  // and 100 lines put the text block at 250.
  const std::size_t o0 = kDrawingHeaderBytes + packed.tree.size();
  const std::size_t o1 = o0 + 2 * packed.lines.size();
  const std::size_t o2 = o1 + packed.block.size();
  const std::size_t o3 = o2 + links.size();
  const std::size_t o4 = o3 + exits.size();
  // o4 is the largest offset, so this one test covers all five. It is also the last check, and
  // nothing has been written to `out` before it.
  if (o4 > 0xFFFF) {
    build.problem = "the drawing is too large for one file";
    return build;
  }
  for (const std::size_t offset : {o0, o1, o2, o3, o4})
    AppendWord(static_cast<std::uint16_t>(offset), out);
  out.insert(out.end(), packed.tree.begin(), packed.tree.end());
  for (const std::uint16_t line : packed.lines) AppendWord(line, out);
  out.insert(out.end(), packed.block.begin(), packed.block.end());
  out.insert(out.end(), links.begin(), links.end());
  out.insert(out.end(), exits.begin(), exits.end());
  // Each record must come to kBoxRecordBytes: two single bytes, two words and four more bytes make
  // 10, the last being a zero filler.
  for (const DrawingBox& box : layout.boxes) {
    out.insert(out.end(), {box.kind, box.linkCount});
    AppendWord(static_cast<std::uint16_t>(box.x), out);
    AppendWord(static_cast<std::uint16_t>(box.y), out);
    out.insert(out.end(), {box.node, box.firstLink, box.firstExit, 0});
  }
  return build;
}

}  // namespace vexor
