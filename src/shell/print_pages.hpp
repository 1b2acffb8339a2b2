#pragma once
// What the program prints, as pages of text and lines placed in screen units of a fixed 96 dots
// per inch: a set of one seat's hands, the deal information, the score sheets and the player
// statistics. No Qt, so the layouts are tested without a printer; the print job scales them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "session/score_views.hpp"
#include "shell/stats_view.hpp"

namespace vexor::shell {

// The layouts' unit: one screen pixel of a 96 dots-per-inch screen, whatever the real screen.
inline constexpr int kLayoutDpi = 96;
// Device dots of a layout coordinate; a fraction of a dot is dropped (250 at 600 dpi is 1562).
constexpr int ScaleToDevice(int coordinate, int deviceDpi) {
  return static_cast<int>(static_cast<std::int64_t>(coordinate) * deviceDpi / kLayoutDpi);
}
inline constexpr int kPrintFontHeight = 24;  // in layout units

struct PrintItem {
  int x = 0;
  int y = 0;
  std::string text;  // empty for a line
  int x2 = 0;        // a line's other end
  int y2 = 0;
  bool isLine() const { return text.empty(); }
  friend bool operator==(const PrintItem&, const PrintItem&) = default;
};
using PrintPage = std::vector<PrintItem>;
using PrintDocument = std::vector<PrintPage>;

inline constexpr int kMinSetOfDeals = 1;
inline constexpr int kMaxSetOfDeals = 63;
inline constexpr int kDealsPerPage = 21;

struct SetDeal {
  std::int32_t number = 0;
  CardSet hand;  // the chosen seat's
};
// The hands of `seat` over a run of deals, 21 to a page in three columns of seven; a run
// outside 1 to 63 deals is cut to that range.
PrintDocument SetOfDealsPages(Seat seat, const std::vector<SetDeal>& deals);
// `seat`'s hands of `count` numbered deals (cut to 1 to 63) from `first` on, each dealt as the
// engine `from` would deal it.
std::vector<SetDeal> DealsForPrinting(const EngineState& from, Seat seat, std::int32_t first,
                                      int count);

// What the engine does not know about the deal on the table.
struct DealInfoHeader {
  std::string dealNumber;  // "123" or "User Entered"
  std::string gameType;    // "Duplicate", "Rubber", "Chicago", "Single Deal"
  std::string dealSource;  // "Random", ... "Generated"
  std::string bestHand;    // "Anyone", ... "West"
};
PrintDocument DealInformationPages(const EngineState& e, const DealInfoHeader& header);

PrintDocument RubberSheetPages(const SheetView& sheet);
PrintDocument DuplicatePages(const DuplicateView& view);
PrintDocument StatsPages(const StatsView& view);

}  // namespace vexor::shell
