#pragma once
// The bidding box's auction sheet: the calls so far in seven rows of four columns, West to
// South, with the flashing hint as the next call.

#include <QWidget>

namespace vexor::shell {

class BiddingBox;

// The rows under the seat labels; the box's auction window never shows more.
inline constexpr int kAuctionRowsShown = 7;

class AuctionArea : public QWidget {
 public:
  explicit AuctionArea(BiddingBox& box);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BiddingBox& box_;
};

}  // namespace vexor::shell
