#pragma once
// The cut-back series of cases 3 and 4: up to 20 steps toward a zero
// cylinder, each followed by a search; the step that found the most pairs is
// the one kept (an equal count never replaces an earlier step). Pure: the
// wizard feeds it the count after each step and asks whether to go on.
#include <cstdint>

namespace lv::wizard {

constexpr int kMostSeriesSteps = 20;

class CutBackSeries {
 public:
  // found: the count before the first step.
  explicit CutBackSeries(std::int32_t found) : bestCount_(found), startCount_(found) {}

  // The count after step `step` (1 to 20).
  void stepFound(int step, std::int32_t found) {
    if (found > bestCount_) {
      bestCount_ = found;
      bestStep_ = step;
    }
  }
  // The series ends once the cylinder is at most half the captured one.
  static bool halfReached(double cylinder, double capturedCylinder);

  int bestStep() const { return bestStep_; }
  std::int32_t bestCount() const { return bestCount_; }
  bool foundMore() const { return bestCount_ != startCount_; }

 private:
  std::int32_t bestCount_;
  std::int32_t startCount_;
  int bestStep_ = 1;
};

// One step of the cylinder toward zero: +step for a minus cylinder, -step
// for a plus one (a plus cylinder is stepped toward zero too, never away).
double cylinderTowardZero(double cylinder, double step);

}  // namespace lv::wizard
