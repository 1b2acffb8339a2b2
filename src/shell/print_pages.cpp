/*
 * Turns engine state and prepared score and statistics views into pages of positioned items,
 * drawing nothing itself. Each page function fills its own PageWriter with text and rules at
 * layout coordinates and gives up the pages with Take(), so the layouts share no state beyond
 * their constants. DealsForPrinting is the step before SetOfDealsPages: it deals the hands which
 * that function then lays out. Most layouts keep a running y that moves down as rows are written,
 * so the order of the calls decides where things land.
 */
#include "shell/print_pages.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/deal.hpp"

namespace vexor::shell {
namespace {

class PageWriter {
 public:
  void Text(int x, int y, std::string text) {
    // An item with empty text counts as a line, so storing one here would draw a stray rule from
    // (x, y) to (0, 0). Skipping it also lets callers pass blank cells freely.
    if (!text.empty()) Page().push_back({x, y, std::move(text)});
  }
  void Line(int x1, int y1, int x2, int y2) { Page().push_back({x1, y1, "", x2, y2}); }
  void NewPage() { doc_.emplace_back(); }
  PrintDocument Take() { return std::move(doc_); }

 private:
  PrintPage& Page() {
    // The first page opens on demand, so a layout calls NewPage() only for the pages after it.
    if (doc_.empty()) NewPage();
    return doc_.back();
  }
  PrintDocument doc_;
};

// The four suits from spades down, as a hand is read.
constexpr std::array<Suit, 4> kSuitsDown = {kSpades, kHearts, kDiamonds, kClubs};

std::string SuitLine(const CardSet& hand, Suit suit) {
  const std::string holding = HoldingText(hand.mask[suit]);
  return std::string(1, SuitLetter(suit)) + ": " + (holding.empty() ? "-" : holding);
}

// --- Set of deals

constexpr int kSetTitleX = 275;
// A cell holds six text lines at offsets 40 to 140, and the first line of the cell below it is at
// 180, which leaves a gap. Three columns of seven cells make up kDealsPerPage, so these values
// have to change together.
constexpr int kSetColumns = 3;
constexpr int kSetCellWidth = 250;
constexpr int kSetCellHeight = 140;
constexpr int kSetFirstLine = 40;
constexpr int kSetLineStep = 20;

}  // namespace

PrintDocument SetOfDealsPages(Seat seat, const std::vector<SetDeal>& deals) {
  PageWriter out;
  const std::string title = "Set of Deals for " + std::string(SeatName(seat));
  // With 63 deals at most there are never more than three pages. An empty list still gives one
  // page with the title.
  const int count = std::min<int>(static_cast<int>(deals.size()), kMaxSetOfDeals);
  out.Text(kSetTitleX, 0, title);
  for (int d = 0; d < count; ++d) {
    if (d > 0 && d % kDealsPerPage == 0) {
      out.NewPage();
      out.Text(kSetTitleX, 0, title + " (cont.)");
    }
    // The place on this page, filled row by row: deal index 25 is place 4 on the second page, so
    // it goes to column 1, row 1, at x 250 and y 140.
    const int e = d % kDealsPerPage;
    const int x = (e % kSetColumns) * kSetCellWidth;
    const int y = (e / kSetColumns) * kSetCellHeight;
    const SetDeal& deal = deals[static_cast<std::size_t>(d)];
    int line = y + kSetFirstLine;
    out.Text(x, line, "Deal: " + std::to_string(d + 1));
    out.Text(x, line += kSetLineStep, "Deal #: " + std::to_string(deal.number));
    for (Suit s : kSuitsDown) out.Text(x, line += kSetLineStep, SuitLine(deal.hand, s));
  }
  return out.Take();
}

std::vector<SetDeal> DealsForPrinting(const EngineState& from, Seat seat, std::int32_t first,
                                      int count) {
  // A copy of the engine deals them, so the game on the table is not disturbed.
  EngineState e = from;
  std::vector<SetDeal> deals;
  // Held in 64 bits so that adding 1 to the largest 32-bit deal number cannot overflow.
  std::int64_t number = first;
  for (int d = 0; d < std::clamp(count, kMinSetOfDeals, kMaxSetOfDeals); ++d) {
    MakeNumberedDeal(e, number);
    // The number is read back from the engine after dealing, so the printed number is the one the
    // engine holds for this hand, even where it differs from the number asked for.
    deals.push_back({GetDealNumber(e), e.dealt[static_cast<std::size_t>(seat & 3)]});
    number = std::int64_t{GetDealNumber(e)} + 1;  // wrapped into range by the next deal
  }
  return deals;
}

// --- Deal information

namespace {

constexpr int kInfoTitleX = 250;
constexpr int kInfoRightX = 400;
constexpr int kInfoFirstRow = 50;
constexpr int kInfoRowStep = 30;
constexpr int kHandLineStep = 20;
constexpr int kAuctionTop = 580;
constexpr int kAuctionFirstCall = 610;
constexpr int kAuctionColumn = 75;
constexpr int kPlayLeft = 350;

constexpr std::array<std::string_view, 4> kVulnerabilityNames = {"Neither", "N/S", "E/W", "Both"};
// The auction and play columns run West, North, East, South.
constexpr std::array<Seat, 4> kColumnSeats = {kWest, kNorth, kEast, kSouth};
// Must stay the inverse of kColumnSeats, which supplies the headings, or calls and cards would
// stand under the wrong name. The mask wraps seat 3 round to column 0.
constexpr int ColumnOf(Seat seat) { return (seat + 1) & 3; }

struct HandPlace {
  Seat seat;
  int x;
  int y;
};
constexpr std::array<HandPlace, 4> kHandPlaces = {
    {{kNorth, 250, 220}, {kWest, 100, 330}, {kEast, 400, 330}, {kSouth, 250, 440}}};

std::string ContractLine(const EngineState& e) {
  const Contract& c = e.auction.contract;
  // Tested before the level, because level 0 means a passed-out deal only once the auction is
  // over.
  if (!IsAuctionComplete(e)) return "Contract: Incomplete";
  if (c.level == 0) return "Passed Out";
  std::string text = "Contract: " + std::to_string(c.level) + " " +
                     std::string(c.level == 1 ? StrainSingular(c.strain) : StrainPlural(c.strain));
  text += std::string(static_cast<std::size_t>(c.doubling()), '*');
  return text + " by " + std::string(SeatName(c.declarer));
}

std::string PrintedCall(Call call) {
  if (call.isDouble()) return "Dbl";
  if (call.isRedouble()) return "Rdbl";
  // Calls that are not bids have left by here, so level() and strain() are asked of bids alone.
  if (!call.isBid()) return "Pass";
  return std::to_string(call.level()) + std::string(StrainShort(call.strain()));
}

void Headings(PageWriter& out, int left) {
  for (int col = 0; col < 4; ++col) {
    out.Text(left + col * kAuctionColumn, kAuctionTop,
             std::string(SeatName(kColumnSeats[static_cast<std::size_t>(col)])));
  }
}

}  // namespace

PrintDocument DealInformationPages(const EngineState& e, const DealInfoHeader& header) {
  PageWriter out;
  out.Text(kInfoTitleX, 0, "Deal Information");
  int y = kInfoFirstRow;
  // Writes one row of two columns and moves the shared y down. The five calls below use y 50 to
  // 170, ending above North's hand at 220.
  auto pair = [&out, &y](std::string left, std::string right) {
    out.Text(0, y, std::move(left));
    out.Text(kInfoRightX, y, std::move(right));
    y += kInfoRowStep;
  };
  pair("Deal Number: " + header.dealNumber, "Game Type: " + header.gameType);
  pair("Dealer: " + std::string(SeatName(e.dealer)), "Deal Source: " + header.dealSource);
  pair("Vulnerability: " +
           std::string(kVulnerabilityNames[static_cast<std::size_t>(e.vulnerability & 3)]),
       "Best Hand: " + header.bestHand);
  pair("N/S Tricks: " + std::to_string(e.play.nsTricks),
       "E/W Tricks: " + std::to_string(e.play.ewTricks));
  pair(ContractLine(e), "Level: " + std::to_string(e.playingLevel));

  for (const HandPlace& place : kHandPlaces) {
    int line = place.y;
    out.Text(place.x, line, std::string(SeatName(place.seat)));
    for (Suit s : kSuitsDown) {
      out.Text(place.x, line += kHandLineStep,
               SuitLine(e.dealt[static_cast<std::size_t>(place.seat)], s));
    }
  }

  Headings(out, 0);
  const int calls = std::clamp(e.auction.count, 0, kMaxCalls);
  int row = kAuctionFirstCall;
  for (int i = 0; i < calls; ++i) {
    // Calls are stored in the order made, starting with the dealer, so the seat follows from the
    // index: with dealer 2 the seats are 2, 3, 0, 1 and round again.
    const Seat seat = (e.auction.dealer + i) & 3;
    out.Text(ColumnOf(seat) * kAuctionColumn, row,
             PrintedCall(e.auction.calls[static_cast<std::size_t>(i)]));
    if (seat == kWest) row += kHandLineStep;
  }

  const int played = std::clamp(e.play.cardsPlayed(), 0, 52);
  if (played > 0) {
    Headings(out, kPlayLeft);
    for (int t = 0; t * 4 < played; ++t) {
      // The second condition ends an unfinished trick: with six cards played, trick 0 prints four
      // and trick 1 prints two.
      for (int p = 0; p < 4 && t * 4 + p < played; ++p) {
        const Seat seat = e.play.seatAt(t, p);
        // The table is indexed by trick and seat, not by order of play, so seatAt() first turns
        // the position in the trick into a seat.
        const Card card =
            e.play.played[static_cast<std::size_t>(t)][static_cast<std::size_t>(seat)];
        if (!card.isValid()) continue;
        out.Text(kPlayLeft + ColumnOf(seat) * kAuctionColumn, kAuctionFirstCall + t * kHandLineStep,
                 std::string(1, RankLetter(card.rankIndex())) + SuitLetter(card.suit));
      }
    }
  }
  return out.Take();
}

// --- Score sheets

namespace {

constexpr int kSheetTitleX = 300;
constexpr int kSheetHeadY = 50;
constexpr int kNsHeadX = 200;
constexpr int kEwHeadX = 400;
constexpr int kSheetLeft = 25;
constexpr int kSheetRight = 650;
constexpr int kSheetHeadLineY = 75;
constexpr int kSheetMiddleX = 350;
constexpr int kSheetBottom = 650;
constexpr int kOverflowY = 85;
constexpr int kAboveNearestY = 165;
constexpr int kTheLineY = 190;
constexpr int kGamesTop = 200;
constexpr int kRowStep = 20;
constexpr int kGameRuleLeft = 200;
constexpr int kGameRuleRight = 500;
constexpr int kCumulativeDrop = 50;
constexpr std::array<int, 2> kPointsX = {225, 425};
constexpr std::array<int, 2> kLabelX = {50, 525};

void SheetRowAt(PageWriter& out, const SheetRow& row, int y) {
  for (std::size_t side = 0; side < 2; ++side) {
    out.Text(kPointsX[side], y, row[side].points);
    out.Text(kLabelX[side], y, row[side].label);
  }
}

}  // namespace

PrintDocument RubberSheetPages(const SheetView& sheet) {
  PageWriter out;
  out.Text(kSheetTitleX, 0, sheet.title);
  out.Text(kNsHeadX, kSheetHeadY, "North/South");
  out.Text(kEwHeadX, kSheetHeadY, "East/West");
  out.Line(kSheetLeft, kSheetHeadLineY, kSheetRight, kSheetHeadLineY);
  out.Line(kSheetMiddleX, kSheetHeadY, kSheetMiddleX, kSheetBottom);
  // Rows beyond the space above the line are not printed; the sheet says so.
  const std::size_t shown = std::min<std::size_t>(sheet.above.size(), kAboveLineRows);
  if (sheet.above.size() > shown) out.Text(kLabelX[0], kOverflowY, "Overflow");
  for (std::size_t i = 0; i < shown; ++i) {
    // The first row sits nearest the line and later ones climb: 165, 145, 125. The index is cast
    // to int so that the arithmetic stays signed.
    SheetRowAt(out, sheet.above[i], kAboveNearestY - static_cast<int>(i) * kRowStep);
  }
  out.Line(kSheetLeft, kTheLineY, kSheetRight, kTheLineY);
  int y = kGamesTop;
  for (std::size_t g = 0; g < sheet.games.size(); ++g) {
    if (g > 0) {
      // The short rule sits in a half row of its own, clear of the text above and below.
      out.Line(kGameRuleLeft, y + kRowStep / 4, kGameRuleRight, y + kRowStep / 4);
      // Example: a first game of two rows prints at 200 and 220 and leaves y at 240; the rule goes
      // at 245 and the next game starts at 250.
      y += kRowStep / 2;
    }
    for (const SheetRow& row : sheet.games[g]) {
      SheetRowAt(out, row, y);
      y += kRowStep;
    }
  }
  y += kRowStep;
  out.Text(kLabelX[0], y, sheet.totalLabel);
  for (std::size_t side = 0; side < 2; ++side) out.Text(kPointsX[side], y, sheet.totals[side]);
  // An empty label means there are no running totals to show, and the whole row is left out.
  if (!sheet.cumulativeLabel.empty()) {
    y += kCumulativeDrop;
    out.Text(kLabelX[0], y, sheet.cumulativeLabel);
    for (std::size_t side = 0; side < 2; ++side)
      out.Text(kPointsX[side], y, sheet.cumulative[side]);
  }
  return out.Take();
}

namespace {

constexpr int kTableLabelX = 0;
constexpr std::array<int, 2> kTableColumnX = {250, 450};
constexpr int kTableTop = 60;

}  // namespace

PrintDocument DuplicatePages(const DuplicateView& view) {
  PageWriter out;
  out.Text(kSheetTitleX, 0, view.caption);
  int y = kTableTop;
  for (std::size_t t = 0; t < 2; ++t) out.Text(kTableColumnX[t], y, view.headings[t]);
  auto row = [&out, &y](std::string label, const std::array<std::string, 2>& cells) {
    // Moves down before writing, so y always holds the last row written. The headings at 60 are
    // followed by rows at 90, 120 and so on, down to the totals at 300.
    y += kRowStep + kRowStep / 2;
    out.Text(kTableLabelX, y, std::move(label));
    for (std::size_t t = 0; t < 2; ++t) out.Text(kTableColumnX[t], y, cells[t]);
  };
  // Picks the same member from both tables by a pointer to member, so a row cannot mix two
  // different fields.
  auto field = [&view](auto member) {
    return std::array<std::string, 2>{view.tables[0].*member, view.tables[1].*member};
  };
  row("Contract", field(&DuplicateTableView::contract));
  row("Trick Score", field(&DuplicateTableView::trickScore));
  row("Under/Over", field(&DuplicateTableView::underOver));
  row("Bonus", field(&DuplicateTableView::bonus));
  row("N/S Score", field(&DuplicateTableView::northSouthScore));
  row("Difference", view.difference);
  row("IMPs", view.imps);
  row(view.totalsLabel, view.totals);
  return out.Take();
}

namespace {

constexpr int kStatsTitleX = 200;
constexpr std::array<int, 7> kStatsColumnX = {0, 90, 170, 250, 400, 490, 560};
// A letter page holds about a thousand layout units of text below its margin.
constexpr int kPageBottom = 960;

}  // namespace

PrintDocument StatsPages(const StatsView& view) {
  PageWriter out;
  out.Text(kStatsTitleX, 0, view.title);
  int y = kTableTop;
  auto cells = [&out, &y](const std::array<std::string, 7>& texts, int step) {
    // Checked before writing, so a row at exactly 960 still goes on this page and the next one
    // moves over. The new page starts at kTableTop and repeats neither title nor headings.
    if (y > kPageBottom) {
      out.NewPage();
      y = kTableTop;
    }
    for (std::size_t c = 0; c < texts.size(); ++c) out.Text(kStatsColumnX[c], y, texts[c]);
    y += step;
  };
  const int wide = kRowStep + kRowStep / 2;
  // Each call takes all seven columns; empty strings hold a column's place and print nothing.
  cells({"", "Declared", "Made", "Contracts Made", "Defended", "Set", "Contracts Set"}, wide);
  for (const StatsRecordRow& r : view.record) {
    cells({r.label, r.declared, r.made, r.madePercent, r.defended, r.defeated, r.setPercent}, wide);
  }
  y += kRowStep;
  cells({"Deal", "Contract", "Made", "Defended", "", "", ""}, wide);
  for (const StatsRecentRow& r : view.recent) {
    cells({r.number, r.contractClass, r.made, r.defended, "", "", ""}, kRowStep);
  }
  y += kRowStep;
  cells({"", "Declared", "Made", "", "", "", ""}, wide);
  for (const StatsComparisonRow& r : view.comparison) {
    cells({r.label, r.declared, r.made, "", "", "", ""}, kRowStep);
  }
  return out.Take();
}

}  // namespace vexor::shell
