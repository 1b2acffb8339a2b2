/*
 * Finds challenge sets through the index in the data folder, loads the deals of a chosen one and
 * holds play to the recorded line. ChooseChallengeSet yields an entry that ReadChallengeSet turns
 * into a library, with failures reported in its status. During play, RequiredChallengeCard works
 * out the demanded card afresh from the deal and the cards played so far, so no state is kept
 * between calls.
 */
#include "modes/challenges.hpp"

#include <algorithm>

namespace vexor {

namespace {

// A record whose last critical trick is 0 asks for every card it holds.
constexpr int kAllTricksCritical = 13;

// Values above 13 are cut to 13. The caller compares this with a trick index counted from 0, so a
// result of 5 binds tricks 0 to 4.
int CriticalTricks(const PplDeal& deal) {
  const int last = deal.lastCriticalTrick;
  return last == 0 || last > kAllTricksCritical ? kAllTricksCritical : last;
}

}  // namespace

IndexFile ReadChallengeIndex(const std::filesystem::path& dataDir) {
  return ReadIndexFile(dataDir / kChallengeIndexFile, kNameFileGroup);
}

std::optional<IndexEntry> ChooseChallengeSet(const std::filesystem::path& dataDir,
                                             ListChooser& chooser) {
  return ChooseFromIndex(dataDir / kChallengeIndexFile, kNameFileGroup, kChallengesTitle,
                         kChallengesPrompt, chooser);
}

PplLibrary ReadChallengeSet(const std::filesystem::path& dataDir, const IndexEntry& set) {
  PplLibrary library;
  if (set.files.size() != 1) {
    library.status = {kPplIoError, "The challenge set \"" + set.name + "\" names no deals file."};
    return library;
  }
  const auto path = dataDir / set.files[0];
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    library.status = {kPplIoError,
                      "The deals of \"" + set.name + "\" (" + set.files[0] + ") were not found."};
    return library;
  }
  return ReadPplLibrary(path);
}

std::optional<Card> RequiredChallengeCard(const PplDeal& deal, const PlayRecord& play) {
  const int here = play.cardsPlayed();
  const int recorded = std::min<int>(deal.cardsPlayed, kPplCardsInDeal);
  // A trick already holding four cards has no next place to look up.
  if (play.cardsInTrick >= 4 || here >= recorded || play.trick >= CriticalTricks(deal)) {
    return std::nullopt;
  }
  // Card i sits at trick i / 4, place i % 4: card 6 is trick 1, place 2. One departure from the
  // record lifts the demand.
  for (int i = 0; i < here; ++i) {
    if (play.played[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)] !=
        deal.playedCard(i / 4, i % 4)) {
      return std::nullopt;
    }
  }
  const Card card = deal.playedCard(play.trick, play.cardsInTrick);
  if (!card.isValid()) return std::nullopt;
  return card;
}

std::string CheckChallengeCard(const PplDeal& deal, const PlayRecord& play, Card card) {
  const auto required = RequiredChallengeCard(deal, play);
  if (!required || *required == card) return "";
  return std::string(kWrongChallengeCardText);
}

}  // namespace vexor
