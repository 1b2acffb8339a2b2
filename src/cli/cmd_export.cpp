// vexor export FILE.ppl --out FILE.pbn: a personal play library's deals written as PBN.

#include <ostream>

#include "cli/args.hpp"
#include "cli/commands.hpp"
#include "formats/ppl_export.hpp"

namespace vexor::cli {

// Writes the deals of a play library to a PBN file; it needs exactly one library and --out. Notes
// on skipped deals go to the error stream before the result is tested, so they appear even when
// the export fails, and by themselves they leave the exit code at success.
int RunExport(const std::vector<std::string>& words, Io io) {
  Args args(words, {"out"});
  if (!args.checkKnown({"out"})) {
    io.err << "vexor export: " << args.error() << "\n";
    return kExitUsage;
  }
  const auto out = args.value("out");
  if (args.positional().size() != 1 || !out) {
    io.err << "vexor export: give a library and the PBN file to write, e.g. \"vexor export "
              "deals.ppl --out deals.pbn\"\n";
    return kExitUsage;
  }
  const PplExport result = ExportPplLibrary(args.positional()[0], *out);
  for (const std::string& line : result.skipped) io.err << "vexor export: " << line << "\n";
  if (!result.ok()) {
    io.err << "vexor export: " << result.error << "\n";
    return kExitFailure;
  }
  io.out << result.written << (result.written == 1 ? " deal" : " deals") << " written to " << *out
         << "\n";
  return kExitOk;
}

}  // namespace vexor::cli
