#pragma once
// The one entry point for reading hand records from other programs: a PBN, LIN or ACBL-notation
// file, told apart by its content (the extension only breaks a tie), read whole into its
// games. Each game is listed whether or not it can be played; a game that cannot says why.
// A file that cannot be read at all is refused with its reason and no games.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/imported_game.hpp"
#include "model/ppl_deal.hpp"

namespace vexor {

enum class ImportFormat { kUnknown, kPbn, kLin, kAcbl };

struct ImportResult {
  ImportFormat format = ImportFormat::kUnknown;
  std::vector<ImportedGame> games;
  std::string error;  // the whole file refused, with the reason; empty when it was read
  bool ok() const { return error.empty(); }
};

// Files larger than this are refused rather than read into memory.
inline constexpr std::uintmax_t kMaxImportFileBytes = 64u * 1024u * 1024u;

ImportResult ImportDealFile(const std::filesystem::path& path);
// The same for bytes already read; `fileName` gives the extension and names the file in
// messages.
ImportResult ImportDealBytes(std::string_view bytes, std::string_view fileName);

// Which format the text is in: by content first, then by the extension of `fileName`.
ImportFormat DetectImportFormat(std::string_view text, std::string_view fileName);

// The library record of a game that can be played (check `playable` first): the deal, the
// auction, the contract and the play, with the texts of the file it came from.
PplDeal ImportedGameToLibraryDeal(const ImportedGame& game, ImportFormat format);

}  // namespace vexor
