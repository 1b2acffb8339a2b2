#pragma once
// The sampling double-dummy search of the later tricks: layouts of the two hidden hands are
// taken from the layout model (all of them when there are few, else drawn in proportion to
// their weight), every distinct card the hand may play is solved double dummy in each, and the
// card with the best weighted contract score replaces the rule-based one when it is clearly
// better. Internal to the card-play engine.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "play/decision.hpp"
#include "play/layout_model.hpp"

namespace vexor {

// One layout: a record of the model for every suit, and its weight.
struct Layout {
  std::array<int, 4> record{};
  double weight = 0;
  int index = -1;  // its place in the enumeration (-1 when drawn by sampling)
};

// Walks the layouts a model allows: every one in turn while their number stays within the
// level's limit, else draws them at random by weight. Draws come from a generator seeded the
// same way for every decision, so the same model always yields the same layouts.
class LayoutIterator {
 public:
  LayoutIterator(const LayoutModel& model, int maxLayouts);

  bool enumerating() const { return enumerating_; }
  bool empty() const { return enumerating_ ? layouts_.empty() : !(combinationWeight_ > 0); }
  int enumerated() const { return static_cast<int>(layouts_.size()); }
  const std::vector<Layout>& layouts() const { return layouts_; }
  // Every enumerated layout has been drawn.
  bool exhausted() const { return enumerating_ && used_ == layouts_.size(); }

  // Starts the draws again, from the same seed.
  void reset();
  // The next layout; in enumeration mode each layout exactly once (nothing once all are used).
  std::optional<Layout> draw();

 private:
  double layoutWeight(const std::array<int, 4>& record) const;
  std::optional<Layout> drawEnumerated();
  Layout drawSampled();

  const LayoutModel& model_;
  std::array<std::array<std::vector<int>, 14>, 4> byLength_;  // record indices by length
  bool enumerating_ = true;
  std::vector<Layout> layouts_;
  std::vector<bool> usedMarks_;
  std::size_t used_ = 0;
  double combinationWeight_ = 0;
  RandomState random_{};
};

// The contract score, for the side to play, of that side taking k more tricks (the current
// trick counted): entry k of 14.
std::array<int, 14> BuildScoreTable(const PlayView& v, const PlayPosition& position);

struct SearchOutcome {
  bool settled = false;  // the search ran to the end and the choice in the view is its answer
  int layoutsSolved = 0;
  bool secondPass = false;
};

// Checks (and maybe replaces) the rule-based choice in d.v with the search. The model must
// have been built for this decision.
SearchOutcome SearchBestCard(Decision& d, const LayoutModel& model);

// The opening leader: every card it may lead solved double dummy in whole deals of the other
// three hands drawn to fit the auction. Settles nothing at the levels that do not search from
// the first trick.
SearchOutcome SearchOpeningLead(Decision& d);

// A defender on lead: each suit's rating (the weight of the layouts in which declarer has the
// tricks it needs and the suit holds an ace for the defence to cash), 0 for every suit when
// no layout is possible.
std::array<double, 4> RateLeadSuitsBySampling(const Decision& d, const LayoutModel& model);

// The time budget of one search for the position: the level's, or the one given instead.
std::uint32_t SearchBudgetMs(const PlayPosition& position);

}  // namespace vexor
