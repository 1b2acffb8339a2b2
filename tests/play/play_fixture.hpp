#pragma once
// Positions for the card-play tests: hands as PBN text, a contract and its declarer, the cards
// played so far; and a clock the test moves by hand.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "model/deal.hpp"
#include "model/play.hpp"
#include "play/position.hpp"

namespace vexor::testing {

// A clock that stands still until the test moves it.
class ManualClock {
 public:
  void advance(std::uint32_t ms) { *now_ += ms; }
  PlayClock clock() const {
    auto now = now_;
    return [now] { return *now; };
  }

 private:
  std::shared_ptr<std::uint32_t> now_ = std::make_shared<std::uint32_t>(1000);
};

struct PositionSpec {
  std::string pbn;       // "N:<hand> <hand> <hand> <hand>"
  std::string contract;  // "4S", "3N", "2HX"
  Seat declarer = kSouth;
  std::string played;  // "HA H2 H5 ..." in play order
  int level = 1;
  bool doubleDummy = false;
};

inline Contract ContractFrom(const std::string& text, Seat declarer) {
  Contract c;
  c.declarer = declarer;
  EXPECT_GE(text.size(), 2u) << text;
  c.level = text[0] - '0';
  const char strain = text[1];
  c.strain = strain == 'N' ? kNotrump : *ParseSuitLetter(strain);
  const auto doubles = text.find('X');
  if (doubles != std::string::npos) c.setDoubling(text.size() - doubles >= 2 ? 2 : 1);
  return c;
}

// Plays the cards of `played` the way the engine does: credit each full trick, then close it.
inline PlayPosition MakePosition(const PositionSpec& given) {
  PlayPosition p;
  const PbnDealParse parsed = ParsePbnDeal(given.pbn);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  p.dealt = parsed.hands;
  p.remaining = parsed.hands;
  p.contract = ContractFrom(given.contract, given.declarer);
  p.dealer = given.declarer;
  p.playingLevel = given.level;
  p.doubleDummy = given.doubleDummy;
  p.fullAnalysis = given.level != 1;
  p.play.start(p.contract.declarer);
  std::istringstream in(given.played);
  std::string word;
  while (in >> word) {
    if (p.play.cardsInTrick == 4) AdvanceTrick(p.play);
    const auto card = ParseCard(word);
    EXPECT_TRUE(card.has_value()) << word;
    if (!card) break;
    EXPECT_TRUE(IsLegalPlay(p.play, p.remaining[p.play.seatToPlay], *card)) << word;
    RecordCard(p.play, p.remaining[p.play.seatToPlay], *card, p.contract.strain,
               p.contract.declarer, false);
    if (p.play.cardsInTrick == 4) CreditTrick(p.play);
  }
  if (p.play.cardsInTrick == 4 && p.play.trick < 12) AdvanceTrick(p.play);
  return p;
}

}  // namespace vexor::testing
