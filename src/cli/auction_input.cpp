/*
 * Replays typed calls one at a time on a fresh auction, so each word is judged against the calls
 * before it, and stops at the first word that fails.
 */
#include "cli/auction_input.hpp"

#include <sstream>

#include "model/shown_text.hpp"

namespace vexor::cli {

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

CallsRead ReadCalls(std::string_view text, Seat dealer) {
  CallsRead read;
  Auction auction;
  auction.reset(dealer);
  int position = 0;
  for (const std::string& word : Words(text)) {
    // Counted from 1 as a player counts the calls, so the faulty one is found at once.
    const std::string where = "call " + std::to_string(++position) + " (" +
                              std::string(SeatName(auction.seatToAct)) + "): ";
    const auto call = ParseCall(word);
    // The order of these tests counts: *call may be read only once parsing has succeeded, and a
    // finished auction is named as such before length or legality is asked.
    if (!call) {
      read.error = where + QuotedText(word) + " is not a call";
    } else if (auction.isComplete()) {
      read.error = where + word + " comes after the end of the auction";
    } else if (auction.count >= kMaxCalls) {
      read.error = where + "the auction is already at its longest";
    } else if (!auction.isLegal(*call)) {
      read.error = where + word + " is not legal, " +
                   IllegalCallReason(auction, *call, CallText(auction.highestBid));
    }
    // The faulty call is not appended, so the result holds just the calls before it.
    if (!read.error.empty()) return read;
    auction.append(*call);
    read.calls.push_back(*call);
  }
  return read;
}

}  // namespace vexor::cli
