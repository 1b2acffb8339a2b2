#pragma once
// Bridge challenges: sets of commented deals, each a personal-play-library record whose stored
// play is the line the deal teaches. Up to the record's last critical trick, every card must be
// the recorded one: the user's other cards are refused and the computer plays the recorded
// defence, so the position the commentary explains really arises.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/ppl_file.hpp"
#include "formats/tournament_files.hpp"
#include "model/cards.hpp"
#include "model/play.hpp"
#include "model/ppl_deal.hpp"
#include "modes/index_choice.hpp"

namespace vexor {

inline constexpr std::string_view kChallengesTitle = "Bridge Challenges";
inline constexpr std::string_view kChallengesPrompt = "Select challenge:";
inline constexpr std::string_view kWrongChallengeCardText =
    "That is not the card this challenge asks for. Think again: Read Commentary explains the "
    "deal after play.";

// The challenge index of the data folder; a missing one gives kMissingIndexMessage.
IndexFile ReadChallengeIndex(const std::filesystem::path& dataDir);
// "Bridge Challenges": a set picked from the index; none when the index is missing or damaged
// (told) or the user cancels.
std::optional<IndexEntry> ChooseChallengeSet(const std::filesystem::path& dataDir,
                                             ListChooser& chooser);
// The deals of one set; the status says why a set cannot be opened.
PplLibrary ReadChallengeSet(const std::filesystem::path& dataDir, const IndexEntry& set);

// The card the record asks for now, when the play so far has followed the record and the trick
// is not past the last critical trick; none when any card may be played.
std::optional<Card> RequiredChallengeCard(const PplDeal& deal, const PlayRecord& play);
// Why `card` is refused ("" when it may be played).
std::string CheckChallengeCard(const PplDeal& deal, const PlayRecord& play, Card card);

}  // namespace vexor
