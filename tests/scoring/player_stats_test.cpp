// The player statistics: contract classes, the comparison with the estimated contract, what a
// scored deal adds to the collected player's record, and the list of players.

#include "scoring/player_stats.hpp"

#include <gtest/gtest.h>

namespace vexor {
namespace {

// Seats index this array, and South is the third. RecordDealStats needs exactly one human seat, so
// this is the arrangement that gets counted.
constexpr std::array<bool, 4> kSouthHuman{false, false, true, false};

// Returns a book with a single record, index 0, that is being collected. Both the index and the
// switch are needed, as a deal is refused when either is missing. Dereferencing the result is
// sound because an empty book has room for a name.
PlayerStatsBook BookCollectingFor(std::string_view name) {
  PlayerStatsBook book;
  book.player = *AddPlayerStats(book, name);
  book.on = true;
  return book;
}

// Builds a deal that will be recorded as it stands. It sets no estimate and no challenge, so tests
// that need those change the returned deal.
StatsDeal Deal(int level, Strain strain, Seat declarer, int overUnder) {
  StatsDeal d;
  d.level = level;
  d.strain = strain;
  d.declarer = declarer;
  d.overUnder = overUnder;
  d.human = kSouthHuman;
  return d;
}

TEST(PlayerStats, ContractClasses) {
  struct Case {
    int level;
    Strain strain;
    ContractClass expected;
  };
  // The limits follow undoubled trick points of 100 for game: 3NT, four of a major and five of a
  // minor reach it, while 4D at 80 does not. Doubling is not passed in, so it cannot lift a part
  // score into the game class.
  const Case cases[] = {
      {1, kClubs, kPartScoreClass}, {3, kSpades, kPartScoreClass},   {3, kNotrump, kGameClass},
      {4, kClubs, kPartScoreClass}, {4, kDiamonds, kPartScoreClass}, {4, kHearts, kGameClass},
      {4, kSpades, kGameClass},     {4, kNotrump, kGameClass},       {5, kClubs, kGameClass},
      {5, kDiamonds, kGameClass},   {6, kClubs, kSlamClass},         {7, kNotrump, kSlamClass},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassOfContract(c.level, c.strain), c.expected) << c.level << " " << c.strain;
  }
}

TEST(PlayerStats, ContractComparedWithTheEstimate) {
  // The last member is the side, 0 for North-South. Rank goes by level first and strain second, so
  // 5C is above 4S although clubs are the lower strain.
  const ParEstimate fourSpadesNS{4, kSpades, 0};
  struct Case {
    int level;
    Strain strain;
    int side;
    ParComparison expected;
  };
  const Case cases[] = {
      {4, kSpades, 0, kParExact},
      {2, kSpades, 0, kParSameStrainLower},
      {6, kSpades, 0, kParSameStrainHigher},
      {3, kNotrump, 0, kParOtherStrainLower},  // lower level
      {4, kHearts, 0, kParOtherStrainLower},   // same level, lower strain
      {4, kNotrump, 0, kParOtherStrainHigher},
      {5, kClubs, 0, kParOtherStrainHigher},
      {4, kSpades, 1, kParOtherSide},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareWithPar(c.level, c.strain, c.side, fourSpadesNS), c.expected)
        << c.level << " " << c.strain << " side " << c.side;
  }
  // Without an estimate the contract is put in the same group as one where the estimate belonged
  // to the other side.
  EXPECT_EQ(CompareWithPar(3, kNotrump, 0, std::nullopt), kParOtherSide);
}

TEST(PlayerStats, DeclaredAndDefendedDealsCountByClass) {
  PlayerStatsBook book = BookCollectingFor("Ann");
  ASSERT_TRUE(RecordDealStats(book, Deal(3, kNotrump, kSouth, 0)));  // made game
  // The human sits South, but North's contract counts as declared too, since the record follows
  // the partnership.
  ASSERT_TRUE(RecordDealStats(book, Deal(6, kClubs, kNorth, -1)));   // partner's slam, down
  ASSERT_TRUE(RecordDealStats(book, Deal(4, kClubs, kEast, -2)));    // part score defeated
  ASSERT_TRUE(RecordDealStats(book, Deal(5, kClubs, kWest, 0)));     // game made against us
  const PlayerStats& s = book.records[0];
  // Counts stand in the order part score, game, slam. A defended contract that makes adds to
  // defended without adding to defeated, as the 5C does.
  EXPECT_EQ(s.declared, (StatsCounts{0, 1, 1}));
  EXPECT_EQ(s.made, (StatsCounts{0, 1, 0}));
  EXPECT_EQ(s.defended, (StatsCounts{1, 1, 0}));
  EXPECT_EQ(s.defeated, (StatsCounts{1, 0, 0}));
  ASSERT_EQ(s.recentCount, 4);
  // The newest deal comes first. The two flags say whether the player's side declared and whether
  // the contract made, so here the opponents made their game.
  EXPECT_EQ(s.recent[0], (RecentDeal{kGameClass, false, true}));
  EXPECT_EQ(s.recent[1], (RecentDeal{kPartScoreClass, false, false}));
  EXPECT_EQ(s.recent[2], (RecentDeal{kSlamClass, true, false}));
  EXPECT_EQ(s.recent[3], (RecentDeal{kGameClass, true, true}));
}

