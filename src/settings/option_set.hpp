#pragma once
// Option-set files (".opt"): a complete set of settings a user saves and loads again. Text, one
// value a line ended by CR LF, the identification 1010 first; the convention switches are single
// raw bytes (0x00 or 0x01) on lines of their own.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings.hpp"

namespace vexor::settings {

inline constexpr int kOptionSetId = 1010;
inline constexpr std::string_view kOptionSetFilter =
    "Vexor 10 Options (*.opt)|*.opt|All Files (*.*)|*.*||";
inline constexpr std::string_view kOptionSetExtension = "opt";
inline constexpr std::string_view kInvalidOptionSetTitle = "Invalid Options File";

// The file's whole text for `s`.
std::string OptionSetText(const Settings& s);

// Reads a file's text into a copy of `current`: every value in the order written except the
// player names, which are left as they are. Nothing is returned unless the whole file was read
// and the identification matched, so a damaged file changes nothing.
std::optional<Settings> ParseOptionSet(std::string_view text, const Settings& current);

// The message for a file that is not an option-set file.
std::string InvalidOptionSetMessage(const std::filesystem::path& path);

// Writes the file whole (a temporary beside it, then renamed over it); false with nothing
// changed when that fails.
bool WriteOptionSetFile(const std::filesystem::path& path, const Settings& s);
// Reads and parses a file; nothing on a read failure or an invalid file.
std::optional<Settings> ReadOptionSetFile(const std::filesystem::path& path,
                                          const Settings& current);

}  // namespace vexor::settings
