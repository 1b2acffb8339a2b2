// Positions from whole deals where the computer used to give away a trick that any player
// keeps: each row is the deal, the contract, the cards played so far and the card that keeps
// the trick.

#include <gtest/gtest.h>

#include "play/card_play.hpp"
#include "play_fixture.hpp"

namespace vexor {
namespace {

using testing::MakePosition;

struct KeptCase {
  const char* what;
  const char* deal;
  const char* contract;
  Seat declarer;
  const char* played;
  const char* card;
};

void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.what; }

class TricksKept : public ::testing::TestWithParam<KeptCase> {};

TEST_P(TricksKept, PlaysTheCardThatKeepsTheTrick) {
  const KeptCase& c = GetParam();
  const PlayPosition p = MakePosition({c.deal, c.contract, c.declarer, c.played});
  const CardChoice choice = ChooseCard(p);
  ASSERT_EQ(choice.status, ChoiceStatus::kChosen) << c.what;
  EXPECT_EQ(CardText(choice.card), c.card) << c.what;
}

// A hand void in the suit led ruffs when the other hand of the partnership has no trump to
// ruff with in its place.
INSTANTIATE_TEST_SUITE_P(
    RuffWhenPartnerCannot, TricksKept,
    ::testing::Values(
        KeptCase{"declarer ruffs the club; dummy has neither clubs nor trumps",
                 "W:Q76.9763.932.QJ4 AKJ983.Q2.A8.T87 T.A85.KT64.K6532 542.KJT4.QJ75.A9", "2D",
                 kSouth,
                 "H7 H2 HA H4 H5 HT H3 HQ C7 C2 CA C4 HK H6 C8 H8 DQ D3 D8 DK CK C9 CJ CT ST S2 "
                 "SQ SK DA D6 D5 D2 SA D4 S5 S6 C3",
                 "D7"},
        KeptCase{"declarer ruffs the diamond ace; dummy has no spade",
                 "N:AQJ432.86543..K6 T..QT98764.AJT84 75.QJ72.53.Q9532 K986.AKT9.AKJ2.7", "1S",
                 kNorth, "D8 D3 DK S2 CK CA C2 C7 D4 D5 DJ S3 SA ST S5 S6 SQ C8 S7 SK DA", "S4"}));

// Trumps are not led to draw them when a defender may hold as many as our longer trump hand:
// the side suits come first.
INSTANTIATE_TEST_SUITE_P(
    NoDrawWithoutTrumpLength, TricksKept,
    ::testing::Values(
        KeptCase{"two trumps each against a defender's two: dummy cashes a diamond",
                 "S:9873.J873.765.54 42.K964.AK2.KT98 AKQJ6.2.Q98.AQ76 T5.AQT5.JT43.J32", "1H",
                 kEast, "S8 S2 SJ S5 SK ST S3 S4 D8 DT D5 D2 HA H3 H4 H2 H5 H7 HK C7", "DA"},
        KeptCase{"four trumps opposite two with seven out: a club, not a trump",
                 "S:Q3.54.AQJ752.A82 A862.AJT8.T63.Q7 T75.KQ72.K8.JT53 KJ94.963.94.K964", "1H",
                 kNorth, "C4 C8 CQ C3 C7 CT CK CA", "C2"}));

// With one card of a suit still out, the lead comes from the top when the other hand cannot
// beat that card: its holder must follow under it.
INSTANTIATE_TEST_SUITE_P(
    TopCardOverTheLoneCardOut, TricksKept,
    ::testing::Values(
        KeptCase{"dummy's heart jack drops North's bare ten; the two would lose to it",
                 "E:AQT.987.KT.AK643 J5.Q.AQJ98764.QJ K62.AKJ432..9852 98743.T65.532.T7", "1N",
                 kEast, "DQ C2 D2 DK CA CJ C5 C7 CK CQ C9 CT C3 S5 C8 S3 HA H5 H9 HQ HK H6 H8 D4",
                 "HJ"},
        KeptCase{"declarer's club ace over East's last club, the ten",
                 "N:A43.AKJ8.AT2.QJ7 QJ982.4.Q876.KT8 K5.Q9732.J.A9543 T76.T65.K9543.62", "1H",
                 kSouth,
                 "D4 DA D8 DJ HA H4 H2 H6 HK S8 H3 H5 HJ S2 H7 HT CQ C8 C3 C6 SA S9 S5 S6 S3 SJ SK "
                 "S7 C4 C2 CJ CK SQ H9 ST S4 HQ D5 H8 D6",
                 "CA"}));

// The hand holding the ace of trumps draws them from there, the ace or low toward the other
// hand's honours, rather than giving the defence the lead and a ruff in a side suit; opposite a
// void, or in a suit without losers, the ace of a suit is cashed, there being nothing to lead
// toward.
INSTANTIATE_TEST_SUITE_P(
    AceLedFromItsHand, TricksKept,
    ::testing::Values(
        KeptCase{"declarer's master heart king, dummy void, draws East's last trump: not a spade",
                 "N:JT8432.74.A5.K62 6.Q85.T963.T8743 KQ5.AKJ932.J872. A97.T6.KQ4.AQJ95", "3H",
                 kSouth, "DK DA D6 D2 H4 H5 HJ H6 HA HT H7 H8", "HK"},
        KeptCase{"declarer's diamond ace-jack opposite dummy's queen drops East's king: not the "
                 "spade queen for a ruff",
                 "N:K96.AT87.Q653.Q2 AT832.Q965.K.A86 Q754.K.AJ9842.T9 J.J432.T7.KJ7543", "4D",
                 kSouth, "H2 H7 HQ HK", "DA"},
        KeptCase{"dummy's heart jack-nine-six without a loser: the master jack, not the six to "
                 "East's ten",
                 "N:J75.AJ964.5.JT72 KQ4.T752.T832.93 AT632.Q8.K964.A4 98.K3.AQJ7.KQ865", "2S",
                 kSouth,
                 "CK C2 C9 CA SA S8 S7 S4 ST S9 SJ SQ SK S2 D7 S5 C3 C4 CQ C7 DA D5 D2 D4 DQ H4 D3 "
                 "DK HQ HK HA H7 CJ H5 D6 C5 CT H2 D9 C6",
                 "HJ"}));

// With no trump out, a hand's one outside winner is its way back to its long suit: the long
// suit is led to knock out the defence's stopper first, and the winner kept.
INSTANTIATE_TEST_SUITE_P(
    EntryKeptForTheLongSuit, TricksKept,
    ::testing::Values(KeptCase{
        "dummy's club king-jack-ten to knock out South's queen, not the spade king that is "
        "dummy's only way back to the clubs",
        "N:T63.K53.Q832.765 Q982.A9872.AJ6.A J54.QT6.KT94.Q42 AK7.J4.75.KJT983", "3N", kEast,
        "D4 D5 DQ D6 D2 DJ DK D7 DT H4 D3 DA CA C2 C3 C5 SQ S4 S7 S3 S2 S5 SA S6", "CK"}));

// A defender second to play whose partner has shown out of the suit: the trick lies between it
// and the hand still to play, so a card above that hand's cards takes it now, trumps too.
INSTANTIATE_TEST_SUITE_P(
    SecondHandWithPartnerOut, TricksKept,
    ::testing::Values(
        KeptCase{"South's trump queen over dummy's 5-4 beats declarer's led jack; the ace is "
                 "in declarer's hand",
                 "N:3.K87432.J7.KT43 AJT96.J95.65.A92 Q872.T6.AKT8.865 K54.AQ.Q9432.QJ7", "3S",
                 kEast,
                 "DK D2 DJ D6 DA D3 D7 D5 HT HA H4 H5 DQ S3 S6 D8 S9 S2 SK C3 CQ C4 C2 C5 C7 CT "
                 "CA C6 H9 H6 HQ HK CK C9 C8 CJ H2 HJ S7 D4 DT D9 H3 ST SJ",
                 "SQ"},
        KeptCase{"East's trump nine over dummy's 8-5 takes declarer's led six",
                 "W:AQ53..AT4.QT9876 JT2.AQJ62.J65.A3 874.T9743.732.K2 K96.K85.KQ98.J54", "3H",
                 kNorth,
                 "CK C4 C9 CA H2 H3 HK S5 DK DA D5 D2 CQ C3 C2 C5 C6 S2 H4 CJ S7 S6 SQ ST SA SJ "
                 "S8 S9 S3 D6 S4 SK D8 D4 DJ D3 H6",
                 "H9"},
        KeptCase{
            "West, partner out of trumps, covers dummy's led nine with the jack over declarer's "
            "ten",
            "N:AKT64.J4.AK2.K86 .KT32.T98654.AJ5 983.AQ9876.Q3.Q4 QJ752.5.J7.T9732", "4S", kNorth,
            "DT DQ DJ D2 S3 S2 SA H3 DA D4 D3 D7 DK D5 C4 S5 C2 C6 CA CQ H2 HA H5 H4 S9", "SJ"}));

// Third hand before dummy, declarer's card beating partner's lead and dummy unable to beat it:
// a lone ace above it takes the trick rather than waiting for a higher card.
INSTANTIATE_TEST_SUITE_P(
    ThirdHandAceOverDeclarersCard, TricksKept,
    ::testing::Values(KeptCase{
        "South's club ace takes declarer's jack; dummy's bare two is to come",
        "N:K532.76.K87.Q864 8.AT3.J94.KJT753 974.K9842.T65.A9 AQJT6.QJ5.AQ32.2", "3N", kEast,
        "H4 H5 H6 HT S8 S9 SQ SK H7 H3 HK HJ H2 HQ C8 HA DJ D5 D2 DK C4 CJ", "CA"}));

// Nine cards of a side suit between declarer and dummy: the lead is short, and the ace ducked
// second hand may be ruffed later.
INSTANTIATE_TEST_SUITE_P(
    AceTakenOverAShortLead, TricksKept,
    ::testing::Values(KeptCase{
        "dummy's club ace from A-J-7-5-3-2 opposite Q-9-8 takes North's lead of the ten",
        "W:AKJ942.73.T9.Q98 T6.98654.A8652.T 3.AQJT.QJ.AJ7532 Q875.K2.K743.K64", "3S", kWest, "CT",
        "CA"}));

// A defender does not lead a suit that declarer has shown out of and dummy is void in, both
// holding trumps, while another suit can be led.
INSTANTIATE_TEST_SUITE_P(
    NoRuffAndDiscard, TricksKept,
    ::testing::Values(
        KeptCase{"South leads a diamond, not a club for declarer to ruff and dummy to discard on",
                 "W:962.QT98765.T96. K7.K.AQ853.JT874 QJ853.432.42.952 AT4.AJ.KJ7.AKQ63", "3H",
                 kWest,
                 "CJ C2 C6 H5 H6 HK H4 HJ C4 C5 CQ H7 S2 SK S3 S4 CT C9 C3 H8 S6 S7 SQ SA HA H9 "
                 "D8 H2",
                 "D7"},
        KeptCase{"a heart, not a club into declarer's and dummy's voids",
                 "W:QJT8.754.K965.J5 AK532.KT83.2.T94 97.AJ2.AJ743.Q72 64.Q96.QT8.AK863", "1S",
                 kWest,
                 "D2 DJ DQ DK D5 C4 DA D8 D7 DT D6 H3 CK C5 CT C2 CA CJ C9 C7 C3 H4 S2 CQ H8 HJ "
                 "HQ H5",
                 "H9"}));

// With no trump left among the defenders, declarer does not lead a trump that takes the other
// hand's last trump while either hand can still ruff a suit the other holds.
INSTANTIATE_TEST_SUITE_P(
    KeepTheRuffingTrump, TricksKept,
    ::testing::Values(
        KeptCase{"declarer leads a diamond for dummy's spade seven to ruff",
                 "N:T83.K973.762.Q52 AK75.J64.84.A843 Q4.A85.KJT3.JT76 J962.QT2.AQ95.K9", "2S",
                 kWest,
                 "H3 H6 HA H2 H8 HT HK H4 H7 HJ H5 HQ S2 S3 SA S4 SK SQ S6 S8 S5 DT SJ ST CK C2 C3 "
                 "C7 C9 C5 CA C6 D4 D3 DQ D2 DA D7 D8 DJ",
                 "D5"},
        KeptCase{"dummy keeps its last trump to ruff declarer's club: a diamond, not the jack",
                 "S:K9.53.AQ83.QT865 QT53.AT62.95.AK2 42.984.JT72.9743 AJ876.KQJ7.K64.J", "4H",
                 kWest, "C7 CJ CQ CK CA C3 D4 C6 HA H8 H7 H3 H2 H4 HK H5 HQ D8 H6 H9", "D6"},
        KeptCase{"declarer keeps its trumps to ruff dummy's spades: a club, not a trump",
                 "W:J8643.T2.76.AJ63 Q7.54.KQJ953.K72 AK52.KQJ76.T.Q98 T9.A983.A842.T54", "4D",
                 kNorth,
                 "SK S9 S3 S7 SA ST S4 SQ HK HA HT H5 DA D6 D3 DT D8 D7 D5 H6 H9 H2 H4 HJ HQ H3 C6 "
                 "D9",
                 "C2"},
        KeptCase{"in the slam the club ten goes to dummy's ruff, not the spade king",
                 "W:5.973.Q743.KJ843 AKJ32.K5.6.AQT96 Q98.QJT42.T98.72 T764.A86.AKJ52.5", "6S",
                 kNorth,
                 "HQ H6 H3 HK SA S9 S4 S5 D6 D8 DJ DQ H9 H5 H2 HA D2 D3 S2 D9 C6 C7 C5 C3 HJ H8 H7 "
                 "S3 CA C2 D5 C8 C9 SQ S6 C4 S8 ST D4 SJ",
                 "CT"}));

// Trumps are not drawn while the hand shorter in them is void in a side suit where the other
// hand holds a loser and its trumps would all go in the drawing: the ruff comes first.
INSTANTIATE_TEST_SUITE_P(
    RuffBeforeDrawingTrumps, TricksKept,
    ::testing::Values(
        KeptCase{"declarer leads the heart jack for dummy's spade nine, not the spade king",
                 "N:Q.QT85.K43.86532 T9.43.JT986.AKJT A42.A972.Q52.Q74 KJ87653.KJ6.A7.9", "4S",
                 kWest, "C3 CA C4 C9 ST S2 S3 SQ H5 H3 HA H6 H2 HK H8 H4", "HJ"},
        KeptCase{"dummy crosses with the spade king to ruff declarer's club, not a trump",
                 "N:T6542.2.632.K874 A987.AKJ83.J.JT5 QJ.QT96.AK7.Q963 K3.754.QT9854.A2", "4H",
                 kEast, "DK D4 D2 DJ C3 C2 CK C5 D6 H3 D7 D5 HA H6 H4 H2 CT C6 CA C4", "SK"}));

// In a suit contract a defender on lead cashes a side-suit winner that dummy and declarer both
// follow to before it can go on declarer's discards or a ruff.
INSTANTIATE_TEST_SUITE_P(
    CashTheStandingWinner, TricksKept,
    ::testing::Values(
        KeptCase{"West's club king held: the club ace next, not a heart",
                 "W:Q4.53.J952.AK742 T8763.KQ64.8.JT9 52.JT972.AK763.5 AKJ9.A8.QT4.Q863", "3S",
                 kSouth, "CK C9 C5 C3", "CA"},
        KeptCase{"North cashes the heart ace before dummy's king-queen can count, not a spade",
                 "W:9.T63.983.AQJT93 64.AJ742.A74.K74 AJ52.KQ95.KT62.8 KQT873.8.QJ5.652", "3C",
                 kWest, "S6 SA S8 S9 C8 C5 C3 CK", "HA"},
        KeptCase{
            "East cashes the heart ace over dummy's king while dummy's clubs can take discards",
            "N:Q64.K7.932.AJ954 AJ8.AQT5.K8.T862 K9532.63.AT74.KQ T7.J9842.QJ65.73", "3S", kSouth,
            "DQ D2 D8 DA SK S7 S6 SA", "HA"},
        KeptCase{"North's spade and heart aces both cash: the spade first, dummy's shorter suit",
                 "N:AJT3.AKJ9.862.65 85.QT872.K3.9842 KQ762.643.J75.J3 94.5.AQT94.AKQT7", "2C",
                 kWest, "HK H2 H3 H5", "SA"}));

// The ace behind dummy's king waits while dummy has no long suit for declarer's discards:
// cashed, it would make the king a trick.
INSTANTIATE_TEST_SUITE_P(
    AceWaitsOverDummysKing, TricksKept,
    ::testing::Values(KeptCase{
        "West's heart ace-queen over dummy's king: a club, not the ace",
        "N:T862.87.K42.AK97 KJ5.T95.95.J8543 A974.K43.AJ87.T2 Q3.AQJ62.QT63.Q6", "2S", kNorth,
        "HT H3 HJ H7", "CQ"}));

// A defender void in the suit led keeps a holding whose every card beats every card of its
// suit still out, and throws from another suit.
INSTANTIATE_TEST_SUITE_P(
    KeepTheWinners, TricksKept,
    ::testing::Values(
        KeptCase{"East keeps the club jack, master over dummy's clubs, and throws a spade",
                 "E:T872.T86.J62.KJ8 Q4.KJ9.KT975.T64 K65.AQ5432.43.Q2 AJ93.7.AQ8.A9753", "3N",
                 kSouth,
                 "H4 H7 HT HJ DK D3 D8 D2 D5 D4 DA D6 DQ DJ D7 H5 CA C8 CT C2 C9 CK C6 CQ H8 H9 HQ "
                 "S3 HA S9 H6 HK H3 SJ",
                 "S2"},
        KeptCase{"North keeps the heart king-ten over South's hearts and throws a diamond",
                 "S:A84.Q8743.T96.J2 93.A6.A2.AQT9854 QT2.KJT9.KQ85.76 KJ765.52.J743.K3", "3N",
                 kWest, "HJ H2 H8 H6 H9 H5 HQ HA C4 C6 CK C2 C3 CJ CA C7 CQ D8 D3 S8 CT", "D5"}));

// Partner's card already wins against every card still out that ours would beat: the longer
// hand keeps its honour instead of spending it on partner's trick.
INSTANTIATE_TEST_SUITE_P(
    NoOvertakeOfAnEqualCard, TricksKept,
    ::testing::Values(
        KeptCase{"dummy's diamond jack stands for the king-queen: declarer plays low",
                 "S:A9.Q3.KQ732.KT97 Q832.AJT86.64.43 KJ7.97542.J8.QJ6 T654.K.AT95.A852", "2D",
                 kSouth, "S2 SJ S6 S9 DJ D5", "D2"},
        KeptCase{"dummy's heart seven stands for declarer's jack-ten-nine: the six",
                 "E:963.K743.A6.A932 KJT852.52.KJ4.74 A.QJT96.Q973.QJT Q74.A8.T852.K865", "3H",
                 kWest, "C5 C2 C7 CT HQ H8 HK H2 H7 H5", "H6"},
        KeptCase{"dummy's heart jack stands for declarer's queen in notrump: the five",
                 "E:9852.K74.K875.K5 J4.Q865.AQ32.AQ7 KT7.AT3.64.98643 AQ63.J92.JT9.JT2", "1N",
                 kSouth,
                 "C4 C2 CK CA S4 S7 SQ S8 D9 D5 D2 D4 DT D7 D3 D6 DJ DK DA HT SJ SK SA S2 CJ C5 C7 "
                 "C3 HJ H4",
                 "H5"}));

// The longer hand holding the top card leads low toward the other hand's winner, so that the
// short hand's winner does not block the long hand's cards; with the defence out of the suit and
// the other hand without a winner elsewhere, the long hand runs the suit from the top when it
// can play above each of the other hand's cards.
INSTANTIATE_TEST_SUITE_P(
    ShortHandWinnerFirst, TricksKept,
    ::testing::Values(
        KeptCase{"declarer leads low from the heart ace-eight-four toward dummy's bare king",
                 "N:AT82.K6.T763.QJ9 KQ7654.93.854.T3 J3.AJ84.AK.87652 9.QT752.QJ92.AK4", "2N",
                 kSouth, "H5 H6 H9 HJ", "H4"},
        KeptCase{"ace-ten-five opposite dummy's king-queen: the five first",
                 "N:Q932.QT85.93.J92 AT864.AJ73.T.KQ3 KJ5.K642.KQ2.764 7.9.AJ87654.AT85", "3N",
                 kWest, "C2 C3 C6 C8", "C5"},
        KeptCase{"dummy's club ace-king-six-five-four toward declarer's queen-eight",
                 "E:A3.K43.KQ875.972 42.Q82.AJ4.AK654 Q975.A76.T62.JT3 KJT86.JT95.93.Q8", "2S",
                 kNorth, "DK DA D2 D3", "C4"},
        KeptCase{"the defence out of clubs and declarer without a winner elsewhere: dummy's "
                 "queen-jack-three over declarer's six run from the top, not the three to the six",
                 "N:Q842.7.AQJ72.972 AJ753.Q5.T94.864 T9.KT9643.865.T5 K6.AJ82.K3.AKQJ3", "3N",
                 kEast,
                 "D6 D3 D2 D9 S3 S9 SK S8 S6 S2 SJ ST SA H6 DK S4 HQ H3 H2 H7 H5 H4 HJ C2 CA C7 C4 "
                 "C5 CK C9 C8 CT",
                 "CQ"}));

// With no trump out, the leading hand keeps its trumps while it is void in a suit the defence
// still holds: cashed, they hand the defence that suit's tricks (and pull the other hand's).
INSTANTIATE_TEST_SUITE_P(
    TrumpsStopTheVoid, TricksKept,
    ::testing::Values(
        KeptCase{"declarer keeps the heart ten against East's spades and leads a club",
                 "N:9.AKQT6.A732.AK5 K8764.4.K96.QJ86 AJ2.J52.QJ4.T932 QT53.9873.T85.74", "4H",
                 kNorth, "S6 SA S5 S9 HJ H3 H6 H4 H2 H7 HA C8 HK S4 H5 H8 HQ S7 D4 H9 CA C6 C2 C7",
                 "C5"},
        KeptCase{"declarer's last diamond would pull dummy's too: a spade to the queen first",
                 "N:K73.AQ73.K.KQJ64 Q82.KT6.Q752.A83 T954.542.A64.972 AJ6.J98.JT983.T5", "2D",
                 kWest,
                 "CK CA C2 C5 DQ D4 D3 DK CQ C3 C9 CT HA H6 H2 H8 CJ C8 C7 D8 DJ H7 D2 DA H5 H9 "
                 "HQ HK D5 D6 D9 H3 HJ C4 HT H4",
                 "S6"},
        KeptCase{"declarer void in diamonds keeps both spades: a heart, not a spade to the ace",
                 "N:AQ87.85.QT32.T65 964.QT4.75.Q8742 KJT52.K2.AK9.AJ9 3.AJ9763.J864.K3", "4S",
                 kSouth, "D4 D2 D7 D9 SK S3 S7 S6 SJ H7 S8 S4 ST H3 SQ S9 D3 D5 DA D6 DK D8 DT C8",
                 "H2"}));

// Second hand void in the suit led, with the other hand's master, ruffs when the next
// defender has shown out and would ruff the master: one of two master trumps wins instead.
INSTANTIATE_TEST_SUITE_P(
    RuffAheadOfTheNextDefender, TricksKept,
    ::testing::Values(
        KeptCase{"West has no diamond left: declarer ruffs with the spade nine, not a heart",
                 "N:T643.A2.Q873.K72 .QT54.AKT95.AJ63 AKQJ9.876.J62.T8 8752.KJ93.4.Q954", "2S",
                 kSouth, "D4 D3 DK D2 DA D6 H9 D7 D5 DJ S2 D8 C4 C2 CJ C8 D9", "S9"},
        KeptCase{"North has no spade left: declarer ruffs with the club jack, not the diamond",
                 "N:T2.J6543.KT2.754 J8763.T8.AJ84.98 AKQ94.97.Q765.T6 5.AKQ2.93.AKQJ32", "5C",
                 kWest,
                 "H4 H8 H9 HQ HA H3 HT H7 HK H5 D4 C6 SK S5 ST S3 SA C2 S2 S6 D3 D2 DJ DQ SQ C3 C4 "
                 "S7 HJ C8 CT H2 S9",
                 "CJ"}));

// A defender void in the suit led throws a lone spot card that cannot win before a card of a
// suit it guards.
INSTANTIATE_TEST_SUITE_P(
    ThrowTheIdleSingleton, TricksKept,
    ::testing::Values(
        KeptCase{"West throws the club seven and keeps four diamonds over dummy's king",
                 "N:K85.K4.K653.AKQ9 T73.AQJ852.JT.J4 QJ962.7.A7.T8632 A4.T963.Q9842.75", "4S",
                 kSouth,
                 "D4 D5 DT DA SQ S4 SK S7 S8 S3 S2 SA HT HK HA H7 HQ S6 H3 H4 C2 C5 CA C4 S5 ST "
                 "SJ",
                 "C7"},
        KeptCase{"West throws the heart eight and keeps the club queen-nine-eight-six over dummy",
                 "N:Q63.96.K85.AJT52 T742.AQT72.QJT6. AK.KJ4.A9742.743 J985.853.3.KQ986", "3N",
                 kSouth,
                 "S5 S3 ST SK D2 D3 DK DT D8 DJ DA H3 SA S8 S6 S2 C3 CK CA H7 SQ S4 H4 S9 D5 D6 D7 "
                 "H5 D9",
                 "H8"}));

// In a suit contract declarer's trumps stop the defence's side suits: a discard does not keep
// a side-suit guard by throwing a trump under the other hand's winner.
INSTANTIATE_TEST_SUITE_P(
    TrumpsStopTheSideSuits, TricksKept,
    ::testing::Values(KeptCase{
        "declarer throws a club under dummy's heart king, not a trump",
        "N:AJ72.KQJ2.72.J84 KQ9864.863.K.KT9 T3.A.AJ9543.7653 5.T9754.QT86.AQ2", "3D", kSouth,
        "S5 S2 SQ S3 H6 HA H4 H2 DA D6 D7 DK D3 D8 D2 H3 CA C4 C9 C3 CQ C8 CT C5 HT HJ H8 ST HK "
        "S4",
        "C6"}));

// Third hand void in the suit led ruffs partner's master when declarer, playing last, has shown
// out of the suit and may ruff it.
INSTANTIATE_TEST_SUITE_P(
    RuffBeforeDeclarerDoes, TricksKept,
    ::testing::Values(KeptCase{
        "East ruffs West's heart king with the spade king: declarer is out of hearts",
        "N:A97.9864.3.AT742 K.AQJ.QT9764.J95 Q8542.72.AJ8.KQ8 JT63.KT53.K52.63", "2S", kSouth,
        "D2 D3 DQ DA CK C6 C2 C5 CQ C3 C4 C9 H2 HT H4 HJ HA H7 H5 H6 HQ S2 H3 H8 C8 S3 C7 CJ HK "
        "H9",
        "SK"}));

}  // namespace
}  // namespace vexor
