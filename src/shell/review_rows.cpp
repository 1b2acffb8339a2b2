/*
 * Turns a stored deal into rows of text with a column per seat. The auction comes straight from
 * the stored calls; the play is replayed first, since the stored cards alone don't name their
 * seats.
 */
#include "shell/review_rows.hpp"

#include "formats/ppl_file.hpp"
#include "model/auction.hpp"

namespace vexor::shell {

namespace {

std::size_t ReviewColumn(Seat s) { return static_cast<std::size_t>((s + 1) & 3); }

}  // namespace

std::vector<std::vector<std::string>> StoredAuctionRows(const PplDeal& d) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row(4);
  std::size_t col = ReviewColumn(d.dealer);
  for (int i = 0; i < d.callCount && i < kPplMaxCalls; ++i) {
    row[col] = CallText(Call{d.calls[static_cast<std::size_t>(i)]});
    if (++col == 4) {
      rows.push_back(row);
      row.assign(4, "");
      col = 0;
    }
  }
  // A full round was pushed in the loop, so only a partial one is left.
  if (col != 0) rows.push_back(row);
  return rows;
}

std::vector<std::vector<std::string>> StoredPlayRows(const PplDeal& d) {
  const PlayRecord play = ReplayPplPlay(d);
  std::vector<std::vector<std::string>> rows;
  // Six cards played give two rows, the second with two seats blank.
  for (int i = 0; i < d.cardsPlayed; i += 4) {
    const int t = i / 4;
    std::vector<std::string> row(5);
    row[0] = std::to_string(t + 1) + ".";
    for (int p = 0; p < 4 && i + p < d.cardsPlayed; ++p)
      row[ReviewColumn(play.seatAt(t, p)) + 1] = CardText(d.playedCard(t, p));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace vexor::shell