TEST(PlayerStats, DealsThatAreNoOnesRecordChangeNothing) {
  struct Case {
    const char* what;
    // A lambda without captures converts to this plain function pointer, which lets each row spoil
    // one condition of an otherwise countable deal.
    void (*change)(PlayerStatsBook&, StatsDeal&);
  };
  const Case cases[] = {
      {"passed out", [](PlayerStatsBook&, StatsDeal& d) { d.level = 0; }},
      {"two human seats", [](PlayerStatsBook&, StatsDeal& d) { d.human[kNorth] = true; }},
      {"no human seat", [](PlayerStatsBook&, StatsDeal& d) { d.human = {}; }},
      {"a bridge challenge", [](PlayerStatsBook&, StatsDeal& d) { d.challenge = true; }},
      {"statistics off", [](PlayerStatsBook& b, StatsDeal&) { b.on = false; }},
      {"no such record", [](PlayerStatsBook& b, StatsDeal&) { b.player = 1; }},
      {"a negative index", [](PlayerStatsBook& b, StatsDeal&) { b.player = -1; }},
  };
  for (const Case& c : cases) {
    PlayerStatsBook book = BookCollectingFor("Ann");
    StatsDeal deal = Deal(4, kSpades, kSouth, 0);
    c.change(book, deal);
    // The copy is taken after the change, so the comparison shows what recording did and not what
    // the row altered.
    const PlayerStatsBook before = book;
    EXPECT_FALSE(RecordDealStats(book, deal)) << c.what;
    EXPECT_EQ(book, before) << c.what;
  }
}

TEST(PlayerStats, TheTwentySixthDealPushesTheFirstOutOfTheList) {
  PlayerStatsBook book = BookCollectingFor("Ann");
  ASSERT_TRUE(RecordDealStats(book, Deal(7, kNotrump, kSouth, 0)));  // the first: a slam
  // Twenty-four more deals fill the list to 25, leaving the slam in the last place.
  for (int i = 0; i < 24; ++i) ASSERT_TRUE(RecordDealStats(book, Deal(1, kClubs, kEast, 0)));
  // This is a reference into the book, so it shows the effect of later deals without being fetched
  // again.
  const PlayerStats& s = book.records[0];
  ASSERT_EQ(s.recentCount, 25);
  EXPECT_EQ(s.recent[24].contractClass, kSlamClass);
  ASSERT_TRUE(RecordDealStats(book, Deal(4, kHearts, kSouth, -1)));
  EXPECT_EQ(s.recentCount, 25);
  EXPECT_EQ(s.recent[0], (RecentDeal{kGameClass, true, false}));
  // The slam must be gone: slot 0 holds the new game and the other 24 hold part scores.
  for (int i = 1; i < 25; ++i)
    EXPECT_EQ(s.recent[static_cast<std::size_t>(i)].contractClass, kPartScoreClass) << i;
}

TEST(PlayerStats, DeclaredDealsCountByTheirComparisonWithTheEstimate) {
  PlayerStatsBook book = BookCollectingFor("Ann");
  StatsDeal exact = Deal(4, kSpades, kSouth, 1);
  exact.par = ParEstimate{4, kSpades, 0};
  StatsDeal under = Deal(2, kSpades, kNorth, -1);
  under.par = ParEstimate{4, kSpades, 0};
  StatsDeal theirs = Deal(3, kNotrump, kSouth, 0);
  // The estimate gives the hand to East-West, so South's 3NT goes under the other-side count
  // whatever its level.
  theirs.par = ParEstimate{4, kHearts, 1};
  StatsDeal defended = Deal(4, kHearts, kEast, 0);
  // East's contract matches the estimate exactly but was defended, so it must not appear in either
  // table.
  defended.par = ParEstimate{4, kHearts, 1};
  for (const StatsDeal& d : {exact, under, theirs, defended}) ASSERT_TRUE(RecordDealStats(book, d));
  const PlayerStats& s = book.records[0];
  // Slots follow the order of the comparison values: exact first, same strain lower second, other
  // side last. The failed 2S is missing from the made counts.
  EXPECT_EQ(s.byPar, (ParCounts{1, 1, 0, 0, 0, 1}));
  EXPECT_EQ(s.madeByPar, (ParCounts{1, 0, 0, 0, 0, 1}));
}

