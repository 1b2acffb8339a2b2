// The printed pages as placed text: the set of deals' pages and cells, the deal information,
// the rubber sheet, and the scaling of layout units to printer dots.

#include "shell/print_pages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "model/deal.hpp"

namespace vexor::shell {
namespace {

// Returns the first item whose text equals the given one exactly, or null when there is none.
// Order matters for texts that repeat: "West" heads both a hand and an auction column, and the one
// placed earlier on the page is the one found. The pointer leads into the page, so the page must
// outlive it.
const PrintItem* Find(const PrintPage& page, const std::string& text) {
  auto it =
      std::find_if(page.begin(), page.end(), [&](const PrintItem& i) { return i.text == text; });
  return it == page.end() ? nullptr : &*it;
}

// Deals numbered from 1000 on, with the same hand in each. The masks go from clubs up to spades,
// with bit 0 for the two and bit 12 for the ace: 0x1 is the lone two of clubs, and 0x1FF0 is the
// spades from the ace down to the six.
std::vector<SetDeal> DealRun(int count) {
  std::vector<SetDeal> deals;
  for (int i = 0; i < count; ++i) {
    deals.push_back({1000 + i, CardSet::FromMasks({0x1, 0x3, 0x7, 0x1FF0})});
  }
  return deals;
}

// The expected dots are coordinate * dpi / 96 with the fraction cut off, so at 96 dpi a unit is
// one dot. For example 275 * 72 / 96 = 206.25 gives 206, and 1 * 600 / 96 = 6.25 gives 6.
TEST(PrintScaling, LayoutUnitsBecomeDeviceDotsTruncated) {
  struct Case {
    int coordinate;
    int dpi;
    int dots;
  };
  const Case cases[] = {
      {250, 600, 1562},  // 1562.5: the half dot is dropped
      {250, 96, 250},   {250, 300, 781}, {1, 600, 6},     {0, 600, 0},
      {24, 1200, 300},  {275, 72, 206},  {140, 600, 875},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleToDevice(c.coordinate, c.dpi), c.dots) << c.coordinate << " at " << c.dpi;
  }
}

// The page count is the run, cut to 63, divided by 21 and rounded up. The cases stand on both
// sides of each step: 21 deals fill one page and the 22nd opens a second, while 64 and 100 still
// give three.
TEST(SetOfDeals, PagesHoldTwentyOneDealsAndTheRunIsCutToSixtyThree) {
  struct Case {
    int deals;
    std::size_t pages;
  };
  const Case cases[] = {{1, 1}, {21, 1}, {22, 2}, {42, 2}, {43, 3}, {63, 3}, {64, 3}, {100, 3}};
  for (const Case& c : cases) {
    const PrintDocument doc = SetOfDealsPages(kNorth, DealRun(c.deals));
    EXPECT_EQ(doc.size(), c.pages) << c.deals;
    // Adds up the deals over all pages by their "Deal: " lines. The line with the deal's number
    // begins "Deal #: " and does not match, so each deal counts once. This shows that deals past
    // 63 are dropped and not squeezed onto the last page.
    const auto deals = std::accumulate(doc.begin(), doc.end(), 0, [](int n, const PrintPage& p) {
      return n + static_cast<int>(std::count_if(p.begin(), p.end(), [](const PrintItem& i) {
               return i.text.starts_with("Deal: ");
             }));
    });
    EXPECT_EQ(deals, std::min(c.deals, kMaxSetOfDeals)) << c.deals;
  }
}

TEST(SetOfDeals, SixtyThreeDealsOnThreeTitledPages) {
  const PrintDocument doc = SetOfDealsPages(kEast, DealRun(63));
  ASSERT_EQ(doc.size(), 3u);
  const std::string titles[] = {"Set of Deals for East", "Set of Deals for East (cont.)",
                                "Set of Deals for East (cont.)"};
  for (std::size_t p = 0; p < 3; ++p) {
    ASSERT_FALSE(doc[p].empty());
    // The title is the first item of its page, and the pages after the first add "(cont.)".
    EXPECT_EQ(doc[p][0], (PrintItem{275, 0, titles[p]}));
    // Title plus six lines for each of 21 deals.
    EXPECT_EQ(doc[p].size(), 1u + 21u * 6u);
  }
  // The cells: three columns of seven, each deal's lines 20 apart from 40 below the cell's top.
  struct Cell {
    std::size_t page;
    std::string dealLine;
    int x;
    int y;
  };
  // Cells fill across before they go down. Counting from zero, deal i is on page i / 21 in slot s
  // = i % 21, at x = s % 3 * 250 and y = 40 + s / 3 * 140. Deal 21 has slot 20, hence column 2 and
  // row 6: x = 500 and y = 40 + 840 = 880.
  const Cell cells[] = {{0, "Deal: 1", 0, 40},  {0, "Deal: 2", 250, 40},   {0, "Deal: 3", 500, 40},
                        {0, "Deal: 4", 0, 180}, {0, "Deal: 21", 500, 880}, {1, "Deal: 22", 0, 40},
                        {2, "Deal: 43", 0, 40}, {2, "Deal: 63", 500, 880}};
  for (const Cell& c : cells) {
    const PrintItem* item = Find(doc[c.page], c.dealLine);
    ASSERT_NE(item, nullptr) << c.dealLine;
    EXPECT_EQ(item->x, c.x) << c.dealLine;
    EXPECT_EQ(item->y, c.y) << c.dealLine;
  }
  // The run starts at 1000, so the 63rd deal has number 1062. Its number line is the second of the
  // cell, 20 below the first at 880.
  const PrintItem* number = Find(doc[2], "Deal #: 1062");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ((std::pair{number->x, number->y}), (std::pair{500, 900}));
  EXPECT_NE(Find(doc[0], "S: AKQJT9876"), nullptr);
  EXPECT_NE(Find(doc[0], "C: 2"), nullptr);
}

TEST(SetOfDeals, DealsAreDealtOnACopyLeavingTheGameAlone) {
  EngineState e;
  // Puts a deal on the table first, so that the checks at the end have a number and hands that
  // printing could have disturbed.
  MakeNumberedDeal(e, 5);
  const Hands onTable = e.dealt;
  const std::vector<SetDeal> deals = DealsForPrinting(e, kSouth, 100, 3);
  ASSERT_EQ(deals.size(), 3u);
  // A second engine makes the same numbers one by one as the reference: each printed hand must
  // equal the one South gets when that number is dealt in play.
  EngineState alone;
  for (std::size_t i = 0; i < deals.size(); ++i) {
    MakeNumberedDeal(alone, 100 + static_cast<int>(i));
    EXPECT_EQ(deals[i].number, 100 + static_cast<int>(i));
    EXPECT_EQ(deals[i].hand, alone.dealt[kSouth]);
  }
  EXPECT_EQ(e.dealNumber, 5);
  EXPECT_EQ(e.dealt, onTable);
  // The count is held between 1 and 63: asking for none still gives one deal, and asking for 99
  // gives 63.
  EXPECT_EQ(DealsForPrinting(e, kNorth, 1, 0).size(), 1u);
  EXPECT_EQ(DealsForPrinting(e, kNorth, 1, 99).size(), 63u);
}

TEST(DealInformation, HeaderLinesHandsAndAuctionInTheirPlaces) {
  EngineState e;
  e.dealNumber = 42;
  e.dealer = kNorth;
  e.vulnerability = kVulEW;
  // Seats run North, East, South, West, and each holds one whole suit. A full suit's text
  // therefore occurs once on the page and tells whose hand it is: the clubs must be under North
  // and the spades under West.
  e.dealt = {CardSet::FromMasks({0x1FFF, 0, 0, 0}), CardSet::FromMasks({0, 0x1FFF, 0, 0}),
             CardSet::FromMasks({0, 0, 0x1FFF, 0}), CardSet::FromMasks({0, 0, 0, 0x1FFF})};
  e.auction.reset(kNorth);
  // North opens, East passes, South raises and West doubles; the three passes then end the
  // auction. The double is what puts the star into "4 Spades* by North".
  for (Call c : {Call::Bid(1, kSpades), Call::Pass(), Call::Bid(4, kSpades), Call::Double(),
                 Call::Pass(), Call::Pass(), Call::Pass()}) {
    ASSERT_TRUE(e.auction.append(c));
  }
  const PrintDocument doc = DealInformationPages(e, {"42", "Rubber", "Numbered", "Anyone"});
  ASSERT_EQ(doc.size(), 1u);
  struct Placed {
    std::string text;
    int x;
    int y;
  };
  // Texts that occur more than once, such as "S: -", are checked at their first place, here
  // North's hand. In the auction the x is the seat's column, with West leftmost at 0 and North at
  // 75. As North deals, the first four calls share the line at 610.
  const Placed expected[] = {
      {"Deal Information", 250, 0},
      {"Deal Number: 42", 0, 50},
      {"Game Type: Rubber", 400, 50},
      {"Dealer: North", 0, 80},
      {"Deal Source: Numbered", 400, 80},
      {"Vulnerability: E/W", 0, 110},
      {"Best Hand: Anyone", 400, 110},
      {"N/S Tricks: 0", 0, 140},
      {"Contract: 4 Spades* by North", 0, 170},
      {"North", 250, 220},
      {"S: -", 250, 240},
      {"C: AKQJT98765432", 250, 300},
      {"West", 100, 330},
      {"S: AKQJT98765432", 100, 350},
      {"South", 250, 440},
      {"1S", 75, 610},
      {"4S", 225, 610},
      {"Dbl", 0, 610},
  };
  for (const Placed& p : expected) {
    const PrintItem* item = Find(doc[0], p.text);
    ASSERT_NE(item, nullptr) << p.text;
    EXPECT_EQ((std::pair{item->x, item->y}), (std::pair{p.x, p.y})) << p.text;
  }
  // West's double closes the first line: North's pass that follows starts the second.
  EXPECT_EQ(std::count_if(doc[0].begin(), doc[0].end(),
                          [](const PrintItem& i) { return i.text == "Pass" && i.y == 630; }),
            3);
  // Nothing of the play is printed before it starts.
  EXPECT_EQ(std::count_if(doc[0].begin(), doc[0].end(),
                          [](const PrintItem& i) { return i.text == "West" && i.y == 580; }),
            1);
}

TEST(RubberSheet, HeadingsLinesAndRowsInTheirPlaces) {
  SheetView sheet;
  sheet.title = "Rubber Score";
  sheet.above = {{SheetCell{"30", "1 Overtrick"}, SheetCell{}}};
  sheet.games = {{{SheetCell{"120", "4 Spades made"}, SheetCell{}}},
                 {{SheetCell{}, SheetCell{"60", "2 Hearts made"}}}};
  sheet.totalLabel = "Rubber Score";
  sheet.totals = {"150", "60"};
  const PrintDocument doc = RubberSheetPages(sheet);
  ASSERT_EQ(doc.size(), 1u);
  const PrintPage& page = doc[0];
  EXPECT_EQ(page[0], (PrintItem{300, 0, "Rubber Score"}));
  // Ruled lines are items too, with an empty text and an end point after it. These are the rule
  // under the headings, the upright between the two sides, and the rule at 190 that parts the
  // scores above the line from those below.
  EXPECT_NE(std::find(page.begin(), page.end(), PrintItem{25, 75, "", 650, 75}), page.end());
  EXPECT_NE(std::find(page.begin(), page.end(), PrintItem{350, 50, "", 350, 650}), page.end());
  EXPECT_NE(std::find(page.begin(), page.end(), PrintItem{25, 190, "", 650, 190}), page.end());
  struct Placed {
    std::string text;
    int x;
    int y;
  };
  // Labels stand on the outer side of their points: left of them for North/South, right of them
  // for East/West. The overtrick at 165 lies above the rule at 190; the first game starts below it
  // at 200 and the second at 230.
  const Placed expected[] = {{"North/South", 200, 50}, {"East/West", 400, 50},
                             {"30", 225, 165},         {"1 Overtrick", 50, 165},
                             {"120", 225, 200},        {"4 Spades made", 50, 200},
                             {"60", 425, 230},         {"2 Hearts made", 525, 230}};
  for (const Placed& p : expected) {
    const PrintItem* item = Find(page, p.text);
    ASSERT_NE(item, nullptr) << p.text;
    EXPECT_EQ((std::pair{item->x, item->y}), (std::pair{p.x, p.y})) << p.text;
  }
  EXPECT_EQ(Find(page, "Overflow"), nullptr);
}

TEST(PlayerStatistics, TitleHeadingsAndTheRecordInColumns) {
  // Only the name is set, so the headings and the "Total" row must appear even for a player with
  // no results yet.
  PlayerStats stats;
  stats.name = "Ann";
  const StatsView view = MakeStatsView(stats);
  const PrintDocument doc = StatsPages(view);
  ASSERT_FALSE(doc.empty());
  EXPECT_EQ(doc[0][0], (PrintItem{200, 0, "Player Statistics for Ann"}));
  for (const char* heading : {"Declared", "Contracts Made", "Contracts Set", "Defended"}) {
    EXPECT_NE(Find(doc[0], heading), nullptr) << heading;
  }
  const PrintItem* total = Find(doc[0], "Total");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->x, 0);
  // Every text stays above the page's foot.
  for (const PrintPage& page : doc) {
    for (const PrintItem& item : page) EXPECT_LE(item.y, 1000) << item.text;
  }
}

}  // namespace
}  // namespace vexor::shell
