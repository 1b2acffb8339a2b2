#pragma once
// A picture of the table in mid-play, for the README and for review: a numbered deal, a
// contract given without an auction and a few tricks played through the engine verbs.

#include <QImage>
#include <QSize>
#include <QString>

#include "engine/engine.hpp"
#include "play/deal_review.hpp"

namespace vexor::shell {

// Sets `e` to deal 1, North-South vulnerable, bid to four spades by South and played two tricks
// and two cards into the third.
void SetUpMidPlayDeal(EngineState& e);

// Sets `e` to deal 1 in the auction: the computer's calls up to South's second turn.
void SetUpAuctionDeal(EngineState& e);

// Deal 1 played by the computer in four spades by South, for a picture of its review.
DealToReview ReviewedPlayedDeal();

// The table alone, painted into an image of `size` view pixels at `dpr` device pixels each.
QImage RenderMidPlayTable(QSize size, qreal dpr);

}  // namespace vexor::shell