TEST(PlayerStats, ACounterStopsAtItsLargestValue) {
  PlayerStatsBook book = BookCollectingFor("Ann");
  // One more would wrap a 16-bit counter to 0. The total stays put while the made count, which has
  // room, still goes up.
  book.records[0].declared[kGameClass] = 65535;
  ASSERT_TRUE(RecordDealStats(book, Deal(4, kSpades, kSouth, 0)));
  EXPECT_EQ(book.records[0].declared[kGameClass], 65535);
  EXPECT_EQ(book.records[0].made[kGameClass], 1);
}

TEST(PlayerStats, NamesAreKeptToThirteenCharacters) {
  struct Case {
    std::string_view typed;
    std::string_view kept;
  };
  // In the last row the accented letters take two bytes each in UTF-8, so a cut after thirteen
  // bytes would fall inside the second accented letter of the surname.
  const Case cases[] = {
      {"Ann", "Ann"},
      {"Thirteen Char", "Thirteen Char"},
      {"Fourteen Chars", "Fourteen Char"},
      {"Zoë Ångström-Ødegård", "Zoë Ångström-"},  // characters, not bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatsName(c.typed), c.kept) << c.typed;
    PlayerStatsBook book;
    const auto index = AddPlayerStats(book, c.typed);
    ASSERT_TRUE(index);
    EXPECT_EQ(book.records[0].name, c.kept);
    // The lookup shortens the name in the same way as adding does; otherwise a long name would
    // never be found again and would gain a new record each time.
    EXPECT_EQ(FindPlayerStats(book, c.typed), index) << "found again under the name as typed";
    EXPECT_EQ(FindPlayerStats(book, c.kept), index);
  }
}

TEST(PlayerStats, FindOrAddMakesOneRecordAName) {
  PlayerStatsBook book;
  // The result is the record's index, so asking for Ann again returns 0 and leaves the size at
  // two.
  EXPECT_EQ(FindOrAddPlayerStats(book, "Ann"), 0);
  EXPECT_EQ(FindOrAddPlayerStats(book, "Bob"), 1);
  EXPECT_EQ(FindOrAddPlayerStats(book, "Ann"), 0);
  EXPECT_EQ(book.records.size(), 2u);
  EXPECT_EQ(FindPlayerStats(book, "ann"), std::nullopt) << "names differ by case";
}

TEST(PlayerStats, NoMoreRecordsThanTheFileCanCount) {
  PlayerStatsBook book;
  for (std::size_t i = 0; i < kMaxStatsRecords; ++i) {
    ASSERT_TRUE(AddPlayerStats(book, "P" + std::to_string(i)));
  }
  // A full book answers with no index instead of growing, and adding through the find call is held
  // to the same limit.
  EXPECT_EQ(AddPlayerStats(book, "One too many"), std::nullopt);
  EXPECT_EQ(FindOrAddPlayerStats(book, "One too many"), std::nullopt);
  EXPECT_EQ(book.records.size(), kMaxStatsRecords);
}

TEST(PlayerStats, ClearingKeepsTheName) {
  PlayerStatsBook book = BookCollectingFor("Ann");
  ASSERT_TRUE(RecordDealStats(book, Deal(4, kSpades, kSouth, 0)));
  ClearPlayerStats(book, 0);
  ClearPlayerStats(book, 7);  // no such record: nothing happens
  // A fresh record with just the name filled in is the expected state, so counters, estimate
  // tables and the recent list must be back at their defaults.
  PlayerStats cleared;
  cleared.name = "Ann";
  EXPECT_EQ(book.records[0], cleared);
}

TEST(PlayerStats, DeletingAnEarlierPlayerKeepsTheSamePlayerCollected) {
  PlayerStatsBook book;
  for (const char* name : {"Ann", "Bob", "Cid"}) AddPlayerStats(book, name);
  book.on = true;
  book.player = 2;
  // Cid at index 2 is being collected and cannot be removed, and index 3 does not exist; both
  // calls leave the list as it was.
  EXPECT_FALSE(DeletePlayerStats(book, 2)) << "the player being collected stays";
  EXPECT_FALSE(DeletePlayerStats(book, 3));
  // Removing Ann moves the later records down one, so the collected index must drop from 2 to 1 to
  // stay on Cid. Left at 2, it would name no record and later deals would be refused.
  ASSERT_TRUE(DeletePlayerStats(book, 0));
  ASSERT_EQ(book.records.size(), 2u);
  EXPECT_EQ(book.records[static_cast<std::size_t>(book.player)].name, "Cid");
  ASSERT_TRUE(DeletePlayerStats(book, 0));
  EXPECT_EQ(book.player, 0);
  EXPECT_EQ(book.records[0].name, "Cid");
  // Recording once more proves that the moved index is still usable and that the deal reaches
  // Cid's record.
  ASSERT_TRUE(RecordDealStats(book, Deal(1, kClubs, kSouth, 0)));
  EXPECT_EQ(book.records[0].declared[kPartScoreClass], 1);
}

}  // namespace
}  // namespace vexor
