// The calls a convention asks of the partner of the player who used it, and the next call of
// that player: the answer to Stayman; the answers to the ace and king asks (four notrump plain
// or key-card, five notrump, four clubs, five clubs); the completion of Jacoby and Texas
// transfers and the transferring hand's next call; the answers to Flannery two diamonds and
// the Flannery opener's rebid; the opener's answer to Drury and reverse Drury two clubs and
// the passed hand's next call. When an opponent bids over Drury, a full opener goes on to
// OPENRBD.

#include <array>

#include "bidding/flowcharts/flowcharts.hpp"
#include "bidding/flowcharts/helpers.hpp"
#include "bidding/registry.hpp"

namespace vexor {

namespace {

constexpr FlowchartId kChart = kConvRespChart;

// Working values: the side's agreed suit, notrump when none, which the key-card answers count.
enum Slot : std::size_t { kAgreedSuitSlot };

constexpr int kKingBit = RankBit(11);
constexpr int kQueenBit = RankBit(10);
constexpr int kJackBit = RankBit(9);

const int kPass = Call::Pass().value;
const int kDouble = Call::Double().value;

const CardSet& Hand(const BiddingState& s) { return s.work[kChart].hand; }
int Len(const BiddingState& s, Suit suit) { return Hand(s).count[suit]; }
int Mask(const BiddingState& s, Suit suit) { return Hand(s).mask[suit]; }
bool Holds(const BiddingState& s, Suit suit, int bit) { return (Mask(s, suit) & bit) != 0; }
int Tp(const BiddingState& s) { return s.evaluation.totalPoints; }
int Hcp(const BiddingState& s) { return s.evaluation.hcpTotal; }
Strain AgreedSuit(const BiddingState& s) { return s.work[kChart].value[kAgreedSuitSlot]; }
bool SuitAgreed(const BiddingState& s) { return IsSuit(AgreedSuit(s)); }
int NtLimit(const BiddingState& s) { return OwnNtLimit(s); }

CallMeaning PartnerMeaning(const BiddingState& s) { return MeaningBefore(s, 1); }
Call PartnerCall(const BiddingState& s) { return PartnerLastCall(s); }
Call RhoCall(const BiddingState& s) { return CallBefore(s, 0); }
Call OwnLastCall(const BiddingState& s) { return CallBefore(s, 3); }
// Partner's call before the last one: the notrump bid the transferring hand answered.
Call PartnerEarlierCall(const BiddingState& s) { return CallBefore(s, 5); }
// Drury and Flannery auctions start with the side's opening, so it is the auction's first bid.
Call Opening(const BiddingState& s) { return Call{s.context.openingBid}; }
Strain OpenedStrain(const BiddingState& s) {
  return Opening(s).isBid() ? Opening(s).strain() : kNotrump;
}
int OpenedMajorLength(const BiddingState& s) {
  return IsSuit(OpenedStrain(s)) ? Len(s, OpenedStrain(s)) : 0;
}
bool OpenedOneSpade(const BiddingState& s) { return Opening(s) == Call::Bid(1, kSpades); }
int PartnerShownHcp(const BiddingState& s) { return s.context.partnerMinHcp; }
int PartnerShownTp(const BiddingState& s) { return s.context.partnerMinPoints; }

int CountRank(const BiddingState& s, int bit) {
  int n = 0;
  for (Suit suit = kClubs; suit <= kSpades; ++suit) n += Holds(s, suit, bit) ? 1 : 0;
  return n;
}
int Aces(const BiddingState& s) { return CountRank(s, kAceBit); }
int Kings(const BiddingState& s) { return CountRank(s, kKingBit); }

// --- the answers to ace and king asks ---

// Answers go up in steps from the first bid above the ask: five clubs over four notrump and
// six clubs over five notrump (the ask's code + 11 + 1, the next level's clubs), four diamonds
// over four clubs and five diamonds over five clubs (the ask's code + 1).
int FirstStepAbove(Call ask) {
  return ask.strain() == kNotrump ? BidCode(ask.level() + 1, kClubs) : ask.value + 1;
}
// Four steps for none to four: all four share the first step with none, since the asker
// holding an ace himself knows which it is.
constexpr int kAnswerSteps = 4;
int StepAnswer(Call ask, int count) { return FirstStepAbove(ask) + count % kAnswerSteps; }
bool AsksForKings(Call ask) { return ask == Call::Bid(5, kNotrump) || ask == Call::Bid(5, kClubs); }
int AceOrKingAnswer(const BiddingState& s) {
  const Call ask = PartnerCall(s);
  return StepAnswer(ask, AsksForKings(ask) ? Kings(s) : Aces(s));
}

// Key cards: the aces and the king of the agreed suit.
int KeyCards(const BiddingState& s) {
  const bool trumpKing = SuitAgreed(s) && Holds(s, AgreedSuit(s), kKingBit);
  return Aces(s) + (trumpKing ? 1 : 0);
}
int KeyCardAnswer(const BiddingState& s) {
  const int k = KeyCards(s);
  if (k == 0 || k == 3) return BidCode(5, kClubs);
  if (k == 1 || k == 4) return BidCode(5, kDiamonds);
  const bool trumpQueen = SuitAgreed(s) && Holds(s, AgreedSuit(s), kQueenBit);
  return BidCode(5, trumpQueen ? kSpades : kHearts);
}

// Over an opponent's bid the answer is still made when there is room; a double says the
// answer is the bid they took away; a pass, that it lies below their bid.
int AnswerOverTheirBid(const BiddingState& s, int answer) {
  const int theirs = RhoCall(s).value;
  if (theirs < answer) return answer;
  if (theirs == answer) return kDouble;
  return kPass;
}

// --- tests ---

std::int16_t PartnerAskedStayman(BiddingState& s) {
  return NodeTest(PartnerMeaning(s) == kMeaningStayman);
}

std::int16_t PartnerAskedAcesWithFourNotrump(BiddingState& s) {
  return NodeTest(PartnerMeaning(s) == kMeaningBlackwood &&
                  PartnerCall(s) == Call::Bid(4, kNotrump));
}

std::int16_t PlaysKeyCards(BiddingState& s) { return NodeTest(Plays(s, kConvRkc)); }

std::int16_t OpponentBidOverTheAsk(BiddingState& s) { return NodeTest(RhoCall(s).isBid()); }

std::int16_t PartnerAskedKingsWithFiveNotrump(BiddingState& s) {
  return NodeTest(PartnerMeaning(s) == kMeaningBlackwood &&
                  PartnerCall(s) == Call::Bid(5, kNotrump));
}

std::int16_t PartnerAskedAcesWithFourClubs(BiddingState& s) {
  return NodeTest(PartnerMeaning(s) == kMeaningGerber && PartnerCall(s) == Call::Bid(4, kClubs));
}

std::int16_t PartnerAskedKingsWithFiveClubs(BiddingState& s) {
  return NodeTest(PartnerMeaning(s) == kMeaningGerber && PartnerCall(s) == Call::Bid(5, kClubs));
}

template <CallMeaning meaning>
std::int16_t PartnerMeant(BiddingState& s) {
  return NodeTest(PartnerMeaning(s) == meaning);
}

// Enough between the two hands to look for a slam.
constexpr int kSlamTry = 32;
std::int16_t SlamValuesTogether(BiddingState& s) {
  return NodeTest(Tp(s) + PartnerShownTp(s) >= kSlamTry);
}

std::int16_t NotrumpShapeWithFourteen(BiddingState& s) {
  return NodeTest(Hcp(s) >= 14 && Len(s, kSpades) <= 3 && Len(s, kHearts) <= 2);
}

std::int16_t FitWithFlanneryMajor(BiddingState& s) {
  return NodeTest(Len(s, kHearts) + PartnerShownMin(s, kHearts) >= 8 ||
                  Len(s, kSpades) + PartnerShownMin(s, kSpades) >= 8);
}

std::int16_t SeventeenTotalPoints(BiddingState& s) { return NodeTest(Tp(s) >= 17); }

std::int16_t OpponentDidNotPass(BiddingState& s) { return NodeTest(!RhoCall(s).isPass()); }

std::int16_t BelowAnOpening(BiddingState& s) { return NodeTest(Tp(s) < 14); }
std::int16_t OpeningValues(BiddingState& s) { return NodeTest(Tp(s) >= 14); }

std::int16_t OpenedSpadesWithFourHearts(BiddingState& s) {
  return NodeTest(OwnLastCall(s) == Call::Bid(1, kSpades) && Len(s, kHearts) >= 4);
}

std::int16_t PartnerAnsweredTwoDiamonds(BiddingState& s) {
  return NodeTest(PartnerCall(s) == Call::Bid(2, kDiamonds));
}

std::int16_t LongClubsShortInOpenedMajor(BiddingState& s) {
  return NodeTest(Len(s, kClubs) >= 6 && OpenedMajorLength(s) <= 2);
}

std::int16_t OpenedSpadesAnsweredHearts(BiddingState& s) {
  return NodeTest(OpenedOneSpade(s) && PartnerCall(s) == Call::Bid(2, kHearts));
}

std::int16_t LongClubsShortMajors(BiddingState& s) {
  return NodeTest(Len(s, kClubs) >= 6 && Len(s, kSpades) <= 2 && Len(s, kHearts) <= 3);
}

std::int16_t PartnerBidTwoNotrump(BiddingState& s) {
  return NodeTest(PartnerCall(s) == Call::Bid(2, kNotrump));
}

std::int16_t PartnerBidNotrump(BiddingState& s) {
  return NodeTest(PartnerCall(s).isBid() && PartnerCall(s).strain() == kNotrump);
}

std::int16_t PartnerPlacedTheMajor(BiddingState& s) {
  const Call c = PartnerCall(s);
  return NodeTest(c == Call::Bid(2, kHearts) || c == Call::Bid(2, kSpades) ||
                  c == Call::Bid(4, kHearts) || c == Call::Bid(4, kSpades));
}

std::int16_t PartnerBidFourOfAMinor(BiddingState& s) {
  const Call c = PartnerCall(s);
  return NodeTest(c == Call::Bid(4, kClubs) || c == Call::Bid(4, kDiamonds));
}

std::int16_t PartnerInvitedInTheMajor(BiddingState& s) {
  const Call c = PartnerCall(s);
  return NodeTest(c == Call::Bid(3, kHearts) || c == Call::Bid(3, kSpades));
}

std::int16_t ThreeCardMinor(BiddingState& s) {
  return NodeTest(Len(s, kClubs) == 3 || Len(s, kDiamonds) == 3);
}

std::int16_t FourCardMinor(BiddingState& s) {
  return NodeTest(Len(s, kClubs) == 4 || Len(s, kDiamonds) == 4);
}

std::int16_t MinimumFlannery(BiddingState& s) { return NodeTest(Hcp(s) < 13); }

std::int16_t PartnerOpenedOneNotrump(BiddingState& s) {
  return NodeTest(PartnerEarlierCall(s) == Call::Bid(1, kNotrump));
}

std::int16_t FiveFiveMajors(const BiddingState& s, int hcp) {
  return NodeTest(Len(s, kSpades) >= 5 && Len(s, kHearts) >= 5 && Hcp(s) >= hcp);
}
std::int16_t FiveFiveMajorsOverOneNotrump(BiddingState& s) { return FiveFiveMajors(s, 8); }
std::int16_t FiveFiveMajorsOverTwoNotrump(BiddingState& s) { return FiveFiveMajors(s, 3); }

std::int16_t SixInTheTransferSuit(BiddingState& s) {
  const Call completion = PartnerCall(s);
  return NodeTest(IsSuitBid(completion) && Len(s, completion.strain()) >= 6);
}

// The transferring hand's ranges over one notrump, from the side's 1NT lower limit K.
std::int16_t BelowInvitationInTp(BiddingState& s) { return NodeTest(Tp(s) < 22 - NtLimit(s)); }
std::int16_t GameValuesInTp(BiddingState& s) { return NodeTest(Tp(s) >= 24 - NtLimit(s)); }
std::int16_t BelowInvitationInHcp(BiddingState& s) { return NodeTest(Hcp(s) < 24 - NtLimit(s)); }
std::int16_t GameValuesInHcp(BiddingState& s) { return NodeTest(Hcp(s) >= 26 - NtLimit(s)); }
std::int16_t BelowGameOverTwoNotrump(BiddingState& s) { return NodeTest(Hcp(s) < 3); }

// --- computed calls ---

std::int16_t KeyCardAnswerCall(BiddingState& s) { return NodeCall(KeyCardAnswer(s)); }

std::int16_t KeyCardAnswerOverTheirBid(BiddingState& s) {
  return NodeCall(AnswerOverTheirBid(s, KeyCardAnswer(s)));
}

std::int16_t AceOrKingAnswerCall(BiddingState& s) { return NodeCall(AceOrKingAnswer(s)); }

std::int16_t AceOrKingAnswerOverTheirBid(BiddingState& s) {
  return NodeCall(AnswerOverTheirBid(s, AceOrKingAnswer(s)));
}

// The transfer bid names the suit below the one it shows.
std::int16_t CompleteTransfer(BiddingState& s) {
  const Call transfer = PartnerCall(s);
  if (!IsSuitBid(transfer)) return NodeCall(kPass);
  return NodeCall(BidCode(transfer.level(), transfer.strain() + 1));
}

template <int level, Strain strain>
std::int16_t BidOf(BiddingState&) {
  return NodeCall(BidCode(level, strain));
}

std::int16_t PassNow(BiddingState&) { return NodeCall(kPass); }

// Notrump by the two hands' high cards: game up to 30, the quantitative four notrump at 31 or
// 32, six at 33 or 34, the grand-slam try of five notrump at 35 or 36, seven from 37.
int NotrumpByCombinedHcp(int combined) {
  if (combined <= 30) return BidCode(3, kNotrump);
  if (combined <= 32) return BidCode(4, kNotrump);
  if (combined <= 34) return BidCode(6, kNotrump);
  if (combined <= 36) return BidCode(5, kNotrump);
  return BidCode(7, kNotrump);
}

std::int16_t FlanneryNotrump(BiddingState& s) {
  return NodeCall(NotrumpByCombinedHcp(Hcp(s) + PartnerShownHcp(s)));
}

// The Flannery major with more cards between the hands: hearts only when they are longer.
Suit FlanneryTrumps(const BiddingState& s) {
  const int spades = Len(s, kSpades) + PartnerShownMin(s, kSpades);
  const int hearts = Len(s, kHearts) + PartnerShownMin(s, kHearts);
  return spades < hearts ? kHearts : kSpades;
}

// A holding that gains when the opening lead comes up to it: the king without the ace and the
// queen, the ace and queen without the king, the ace and jack without the king and queen.
bool WantsTheLeadComingUp(int holding) {
  const int top3 = holding & (kAceBit | kKingBit | kQueenBit);
  const int top4 = holding & (kAceBit | kKingBit | kQueenBit | kJackBit);
  return top3 == kKingBit || top3 == (kAceBit | kQueenBit) || top4 == (kAceBit | kJackBit);
}

bool TenaceOutside(const BiddingState& s, Suit trumps) {
  for (Suit suit = kClubs; suit <= kSpades; ++suit) {
    if (suit != trumps && WantsTheLeadComingUp(Mask(s, suit))) return true;
  }
  return false;
}

// Game is bid directly by the hand with a tenace to protect; otherwise four clubs or four
// diamonds asks the opener to bid the major and play it.
std::int16_t FlanneryRaise(BiddingState& s) {
  const Suit d = FlanneryTrumps(s);
  const int tp = Tp(s);
  if (tp < 10) return NodeCall(BidCode(2, d));
  if (tp <= 12) return NodeCall(BidCode(3, d));
  const int ask = BidCode(4, d == kHearts ? kClubs : kDiamonds);
  const bool askLegal = ask >= s.context.lowestLegalBid;
  if (askLegal && TenaceOutside(s, d)) return NodeCall(BidCode(4, d));
  return NodeCall(ask);
}

std::int16_t FlanneryWeakResponse(BiddingState& s) {
  if (Len(s, kDiamonds) >= 6 && Len(s, kSpades) <= 3 && Len(s, kHearts) <= 2)
    return NodeCall(kPass);
  return NodeCall(BidCode(2, Len(s, kHearts) < Len(s, kSpades) ? kSpades : kHearts));
}

std::int16_t RaiseTheOpening(BiddingState& s) {
  const Call opening = Opening(s);
  if (!opening.isBid()) return NodeCall(kPass);
  return NodeCall(BidCode(opening.level() + 1, opening.strain()));
}

int ThreeOrFourByTp(const BiddingState& s, Suit suit) { return BidCode(Tp(s) < 12 ? 3 : 4, suit); }

std::int16_t LongerMajorThreeOrFour(BiddingState& s) {
  return NodeCall(ThreeOrFourByTp(s, Len(s, kHearts) <= Len(s, kSpades) ? kSpades : kHearts));
}

std::int16_t OpenedMajorThreeOrFour(BiddingState& s) {
  if (!IsSuit(OpenedStrain(s))) return NodeCall(kPass);
  return NodeCall(ThreeOrFourByTp(s, OpenedStrain(s)));
}

std::int16_t FullOpenerAfterReverseDrury(BiddingState& s) {
  if (OpenedOneSpade(s) && Len(s, kSpades) == 3 && Len(s, kHearts) >= 4)
    return NodeCall(BidCode(2, kHearts));
  if (OpenedMajorLength(s) < 4) return NodeCall(BidCode(2, kNotrump));
  return NodeCall(BidCode(3, OpenedStrain(s)));
}

std::int16_t SpadesOrPass(BiddingState& s) {
  return NodeCall(Len(s, kHearts) <= Len(s, kSpades) ? BidCode(2, kSpades) : kPass);
}

std::int16_t FlanneryOpenerOverNotrump(BiddingState& s) {
  const Call c = PartnerCall(s);
  const int hcp = Hcp(s);
  if (c == Call::Bid(4, kNotrump)) return NodeCall(hcp >= 13 ? BidCode(6, kNotrump) : kPass);
  if (c == Call::Bid(5, kNotrump)) return NodeCall(BidCode(hcp >= 13 ? 7 : 6, kNotrump));
  if (c == Call::Bid(6, kNotrump)) return NodeCall(hcp >= 15 ? BidCode(7, kNotrump) : kPass);
  return NodeCall(kPass);
}

std::int16_t AcceptTheInvitation(BiddingState& s) {
  const Call c = PartnerCall(s);
  return NodeCall(Tp(s) >= 16 ? BidCode(c.level() + 1, c.strain()) : kPass);
}

// Four clubs asks for four hearts, four diamonds for four spades.
std::int16_t MajorAskedFor(BiddingState& s) {
  const Call c = PartnerCall(s);
  return NodeCall(BidCode(4, c == Call::Bid(4, kClubs) ? kHearts : kSpades));
}

std::int16_t ThreeCardMinorBid(BiddingState& s) {
  return NodeCall(BidCode(3, Len(s, kClubs) == 3 ? kClubs : kDiamonds));
}

std::int16_t FourCardMinorBid(BiddingState& s) {
  return NodeCall(BidCode(4, Len(s, kClubs) == 4 ? kClubs : kDiamonds));
}

// A maximum with two doubletons in the minors: three notrump with both minors guarded by the
// jack or better, otherwise three spades.
std::int16_t MaximumWithMinorDoubletons(BiddingState& s) {
  const bool weakMinor = Mask(s, kClubs) < kJackBit || Mask(s, kDiamonds) < kJackBit;
  return NodeCall(weakMinor ? BidCode(3, kSpades) : BidCode(3, kNotrump));
}

std::int16_t ThreeOfTheTransferSuit(BiddingState& s) {
  return NodeCall(BidCode(3, PartnerCall(s).strain()));
}

std::int16_t FourOfTheTransferSuit(BiddingState& s) {
  return NodeCall(BidCode(4, PartnerCall(s).strain()));
}

// Over an opponent's call a major is shown only at the level Stayman asked at.
std::int16_t StaymanAnswerOverTheirCall(BiddingState& s) {
  const int ask = PartnerCall(s).value;
  const BiddingContext& c = s.context;
  if (Len(s, kHearts) >= 4 && CheapestBid(c, kHearts) == ask + 2)
    return NodeCall(CheapestBid(c, kHearts));
  if (Len(s, kSpades) >= 4 && CheapestBid(c, kSpades) == ask + 3)
    return NodeCall(CheapestBid(c, kSpades));
  return NodeCall(kPass);
}

std::int16_t StaymanAnswer(BiddingState& s) {
  const BiddingContext& c = s.context;
  if (Len(s, kHearts) >= 4) return NodeCall(CheapestBid(c, kHearts));
  if (Len(s, kSpades) >= 4) return NodeCall(CheapestBid(c, kSpades));
  return NodeCall(CheapestBid(c, kDiamonds));
}

// One row a node, in node order: the drawings and the viewer refer to nodes by index.
constexpr std::array<FlowchartNode, 105> kNodes = NumberNodeTexts<105>({{
    /*   0 */ TestNode(&PartnerAskedStayman, 84, 1),
    /*   1 */ TestNode(&PartnerAskedAcesWithFourNotrump, 2, 6),
    /*   2 */ TestNode(&PlaysKeyCards, 3, 87),
    /*   3 */ TestNode(&OpponentBidOverTheAsk, 5, 4),
    /*   4 */ ComputedCallNode(&KeyCardAnswerCall),  // 5C 0/3, 5D 1/4, 5H 2, 5S 2 + queen
    /*   5 */ ComputedCallNode(&KeyCardAnswerOverTheirBid),
    /*   6 */ TestNode(&PartnerAskedKingsWithFiveNotrump, 89, 7),
    /*   7 */ TestNode(&PartnerAskedAcesWithFourClubs, 91, 8),
    /*   8 */ TestNode(&PartnerAskedKingsWithFiveClubs, 93, 9),
    /*   9 */ TestNode(&PartnerMeant<kMeaningJacoby>, 66, 10),
    /*  10 */ TestNode(&PartnerMeant<kMeaningJacobyCompletion>, 67, 11),
    /*  11 */ TestNode(&PartnerMeant<kMeaningTexas>, 14, 12),
    /*  12 */ TestNode(&PartnerMeant<kMeaningTexasCompletion>, 13, 15),
    /*  13 */ TestNode(&SlamValuesTogether, 97, 98),  // TP + partner's 32
    /*  14 */ ComputedCallNode(&CompleteTransfer),
    /*  15 */ TestNode(&PartnerMeant<kMeaningFlannery>, 16, 22),
    /*  16 */ TestNode(&NotrumpShapeWithFourteen, 17, 18),  // HCP 14, spades 3, hearts 2
    /*  17 */ ComputedCallNode(&FlanneryNotrump),
    /*  18 */ TestNode(&FitWithFlanneryMajor, 19, 21),
    /*  19 */ TestNode(&SeventeenTotalPoints, 99, 20),
    /*  20 */ ComputedCallNode(&FlanneryRaise),
    /*  21 */ ComputedCallNode(&FlanneryWeakResponse),
    /*  22 */ TestNode(&PartnerMeant<kMeaningFlanneryResponse>, 51, 23),
    /*  23 */ TestNode(&PartnerMeant<kMeaningDrury>, 27, 24),
    /*  24 */ TestNode(&PartnerMeant<kMeaningDruryAnswer>, 35, 25),
    /*  25 */ TestNode(&PartnerMeant<kMeaningReverseDrury>, 33, 26),
    /*  26 */ TestNode(&PartnerMeant<kMeaningReverseDruryAnswer>, 43, 65),
    /*  27 */ TestNode(&OpponentDidNotPass, 28, 30),
    /*  28 */ TestNode(&BelowAnOpening, 98, 29),
    /*  29 */ JumpNode(&kOpenRebidFlowchart),
    /*  30 */ TestNode(&BelowAnOpening, 100, 31),
    /*  31 */ TestNode(&OpenedSpadesWithFourHearts, 101, 32),
    /*  32 */ ComputedCallNode(&RaiseTheOpening),
    /*  33 */ TestNode(&OpponentDidNotPass, 28, 34),
    /*  34 */ TestNode(&OpeningValues, 100, 31),
    /*  35 */ TestNode(&PartnerAnsweredTwoDiamonds, 36, 38),
    /*  36 */ TestNode(&LongClubsShortInOpenedMajor, 102, 37),
    /*  37 */ ComputedCallNode(&RaiseTheOpening),
    /*  38 */ TestNode(&OpenedSpadesAnsweredHearts, 39, 41),
    /*  39 */ TestNode(&LongClubsShortMajors, 102, 40),
    /*  40 */ ComputedCallNode(&LongerMajorThreeOrFour),
    /*  41 */ TestNode(&LongClubsShortInOpenedMajor, 102, 42),
    /*  42 */ ComputedCallNode(&OpenedMajorThreeOrFour),
    /*  43 */ TestNode(&OpeningValues, 44, 46),
    /*  44 */ TestNode(&LongClubsShortInOpenedMajor, 102, 45),
    /*  45 */ ComputedCallNode(&FullOpenerAfterReverseDrury),
    /*  46 */ TestNode(&OpenedSpadesAnsweredHearts, 47, 49),
    /*  47 */ TestNode(&LongClubsShortMajors, 102, 48),
    /*  48 */ ComputedCallNode(&SpadesOrPass),
    /*  49 */ TestNode(&LongClubsShortInOpenedMajor, 102, 50),
    /*  50 */ ComputedCallNode(&RaiseTheOpening),
    /*  51 */ TestNode(&PartnerBidTwoNotrump, 59, 52),
    /*  52 */ TestNode(&PartnerBidNotrump, 56, 53),
    /*  53 */ TestNode(&PartnerPlacedTheMajor, 98, 54),
    /*  54 */ TestNode(&PartnerBidFourOfAMinor, 58, 55),
    /*  55 */ TestNode(&PartnerInvitedInTheMajor, 57, 98),
    /*  56 */ ComputedCallNode(&FlanneryOpenerOverNotrump),
    /*  57 */ ComputedCallNode(&AcceptTheInvitation),
    /*  58 */ ComputedCallNode(&MajorAskedFor),
    /*  59 */ TestNode(&ThreeCardMinor, 60, 61),
    /*  60 */ ComputedCallNode(&ThreeCardMinorBid),
    /*  61 */ TestNode(&FourCardMinor, 62, 63),
    /*  62 */ ComputedCallNode(&FourCardMinorBid),
    /*  63 */ TestNode(&MinimumFlannery, 103, 64),
    /*  64 */ ComputedCallNode(&MaximumWithMinorDoubletons),
    /*  65 */ ComputedCallNode(&PassNow),
    /*  66 */ ComputedCallNode(&CompleteTransfer),
    /*  67 */ TestNode(&PartnerOpenedOneNotrump, 68, 78),
    /*  68 */ TestNode(&FiveFiveMajorsOverOneNotrump, 69, 70),
    /*  69 */ ComputedCallNode(&BidOf<2, kSpades>),
    /*  70 */ TestNode(&SixInTheTransferSuit, 71, 76),
    /*  71 */ TestNode(&BelowInvitationInTp, 98, 72),  // TP below 22 - K
    /*  72 */ TestNode(&GameValuesInTp, 73, 75),       // TP 24 - K
    /*  73 */ TestNode(&SlamValuesTogether, 96, 74),
    /*  74 */ ComputedCallNode(&FourOfTheTransferSuit),
    /*  75 */ ComputedCallNode(&ThreeOfTheTransferSuit),
    /*  76 */ TestNode(&BelowInvitationInHcp, 98, 77),  // HCP below 24 - K
    /*  77 */ TestNode(&GameValuesInHcp, 104, 99),      // HCP 26 - K
    /*  78 */ TestNode(&FiveFiveMajorsOverTwoNotrump, 79, 80),
    /*  79 */ ComputedCallNode(&BidOf<3, kSpades>),
    /*  80 */ TestNode(&SixInTheTransferSuit, 81, 82),
    /*  81 */ TestNode(&BelowGameOverTwoNotrump, 98, 73),
    /*  82 */ TestNode(&BelowGameOverTwoNotrump, 98, 83),
    /*  83 */ ComputedCallNode(&BidOf<3, kNotrump>),
    /*  84 */ TestNode(&OpponentDidNotPass, 85, 86),
    /*  85 */ ComputedCallNode(&StaymanAnswerOverTheirCall),
    /*  86 */ ComputedCallNode(&StaymanAnswer),
    /*  87 */ TestNode(&OpponentBidOverTheAsk, 95, 88),
    /*  88 */ ComputedCallNode(&AceOrKingAnswerCall),  // five clubs + aces
    /*  89 */ TestNode(&OpponentBidOverTheAsk, 95, 90),
    /*  90 */ ComputedCallNode(&AceOrKingAnswerCall),  // six clubs + kings
    /*  91 */ TestNode(&OpponentBidOverTheAsk, 95, 92),
    /*  92 */ ComputedCallNode(&AceOrKingAnswerCall),  // four diamonds + aces
    /*  93 */ TestNode(&OpponentBidOverTheAsk, 95, 94),
    /*  94 */ ComputedCallNode(&AceOrKingAnswerCall),  // five diamonds + kings
    /*  95 */ ComputedCallNode(&AceOrKingAnswerOverTheirBid),
    /*  96 */ ComputedCallNode(&BidOf<4, kClubs>),
    /*  97 */ FixedCallNode(BidCode(4, kNotrump)),
    /*  98 */ FixedCallNode(kPass),
    /*  99 */ FixedCallNode(BidCode(2, kNotrump)),
    /* 100 */ FixedCallNode(BidCode(2, kDiamonds)),
    /* 101 */ FixedCallNode(BidCode(2, kHearts)),
    /* 102 */ FixedCallNode(BidCode(3, kClubs)),
    /* 103 */ FixedCallNode(BidCode(3, kHearts)),
    /* 104 */ FixedCallNode(BidCode(3, kNotrump)),
}});

// --- what the answers show ---

// The caller's shown minimum total points before this call, which stands in for the strength
// an answer cannot tell apart (none or all four, one or four key cards).
int ShownTpBefore(const BiddingState& s) {
  return s.inference.hands[static_cast<std::size_t>(s.seatToAct())].tpMin;
}

void ShowStaymanAnswer(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const int twoHearts = BidCode(2, kHearts);
  if (call.isPass()) {
    info.meaning = kMeaningStaymanAnswer;
    const int theirs = RhoCall(s).value;
    if (theirs < twoHearts) shown.suitMax[kHearts] = 3;
    if (theirs <= twoHearts) shown.suitMax[kSpades] = 3;
    return;
  }
  if (!IsSuitBid(call) || call.level() < 2 || call.level() > 3) return;
  switch (call.strain()) {
    case kDiamonds:
      info.meaning = kMeaningStaymanAnswer;
      shown.suitMax[kHearts] = 3;
      shown.suitMax[kSpades] = 3;
      break;
    case kHearts:
      info.meaning = kMeaningStaymanAnswer;
      info.suit = kHearts;
      shown.suitMin[kHearts] = 4;
      break;
    case kSpades:
      info.meaning = kMeaningStaymanAnswer;
      info.suit = kSpades;
      shown.suitMin[kSpades] = 4;
      shown.suitMax[kHearts] = 3;
      break;
    default:
      break;
  }
}

// The key cards a five-level answer or a pass over their bid shows; -1 when the call is none
// of the answers.
int KeyCardsShown(const BiddingState& s, Call answer) {
  const int g = ShownTpBefore(s);
  const bool agreed = SuitAgreed(s);
  if (answer == Call::Bid(5, kClubs)) return g < 11 ? 0 : 3;
  if (answer == Call::Bid(5, kDiamonds)) return g < 15 ? 1 : 4;
  if (answer == Call::Bid(5, kHearts) || answer == Call::Bid(5, kSpades))
    return agreed && g >= 19 ? 5 : 2;
  const Call theirs = RhoCall(s);
  if (!answer.isPass() || !theirs.isBid()) return -1;
  if (theirs.value > BidCode(5, kHearts)) {
    if (g >= 19 && agreed) return 5;
    return g >= 15 ? 4 : g >= 11 ? 3 : g >= 7 ? 2 : g >= 3 ? 1 : 0;
  }
  if (theirs == Call::Bid(5, kHearts)) return g >= 15 ? 4 : g >= 11 ? 3 : g >= 3 ? 1 : 0;
  if (theirs == Call::Bid(5, kDiamonds)) return g < 11 ? 0 : 3;
  return -1;
}

// The aces or kings a step answer shows; -1 when the call is not one of the four steps.
int CountShownByStep(const BiddingState& s, Call ask, Call answer) {
  if (!answer.isBid()) return -1;
  const int step = answer.value - FirstStepAbove(ask);
  if (step < 0 || step >= kAnswerSteps) return -1;
  if (step == 0) return ShownTpBefore(s) < 16 ? 0 : 4;
  return step;
}

void ShowAskAnswer(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const Call ask = PartnerCall(s);
  const bool blackwood = PartnerMeaning(s) == kMeaningBlackwood;
  const bool asked = blackwood ? (ask == Call::Bid(4, kNotrump) || ask == Call::Bid(5, kNotrump))
                               : (ask == Call::Bid(4, kClubs) || ask == Call::Bid(5, kClubs));
  if (!asked) return;
  // A double says the answer is the bid the opponent took away.
  const Call answer = call.isDouble() && RhoCall(s).isBid() ? RhoCall(s) : call;
  const CallMeaning meaning = blackwood ? kMeaningBlackwoodAnswer : kMeaningGerberAnswer;
  if (blackwood && ask == Call::Bid(4, kNotrump) && Plays(s, kConvRkc)) {
    const int keycards = KeyCardsShown(s, answer);
    if (keycards < 0) return;
    info.meaning = meaning;
    shown.keycards = keycards;
    return;
  }
  const int count = CountShownByStep(s, ask, answer);
  if (count < 0) return;
  info.meaning = meaning;
  (AsksForKings(ask) ? shown.kings : shown.aces) = count;
}

void ShowNextCallOverOneNotrump(const BiddingState& s, Call call, InferredHand& shown,
                                CallInfo& info) {
  const int k = NtLimit(s);
  if (call == Call::Bid(4, kClubs)) {
    info.meaning = kMeaningGerber;
    return;
  }
  if (call == Call::Bid(4, kNotrump)) {
    info.meaning = kMeaningBlackwood;
    return;
  }
  if (call.isPass()) {
    info.meaning = kMeaningJacobyNext;
    shown.hcpMax = 23 - k;
    return;
  }
  if (!call.isBid()) return;
  const Strain strain = call.strain();
  if (call == Call::Bid(2, kSpades) || call == Call::Bid(2, kNotrump)) {
    info.meaning = kMeaningJacobyNext;
    shown.hcpMin = 24 - k;
    if (strain == kSpades) shown.suitMin[kSpades] = 5;
  } else if (call.level() == 3 && strain != kHearts && strain != kSpades) {
    info.meaning = kMeaningJacobyNext;
    shown.hcpMin = 26 - k;
    if (IsMinor(strain)) shown.suitMin[strain] = 5;
  } else if (call.level() == 3 && IsMajor(strain)) {
    info.meaning = kMeaningJacobyNext;
    shown.tpMin = 22 - k;
    shown.suitMin[strain] = 6;
  } else if (call.level() == 4 && IsMajor(strain)) {
    info.meaning = kMeaningJacobyNext;
    shown.suitMin[strain] = 6;
    // With Texas for the plain game hands, game by the slow route shows slam interest.
    shown.tpMin = Plays(s, kConvTexas) ? 30 - k : 24 - k;
  }
}

void ShowNextCallOverTwoNotrump(const BiddingState& s, Call call, InferredHand& shown,
                                CallInfo& info) {
  if (call == Call::Bid(4, kClubs)) {
    info.meaning = kMeaningGerber;
    return;
  }
  if (call.isPass()) {
    info.meaning = kMeaningJacobyNext;
    shown.hcpMax = 2;
  } else if (call == Call::Bid(3, kSpades) || call == Call::Bid(3, kNotrump)) {
    info.meaning = kMeaningJacobyNext;
    shown.hcpMin = 3;
    if (call.strain() == kSpades) shown.suitMin[kSpades] = 5;
  } else if (call == Call::Bid(4, kHearts) || call == Call::Bid(4, kSpades)) {
    info.meaning = kMeaningJacobyNext;
    shown.hcpMin = 3;
    shown.suitMin[call.strain()] = 6;
    if (Plays(s, kConvTexas)) shown.tpMin = 30 - PartnerShownHcp(s);
  }
}

void ShowTransferNextCall(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const Call notrump = PartnerEarlierCall(s);
  if (notrump == Call::Bid(1, kNotrump)) {
    ShowNextCallOverOneNotrump(s, call, shown, info);
  } else if (notrump == Call::Bid(2, kNotrump)) {
    ShowNextCallOverTwoNotrump(s, call, shown, info);
  }
}

void ShowAfterTexasCompletion(Call call, CallInfo& info) {
  if (call.isPass()) {
    info.meaning = kMeaningTexasPass;
  } else if (call == Call::Bid(4, kNotrump)) {
    info.meaning = kMeaningBlackwood;
    MarkGameForcing(info);
  }
}

// The HCP minimum of each notrump response to Flannery, three to seven notrump, from the
// opener's 11 and the combined totals of the notrump choice.
constexpr std::array<int, 5> kFlanneryNotrumpHcp = {14, 20, 24, 22, 26};

void ShowFlanneryResponse(Call call, InferredHand& shown, CallInfo& info) {
  const Strain strain = call.strain();
  if (call.isPass()) {
    // Passed only without a fit in either major: at most three spades and two hearts.
    info.meaning = kMeaningFlanneryResponse;
    shown.suitMax[kSpades] = 3;
    shown.suitMax[kHearts] = 2;
    shown.suitMin[kDiamonds] = 6;
    shown.hcpMax = 13;
  } else if (call == Call::Bid(2, kHearts) || call == Call::Bid(2, kSpades)) {
    info.meaning = kMeaningFlanneryResponse;
    shown.hcpMax = 13;
  } else if (call == Call::Bid(2, kNotrump)) {
    info.meaning = kMeaningFlanneryResponse;
    shown.tpMin = 17;
  } else if (call == Call::Bid(3, kHearts) || call == Call::Bid(3, kSpades)) {
    info.meaning = kMeaningFlanneryResponse;
    shown.suitMin[strain] = strain == kHearts ? 3 : 4;
    shown.tpMin = 10;
    shown.tpMax = 12;
  } else if (call.level() == 4 && strain != kNotrump && call.isBid()) {
    // Four clubs asks for four hearts, four diamonds for four spades.
    const Suit major = strain == kClubs || strain == kHearts ? kHearts : kSpades;
    info.meaning = kMeaningFlanneryResponse;
    shown.suitMin[major] = major == kHearts ? 3 : 4;
    shown.tpMin = 13;
    shown.tpMax = 16;
  } else if (call.isBid() && strain == kNotrump && call.level() >= 3) {
    info.meaning = kMeaningFlanneryResponse;
    shown.suitMax[kHearts] = 2;
    shown.suitMax[kSpades] = 3;
    shown.hcpMin = kFlanneryNotrumpHcp[static_cast<std::size_t>(call.level() - 3)];
  }
}

void ShowRange(InferredHand& shown, int hcpMin, int hcpMax, int tpMin, int tpMax) {
  shown.hcpMin = hcpMin;
  shown.hcpMax = hcpMax;
  shown.tpMin = tpMin;
  shown.tpMax = tpMax;
}

void ShowFlanneryRebidOverTwoNotrump(Call call, InferredHand& shown, CallInfo& info) {
  const auto minors = [&](int clubs, int diamonds) {
    shown.suitMin[kClubs] = shown.suitMax[kClubs] = clubs;
    shown.suitMin[kDiamonds] = shown.suitMax[kDiamonds] = diamonds;
  };
  info.meaning = kMeaningFlanneryRebid;
  if (call == Call::Bid(3, kClubs) || call == Call::Bid(3, kDiamonds)) {
    call.strain() == kClubs ? minors(3, 1) : minors(1, 3);
    shown.tpMin = 13;
    shown.tpMax = 17;
  } else if (call == Call::Bid(3, kHearts)) {
    minors(2, 2);
    shown.hcpMax = 12;
    shown.tpMin = 13;
    shown.tpMax = 14;
  } else if (call == Call::Bid(3, kSpades) || call == Call::Bid(3, kNotrump)) {
    minors(2, 2);
    shown.hcpMin = 13;
    shown.tpMin = 15;
    shown.tpMax = 17;
  } else if (call == Call::Bid(4, kClubs) || call == Call::Bid(4, kDiamonds)) {
    call.strain() == kClubs ? minors(4, 0) : minors(0, 4);
    shown.tpMin = 14;
    shown.tpMax = 18;
  } else {
    info.meaning = kMeaningNone;
  }
}

// The opener's answer to a raise, a quantitative four notrump or a slam try in notrump;
// false when the call answers none of them.
bool ShowFlanneryAcceptance(Call response, Call call, InferredHand& shown) {
  constexpr int kAny = kShownNoMinimum;
  constexpr int kNoMax = kShownNoMaximum;
  if (response == Call::Bid(3, kHearts) || response == Call::Bid(3, kSpades)) {
    if (call == Call::Bid(4, response.strain())) {
      ShowRange(shown, 13, kNoMax, 16, kNoMax);
    } else if (call.isPass()) {
      ShowRange(shown, kAny, 13, kAny, 15);
    } else {
      return false;
    }
  } else if (response == Call::Bid(4, kNotrump)) {
    if (call == Call::Bid(6, kNotrump)) {
      ShowRange(shown, 13, kNoMax, 15, kNoMax);
    } else if (call.isPass()) {
      ShowRange(shown, kAny, 12, kAny, 15);
    } else {
      return false;
    }
  } else if (response == Call::Bid(5, kNotrump)) {
    if (call == Call::Bid(7, kNotrump)) {
      ShowRange(shown, 13, kNoMax, 15, kNoMax);
    } else if (call == Call::Bid(6, kNotrump)) {
      ShowRange(shown, kAny, 12, kAny, 15);
    } else {
      return false;
    }
  } else if (response == Call::Bid(6, kNotrump)) {
    if (call == Call::Bid(7, kNotrump)) {
      ShowRange(shown, 15, kNoMax, 17, kNoMax);
    } else if (call.isPass()) {
      ShowRange(shown, kAny, 14, kAny, 17);
    } else {
      return false;
    }
  } else {
    return false;
  }
  return true;
}

void ShowFlanneryRebid(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const Call response = PartnerCall(s);
  if (response == Call::Bid(2, kNotrump)) {
    ShowFlanneryRebidOverTwoNotrump(call, shown, info);
  } else if (ShowFlanneryAcceptance(response, call, shown)) {
    info.meaning = kMeaningFlanneryRebid;
  }
}

// Calls over an opponent's action are read as the opener's rebid flowchart reads them.
void ShowAsOpenerRebid(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  const Flowchart& rebid = kOpenRebidFlowchart;
  if (rebid.prepare) rebid.prepare(s);
  if (rebid.interpretCall) rebid.interpretCall(s, call, shown, info);
}

void ShowDruryAnswer(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (!RhoCall(s).isPass()) {
    ShowAsOpenerRebid(s, call, shown, info);
    return;
  }
  info.meaning = kMeaningDruryAnswer;
  if (call == Call::Bid(2, kDiamonds)) {
    shown.hcpMax = 12;
    shown.tpMax = 13;
    return;
  }
  shown.tpMin = 14;
  if (call == Call::Bid(2, kHearts) && OpenedOneSpade(s)) shown.suitMin[kHearts] = 4;
}

void ShowReverseDruryAnswer(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  if (!RhoCall(s).isPass()) {
    ShowAsOpenerRebid(s, call, shown, info);
    return;
  }
  info.meaning = kMeaningReverseDruryAnswer;
  if (call == Call::Bid(2, kDiamonds)) {
    shown.tpMin = 14;
    return;
  }
  shown.hcpMax = 12;
  shown.tpMax = 13;
  if (call == Call::Bid(2, kHearts) && OpenedOneSpade(s)) shown.suitMin[kHearts] = 4;
}

// Six clubs and a doubleton at most in the opened major (spades) with hearts at most three
// after one spade and a two-heart answer: the three-club rebid of a passed hand.
void ShowLongClubs(const BiddingState& s, bool heartsAnswerToSpades, InferredHand& shown) {
  shown.suitMin[kClubs] = 6;
  if (heartsAnswerToSpades) {
    shown.suitMax[kSpades] = 2;
    shown.suitMax[kHearts] = 3;
  } else if (IsSuit(OpenedStrain(s))) {
    shown.suitMax[OpenedStrain(s)] = 2;
  }
  shown.tpMin = 11;
  shown.hcpMin = 9;
  shown.hcpMax = 11;
}

bool HeartsAnswerToSpades(const BiddingState& s) {
  return OpenedOneSpade(s) && PartnerCall(s) == Call::Bid(2, kHearts);
}

void ShowOpenedMajorMin(const BiddingState& s, InferredHand& shown, int length) {
  if (IsSuit(OpenedStrain(s))) shown.suitMin[OpenedStrain(s)] = length;
}

void ShowDruryNextCall(const BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  info.meaning = kMeaningDruryNext;
  const bool threeMajor = call == Call::Bid(3, kHearts) || call == Call::Bid(3, kSpades);
  const bool fourMajor = call == Call::Bid(4, kHearts) || call == Call::Bid(4, kSpades);
  if (HeartsAnswerToSpades(s)) {
    if (call == Call::Bid(3, kClubs)) {
      ShowLongClubs(s, true, shown);
    } else if (threeMajor || fourMajor) {
      const Strain major = call.strain();
      shown.suitMin[major] = major == kHearts ? 4 : 3;
      if (threeMajor) {
        shown.tpMax = 11;
      } else {
        shown.tpMin = 12;
      }
    } else {
      shown.suitMin[kSpades] = 3;
    }
    return;
  }
  if (call == Call::Bid(2, kHearts) || call == Call::Bid(2, kSpades)) {
    shown.suitMin[call.strain()] = 3;
  } else if (call == Call::Bid(3, kClubs)) {
    ShowLongClubs(s, false, shown);
  } else if (threeMajor) {
    shown.suitMin[call.strain()] = 3;
    shown.tpMax = 11;
    shown.hcpMax = 11;
  } else if (fourMajor) {
    shown.suitMin[call.strain()] = 3;
    shown.tpMin = 12;
  } else {
    ShowOpenedMajorMin(s, shown, 3);
  }
}

void ShowReverseDruryNextCall(const BiddingState& s, Call call, InferredHand& shown,
                              CallInfo& info) {
  info.meaning = kMeaningReverseDruryNext;
  if (HeartsAnswerToSpades(s)) {
    if (call.isPass()) {
      shown.suitMin[kHearts] = 4;
    } else if (call == Call::Bid(3, kClubs)) {
      ShowLongClubs(s, true, shown);
    } else {
      shown.suitMin[kSpades] = 3;
    }
    return;
  }
  if (call.isPass()) {
    ShowOpenedMajorMin(s, shown, 3);
  } else if (call == Call::Bid(2, kHearts)) {
    if (OpenedOneSpade(s)) {
      shown.suitMin[kSpades] = shown.suitMax[kSpades] = 3;
      shown.suitMin[kHearts] = 4;
      shown.tpMin = 12;
    } else {
      shown.suitMin[kHearts] = 3;
      shown.tpMax = 11;
      shown.hcpMax = 11;
    }
  } else if (call == Call::Bid(2, kSpades)) {
    shown.suitMin[kSpades] = 3;
    shown.tpMax = 11;
    shown.hcpMax = 11;
  } else if (call == Call::Bid(2, kNotrump)) {
    if (IsSuit(OpenedStrain(s)))
      shown.suitMin[OpenedStrain(s)] = shown.suitMax[OpenedStrain(s)] = 3;
    shown.tpMin = 12;
  } else if (call == Call::Bid(3, kClubs)) {
    ShowLongClubs(s, false, shown);
  } else if (call == Call::Bid(3, kHearts) || call == Call::Bid(3, kSpades)) {
    shown.suitMin[call.strain()] = 4;
    shown.tpMin = 12;
  } else {
    ShowOpenedMajorMin(s, shown, 3);
    if (PartnerCall(s) == Call::Bid(2, kDiamonds)) shown.tpMin = 12;
  }
}

// --- the flowchart's operations ---

void PrepareConventionAnswer(BiddingState& s) {
  FlowchartWork& work = s.work[kChart];
  work.hand = s.input.hand;
  work.value[kAgreedSuitSlot] = SideAgreedSuit(s);
}

bool PartnerUsedAConvention(const BiddingState& s) {
  if (CallsMade(s) < 2) return false;
  switch (PartnerMeaning(s)) {
    case kMeaningStayman:
    case kMeaningBlackwood:
    case kMeaningGerber:
    case kMeaningJacoby:
    case kMeaningJacobyCompletion:
    case kMeaningTexas:
    case kMeaningTexasCompletion:
    case kMeaningReverseDrury:
    case kMeaningReverseDruryAnswer:
      return true;
    case kMeaningFlannery:
    case kMeaningFlanneryResponse:
    case kMeaningDrury:
    case kMeaningDruryAnswer: {
      // Over an opponent's bid these auctions are bid as any other.
      const Call rho = RhoCall(s);
      return rho.isPass() || rho.isDouble();
    }
    default:
      return false;
  }
}

void InterpretConventionAnswer(BiddingState& s, Call call, InferredHand& shown, CallInfo& info) {
  switch (PartnerMeaning(s)) {
    case kMeaningStayman:
      ShowStaymanAnswer(s, call, shown, info);
      break;
    case kMeaningBlackwood:
    case kMeaningGerber:
      ShowAskAnswer(s, call, shown, info);
      break;
    case kMeaningJacoby:
      info.meaning = kMeaningJacobyCompletion;
      break;
    case kMeaningJacobyCompletion:
      ShowTransferNextCall(s, call, shown, info);
      break;
    case kMeaningTexas:
      info.meaning = kMeaningTexasCompletion;
      break;
    case kMeaningTexasCompletion:
      ShowAfterTexasCompletion(call, info);
      break;
    case kMeaningFlannery:
      ShowFlanneryResponse(call, shown, info);
      break;
    case kMeaningFlanneryResponse:
      ShowFlanneryRebid(s, call, shown, info);
      break;
    case kMeaningDrury:
      ShowDruryAnswer(s, call, shown, info);
      break;
    case kMeaningReverseDrury:
      ShowReverseDruryAnswer(s, call, shown, info);
      break;
    case kMeaningDruryAnswer:
      ShowDruryNextCall(s, call, shown, info);
      break;
    case kMeaningReverseDruryAnswer:
      ShowReverseDruryNextCall(s, call, shown, info);
      break;
    default:
      break;
  }
}

}  // namespace

constexpr Flowchart kConvRespFlowchart{
    kFlowchartSpecs[kChart].title,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].introIndex),
    &PrepareConventionAnswer,
    &PartnerUsedAConvention,
    &InterpretConventionAnswer,
    kNodes,
    kFlowchartSpecs[kChart].fileName,
    static_cast<std::uint16_t>(kFlowchartSpecs[kChart].boxCount)};

}  // namespace vexor
