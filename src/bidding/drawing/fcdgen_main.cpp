// Builds the 21 flowchart drawing files from the node tables and the texts:
//   vexor_fcdgen TEXTS_FOLDER OUTPUT_FOLDER
// Each chart's texts are read from TEXTS_FOLDER/NAME.txt; each drawing is read back before it
// is written, so a file the viewer would refuse is never installed.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bidding/drawing/drawing.hpp"
#include "bidding/drawing/drawing_writer.hpp"
#include "bidding/registry.hpp"
#include "formats/whole_file.hpp"

namespace {

bool BuildOne(int index, const std::filesystem::path& textsFolder,
              const std::filesystem::path& outFolder) {
  const vexor::Flowchart& chart = *vexor::FlowchartAt(index);
  const std::string name(vexor::FlowchartName(chart));
  const std::filesystem::path source = textsFolder / (name + ".txt");
  std::ifstream in(source);
  if (!in) {
    std::cerr << source.string() << ": cannot be read\n";
    return false;
  }
  std::stringstream content;
  content << in.rdbuf();
  const auto texts = vexor::ParseChartTexts(content.str(), static_cast<int>(chart.nodes.size()));
  if (!texts.problem.empty()) {
    std::cerr << source.string() << ": " << texts.problem << "\n";
    return false;
  }
  const vexor::DrawingBuild build = vexor::BuildFlowchartDrawing(chart, texts.texts);
  if (!build.problem.empty()) {
    std::cerr << source.string() << ": " << build.problem << "\n";
    return false;
  }
  const vexor::DrawingRead check = vexor::ReadFlowchartDrawing(build.bytes, chart);
  if (!check.ok()) {
    std::cerr << name << ": the built drawing does not read back: " << check.problem << "\n";
    return false;
  }
  std::string error;
  const std::string bytes(build.bytes.begin(), build.bytes.end());
  if (!vexor::WriteFileWhole(outFolder / std::string(chart.fileName), bytes, error)) {
    std::cerr << error << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vexor_fcdgen TEXTS_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path outFolder = argv[2];
  std::error_code error;
  std::filesystem::create_directories(outFolder, error);
  bool ok = true;
  for (int i = 0; i < vexor::FlowchartCount(); ++i) ok = BuildOne(i, argv[1], outFolder) && ok;
  return ok ? 0 : 1;
}
