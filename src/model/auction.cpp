/*
 * Keeps an auction as a list of calls and derives from it who acts next, what may be called and
 * which contract stands. Both reset and append change the list and then run update, which reads
 * the calls backwards and refreshes the contract and the limits that isLegal checks. Code that
 * alters calls, count or seatToAct directly must run update before relying on those fields. The
 * free functions find the declarer and turn calls and contracts into text and back.
 */
#include "model/auction.hpp"

#include <cctype>

namespace vexor {

void Auction::reset(Seat dealerSeat) {
  dealer = dealerSeat;
  count = 0;
  seatToAct = dealerSeat;
  contract = Contract{};
  update();
}

bool Auction::append(Call call) {
  if (count >= kMaxCalls || isComplete()) return false;
  calls[count++] = call;
  // The turn moves on before update, which compares seatToAct with the declarer to decide who may
  // double.
  seatToAct = NextSeat(seatToAct);
  update();
  return true;
}

Seat FindDeclarer(const Auction& auction, int lastBidPosition) {
  const Strain strain = auction.calls[lastBidPosition].strain();
  // Partners' positions share a parity, so steps of two visit one side only: a last bid at
  // position 6 tries 0, 2, 4 and 6.
  for (int pos = lastBidPosition & 1; pos <= lastBidPosition; pos += 2) {
    const Call c = auction.calls[pos];
    if (c.isBid() && c.strain() == strain) return auction.seatOfPosition(pos);
  }
  return auction.seatOfPosition(lastBidPosition);
}

void Auction::update() {
  contract.doubled = false;
  contract.redoubled = false;
  int bidPos = -1;
  for (int i = count - 1; i >= 0; --i) {
    const Call c = calls[i];
    if (c.isBid()) {
      bidPos = i;
      break;
    }
    // Marks are gathered only back to the last bid, so a new bid drops earlier doubles.
    if (c.isDouble()) contract.doubled = true;
    if (c.isRedouble()) contract.redoubled = true;
  }
  if (bidPos < 0) {
    contract.level = 0;
    highestBid = Call::Pass();
    lowestLegalBid = 16;
    for (Strain s = 0; s <= 4; ++s) lowestLegalPerStrain[s] = 16 + s;
    doubleLegal = redoubleLegal = false;
    return;
  }
  const Call bid = calls[bidPos];
  contract.level = bid.level();
  contract.strain = bid.strain();
  contract.declarer = FindDeclarer(*this, bidPos);
  highestBid = bid;
  // After 1S (19) the next bid is 20, 1NT; after 1NT the codes skip to the next level, 32, which
  // is 2C.
  if (contract.strain < kNotrump) {
    lowestLegalBid = bid.value + 1;
  } else {
    lowestLegalBid = contract.level == 7 ? kNoBidPossible : (contract.level + 1) * 16;
  }
  const bool opponentsToAct = ((seatToAct ^ contract.declarer) & 1) == 1;
  doubleLegal = opponentsToAct && !contract.doubled;
  redoubleLegal = !opponentsToAct && contract.doubled && !contract.redoubled;
  for (Strain s = 0; s <= 4; ++s) {
    // After 2H, clubs to hearts need level 3 (48, 49, 50), while spades and notrump still fit at
    // level 2 (35, 36). A 0 marks a strain with no bid left.
    const int v = s <= contract.strain ? (contract.level + 1) * 16 + s : contract.level * 16 + s;
    lowestLegalPerStrain[s] = v > 116 ? 0 : v;
  }
}

bool Auction::isComplete() const {
  int lastNonPass = -1;
  for (int i = count - 1; i >= 0; --i) {
    if (!calls[i].isPass()) {
      lastNonPass = i;
      break;
    }
  }
  // The minimum of four matters at the start: three opening passes leave lastNonPass at -1,
  // already below count - 3, yet the fourth seat must still act.
  return count >= 4 && lastNonPass < count - 3;
}

bool Auction::finish() {
  update();
  return contract.level == 0;
}

bool Auction::isLegal(Call call) const {
  if (isComplete() || count >= kMaxCalls) return false;
  if (call.isPass()) return true;
  if (call.isDouble()) return doubleLegal;
  if (call.isRedouble()) return redoubleLegal;
  return IsValidCallValue(call.value) && call.value >= lowestLegalBid;
}

std::optional<Call> Auction::callBack(int k) const {
  const int pos = count - 1 - k;
  if (k < 0 || pos < 0) return std::nullopt;
  return calls[pos];
}

std::string IllegalCallReason(const Auction& auction, Call call, std::string_view highestBidText) {
  if (auction.isComplete()) return "the auction is already over";
  if (call.isDouble()) return "a double is not allowed here";
  if (call.isRedouble()) return "a redouble is not allowed here";
  return "it is not higher than " + std::string(highestBidText);
}

std::string CallText(Call call) {
  if (call.isPass()) return "P";
  if (call.isDouble()) return "X";
  if (call.isRedouble()) return "XX";
  if (!IsValidCallValue(call.value)) return "?";
  return std::string{static_cast<char>('0' + call.level()), StrainLetter(call.strain())};
}

std::optional<Call> ParseCall(std::string_view text) {
  std::string t;
  for (char c : text) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (t == "P" || t == "PASS" || t == "-") return Call::Pass();
  // A lone D is a double; a diamond bid needs its level, as in 1D.
  if (t == "X" || t == "D" || t == "DBL" || t == "DOUBLE") return Call::Double();
  if (t == "XX" || t == "R" || t == "RDBL" || t == "REDOUBLE") return Call::Redouble();
  if (t.size() < 2 || t[0] < '1' || t[0] > '7') return std::nullopt;
  const int level = t[0] - '0';
  const std::string_view strain = std::string_view(t).substr(1);
  if (strain == "N" || strain == "NT") return Call::Bid(level, kNotrump);
  if (strain.size() != 1) return std::nullopt;
  if (auto suit = ParseSuitLetter(strain[0])) return Call::Bid(level, *suit);
  return std::nullopt;
}

std::string ContractText(const Contract& contract) {
  if (contract.level == 0) return "Pass";
  std::string text{static_cast<char>('0' + contract.level), StrainLetter(contract.strain)};
  if (contract.doubling() == 1) text += "X";
  if (contract.doubling() == 2) text += "XX";
  return text;
}

}  // namespace vexor
