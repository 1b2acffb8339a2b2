// vexor flowcharts [--nodes NAME]: the registry of bidding flowcharts, or one table a node a
// line, so the tables can be checked against their drawings line by line.

#include <iomanip>
#include <ostream>

#include "bidding/registry.hpp"
#include "cli/args.hpp"
#include "cli/commands.hpp"
#include "model/shown_text.hpp"

namespace vexor::cli {

namespace {

// Titles carry the drawing font's suit symbols as the bytes 3 to 6; plain text spells them.
std::string TitleText(std::string_view title) {
  std::string text;
  for (char c : title) {
    switch (c) {
      case '\x03':
        text += 'H';
        break;
      case '\x04':
        text += 'D';
        break;
      case '\x05':
        text += 'C';
        break;
      case '\x06':
        text += 'S';
        break;
      default:
        text += c;
    }
  }
  return text;
}

// Index i picks both the Flowchart and its row in kFlowchartSpecs, so the two must keep the same
// order. The node count comes from the spec, not from f.nodes, so the row does not depend on the
// table being built.
void PrintRegistry(std::ostream& out) {
  for (int i = 0; i < FlowchartCount(); ++i) {
    const Flowchart& f = *FlowchartAt(i);
    // std::left stays set on the stream until std::right undoes it, while std::setw holds for one
    // value only. Without the std::right, the node count and the index of the next row would be
    // left-aligned.
    out << std::setw(2) << i << "  " << std::left << std::setw(14) << f.fileName << std::setw(56)
        << TitleText(f.title) << std::right << std::setw(4)
        << kFlowchartSpecs[static_cast<std::size_t>(i)].nodes << "  "
        << (f.isBuilt() ? "built" : "not built") << "\n";
  }
}

// A value that is no valid call is printed as its number, so a wrong table entry shows up in the
// listing and CallText is not asked to spell it.
std::string CallCode(int code) {
  return IsValidCallValue(code) ? CallText(Call{code}) : std::to_string(code);
}

// Each line has the index, a kind letter and two operand columns, with "-" where the kind has no
// operand. A test at index 3 that goes to 4 on yes and 9 on no prints "3 T 4 9".
void PrintNode(std::ostream& out, std::size_t index, const FlowchartNode& node) {
  out << index << " ";
  switch (node.kind) {
    case kNodeTest:
      out << "T " << int{node.yes} << " " << int{node.no};
      break;
    case kNodeComputedCall:
      out << "C - -";
      break;
    case kNodeFixedCall:
      out << "F " << CallCode(node.yes) << " -";
      break;
    case kNodeJump:
      out << "J " << (node.target ? std::string(FlowchartName(*node.target)) : "-") << " -";
      break;
    default:
      // An unknown kind still gets its line, so the listing keeps one line for each node.
      out << "? - -";
  }
  out << "\n";
}

}  // namespace

int RunFlowcharts(const std::vector<std::string>& words, Io io) {
  Args args(words, {"nodes"});
  if (!args.checkKnown({"nodes"})) {
    io.err << "vexor flowcharts: " << args.error() << "\n";
    return kExitUsage;
  }
  if (!args.positional().empty()) {
    io.err << "vexor flowcharts: unexpected " << QuotedText(args.positional()[0])
           << " (a flowchart is named with --nodes NAME)\n";
    return kExitUsage;
  }
  const auto name = args.value("nodes");
  if (!name) {
    PrintRegistry(io.out);
    return kExitOk;
  }
  // A negative index means the name is unknown; this has to be ruled out before FlowchartAt(index)
  // is dereferenced below.
  const int index = FlowchartIndexByName(*name);
  if (index < 0) {
    io.err << "vexor flowcharts: no flowchart is named " << QuotedText(*name)
           << " (names as in \"vexor flowcharts\", without .FCD)\n";
    return kExitUsage;
  }
  const Flowchart& f = *FlowchartAt(index);
  if (!f.isBuilt()) {
    io.err << "vexor flowcharts: the " << FlowchartName(f) << " table is not built yet\n";
    return kExitFailure;
  }
  for (std::size_t i = 0; i < f.nodes.size(); ++i) PrintNode(io.out, i, f.nodes[i]);
  return kExitOk;
}

}  // namespace vexor::cli
