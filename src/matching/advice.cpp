/*
 * Turns a prescription, an age, two correction levels and a match count into one caption
 * paragraph, up to twenty numbered advice lines and a set of flags for the window. The rules run
 * once, top to bottom, and write through AdviceWriter, which extends the caption and places lines
 * by a running counter, so rule order is also text order. An opening decision takes one of three
 * branches; the follow-up, unequal-eyes and verdict rules come after it. Later rules read the
 * glassesNeeded flag and the adjusted levels that earlier ones leave behind, so moving a rule can
 * change the result. Nothing is kept between calls.
 */
#include "matching/advice.h"

#include <cmath>

#include "runtime/text.h"

namespace lv {

std::string readingPowerText(double power) { return plainNumber(power); }

namespace {

// The analysis and the advice lines as they grow. Lines beyond the last
// position are dropped, so the first twenty always stay intact.
class AdviceWriter {
 public:
  // Keeps references only, so the outcome and the text source must both outlive the writer.
  AdviceWriter(AdviceOutcome& out, const AdviceText& text) : out_(out), text_(text) {}

  std::string t(int n) const { return text_(n); }
  std::string dash(int n) const { return "-" + text_(n); }

  void append(const std::string& s) { out_.caption += s; }
  void appendText(int n) { out_.caption += text_(n); }
  void setCaption(const std::string& s) { out_.caption = s; }

  // Next position, then the line there.
  void add(const std::string& line) {
    ++counter_;
    put(counter_, line);
  }
  // A line at a position relative to the counter, which does not move.
  void putAhead(int ahead, const std::string& line) { put(counter_ + ahead, line); }
  // An empty line: the counter moves on, nothing is written.
  void skip(int n = 1) { counter_ += n; }
  // The next add lands one past c, because add moves the counter before it writes.
  void setCounter(int c) { counter_ = c; }

 private:
  void put(int position, const std::string& line) {
    // The array has kAdviceLines + 1 slots, so this is also its bounds check. The counter itself
    // may run past the end; later lines are then dropped one by one.
    if (position >= 1 && position <= kAdviceLines) out_.lines[position] = line;
  }
  AdviceOutcome& out_;
  const AdviceText& text_;
  int counter_ = 0;
};

// Summary skips the wizard, squinting and age rules. The unequal-eyes rule still runs after it.
enum class Next { FollowUp, Summary };

}  // namespace

AdviceOutcome makeAdvice(const AdviceInput& in, const AdviceText& text) {
  AdviceOutcome out;
  const double sphL = in.sphereLeft, sphR = in.sphereRight;
  const double aSphL = std::fabs(in.sphereLeft), aSphR = std::fabs(in.sphereRight);
  const double aCylL = std::fabs(in.cylinderLeft), aCylR = std::fabs(in.cylinderRight);
  const double age = in.age;
  const double firstRowTo = in.firstRowTo;
  // Working copies: the lazy-eye rule may raise a 0 here, and the later level comparisons then see
  // the raised value.
  double levelL = in.levelLeft, levelR = in.levelRight;
  const std::string rp = readingPowerText(in.readingPower);
  const bool hasSavedAdd = in.savedAdd > 0;
  // Strictly above the limit: with 37, an age of 37 is not past the row and 38 is. A missing age
  // counts as 0 and so is not past it either.
  const bool pastFirstRow = age > firstRowTo;

  // Nothing entered: the previous advice lines stay, nothing is added.
  if (in.sphereLeft == 0 && in.cylinderLeft == 0 && in.axisLeft == 0 && in.addLeft == 0 && in.sphereRight == 0 &&
      in.cylinderRight == 0 && in.axisRight == 0 && in.addRight == 0) {
    out.emptyPrescription = true;
    return out;
  }

  AdviceWriter w(out, text);
  w.setCounter(1);

  // Age reminder.
  if (sphR != 0 && sphL != 0 && age == 0) {
    w.appendText(390);
    w.setCounter(2);
    w.putAhead(0, w.t(429));
    out.ageMissing = true;
  }

  const bool bothMinus = sphL < 0 && aSphL > 0.5 && sphR < 0 && aSphR > 0.5;

  // Opening decision.
  Next next = Next::FollowUp;
  // The extra 0.1 lets the limit itself pass the strict comparison below: over age 10 the bound is
  // 1.10, so a cylinder of 1.00 is tolerated and 1.25 is not. Up to 10, a missing age included,
  // 1.50 still passes.
  const double tolerated = (std::fabs(age) > 10 ? 1.00 : 1.50) + 0.1;
  // A level sum below 4 leads here whatever the powers are, and empty level boxes count as 0, so
  // the levels must be filled in before the call.
  if ((aSphL < 0.5 && aCylL < 0.5 && aSphR < 0.5 && aCylR < 0.5) || levelL + levelR < 4) {
    // Near-perfect distance vision replaces the age reminder.
    w.setCaption(w.t(389));
    w.putAhead(0, w.dash(389));
    if (hasSavedAdd) {
      w.append(w.t(375) + rp + w.t(376));
      w.add("-" + w.t(375) + rp + w.t(376));
    } else {
      const int n = age < 30 ? 374 : 377;
      w.appendText(n);
      out.glassesNeeded = false;
      w.add(w.dash(n));
      next = Next::Summary;
    }
  } else if (aSphL < 0.5 && aCylL < tolerated && aSphR < 0.5 && aCylR < tolerated) {
    // Tolerable astigmatism.
    w.appendText(378);
    out.glassesNeeded = false;
    w.add(w.dash(378));
    w.add(w.t(379));
    w.add(w.t(380));
  } else {
    // a. Both eyes need correction.
    if ((aSphL >= 0.5 || aCylL >= 0.5) && (aSphR >= 0.5 || aCylR >= 0.5)) {
      out.glassesNeeded = true;
      if (aSphL == 0.5 && aCylL <= 0.5 && aSphR == 0.5 && aCylR <= 0.5 && !bothMinus &&
          (hasSavedAdd || pastFirstRow)) {
        w.append("+" + rp + w.t(381));
        w.add("- +" + rp + w.t(381));
      }
    }
    // b. Lazy eye: one eye needs far more than the other. A level of 0 is
    // raised before it is divided by.
    if (levelL >= 20 || levelR >= 20) {
      // Levels of 20 and 0 become 20 and 0.001, a ratio of 20000, which passes the 2.5 test. Since
      // one level is at least 20 here, at most one of the two can be raised.
      if (levelR == 0) {
        levelR = 0.001;
        out.rightLevelRaised = true;
      }
      if (levelL / levelR >= 2.5) {
        w.appendText(382);
        w.add(w.dash(382));
        w.add(w.t(383));
      }
      if (levelL == 0) {
        levelL = 0.001;
        out.leftLevelRaised = true;
      }
      if (levelR / levelL >= 2.5) {
        w.appendText(384);
        w.add(w.dash(384));
        w.add(w.t(385));
      }
    }
    // c. Left eye for reading.
    if ((aSphL >= 0.5 || aCylL > 0.5) && aSphR < 0.5 && aCylR <= 1.00) {
      out.glassesNeeded = true;
      // Leaves an empty line before this eye's advice, even when neither text below applies.
      w.skip();
      if (sphL < 0 && aCylL < 2.5) {
        w.appendText(386);
        w.add(w.dash(386));
      }
      if ((aSphL == 0.5 || aCylL == 0.5) && (hasSavedAdd || pastFirstRow) && !bothMinus &&
          (in.addLeft > 0 || pastFirstRow)) {
        w.append(" +" + rp + w.t(387));
        w.add("- +" + rp + w.t(387));
      }
    }
    // d. Right eye for reading.
    if ((aSphR >= 0.5 || aCylR > 0.5) && aSphL < 0.5 && aCylL <= 1.00) {
      out.glassesNeeded = true;
      w.skip();
      if (sphR < 0 && aCylR < 2.5) {
        w.appendText(388);
        w.add(w.dash(388));
      }
      if ((aSphR == 0.5 || aCylR == 0.5) && (hasSavedAdd || pastFirstRow)) {
        w.append(" +" + rp + w.t(387));
        w.add("- +" + rp + w.t(387));
      }
    }
    // e. High astigmatism.
    if (aCylR >= 1.75 && aCylL >= 1.75) {
      w.appendText(335);
      out.glassesNeeded = true;
      w.add(w.dash(335));
    } else if (aCylR >= 1.75) {
      w.appendText(392);
      out.glassesNeeded = true;
      w.add(w.t(336));
      if (aSphL < 0.5 && aCylL < 0.5) {
        w.append(w.t(337) + rp + w.t(340));
        w.add(w.t(338));
        w.add(w.t(339) + rp + w.t(340));
      }
    } else if (aCylL >= 1.75) {
      w.appendText(341);
      out.glassesNeeded = true;
      w.add(w.dash(341));
      if (aSphR < 0.5 && aCylR < 0.5) {
        w.append(w.t(342) + w.t(339) + rp + w.t(340));
        w.add(w.dash(342));
        w.add(w.t(339) + rp + w.t(340));
      }
    }
  }

  if (next == Next::FollowUp) {
    // Few matches: point at the wizard and flash its button.
    if (in.foundCount < 4) {
      if (in.addLeft > 0 || pastFirstRow) {
        w.appendText(344);
        w.putAhead(1, "- " + w.t(344));
        w.appendText(345);
        w.putAhead(2, w.dash(345));
        // Steps over the two lines just placed ahead, so the next add follows them.
        w.skip(2);
      }
      const int n = in.alsoMatchReading ? 346 : 347;
      w.appendText(n);
      w.add(w.dash(n));
      out.flashWizard = true;
    }

    // Squinting: minus sphere and cylinder of similar size with the axis near 180.
    if (sphL < 0 && sphR < 0 && aSphL >= 0.75 && aSphR >= 0.75 && aSphL - aCylL < 0.6 && aSphR - aCylR < 0.6) {
      auto nearHorizontal = [](double axis) {
        const double a = std::fabs(axis);
        // The axis scale wraps at 180, so both ends count as horizontal. An empty axis box reads
        // as 0 and qualifies.
        return (a >= 0 && a <= 5) || (a >= 175 && a <= 180);
      };
      if (nearHorizontal(in.axisLeft) && nearHorizontal(in.axisRight)) {
        w.appendText(348);
        w.add(w.t(349));
        w.add(w.t(350));
        w.add(w.t(351));
        w.add(w.t(352));
      }
    }

    // Advice by age.
    if (age < 20) {
      if (sphL < 0 && aSphL < 1.1 && aCylL < 1.0 && sphR < 0 && aSphR < 1.1 && aCylR < 1.0) {
        w.appendText(353);
        w.add(w.t(354));
        w.add(w.t(355));
        w.add(w.t(356));
      }
      if (sphL >= 0 && sphL < 1.6 && aCylL < 0.75 && sphR >= 0 && sphR < 1.6 && aCylR < 0.75) {
        w.appendText(391);
        w.add(w.t(357));
        w.add(w.t(358));
        // Takes back a verdict set by the opening rules, so the summary below is skipped. At age
        // 12 with +1.00 in both eyes, glasses were marked as needed until this point.
        out.glassesNeeded = false;
      }
    } else if (age < 31) {
      w.appendText(359);
      w.add(w.dash(359));
    } else {
      out.yieldsToEvents = true;
    }
  }

  // Very unequal eyes.
  if (pastFirstRow) {
    if (levelR < levelL && levelR < 4 && levelL > 12) {
      w.append(w.t(360) + rp + w.t(361));
      w.add(w.t(360) + rp + w.t(361));
    }
    if (levelL < levelR && levelL < 4 && levelR > 12) {
      w.append(w.t(361) + rp + w.t(360));
      w.add("-" + w.t(361) + rp + w.t(360));
    }
  }

  // Verdict summary.
  if (out.glassesNeeded) {
    // Two spheres below 0.25, zero included, get the first text and two above it the second. Mixed
    // eyes, or a sphere of exactly 0.25, get neither.
    if (sphL < 0.25 && sphR < 0.25) {
      w.appendText(362);
      w.add(w.dash(362));
    }
    if (sphL > 0.25 && sphR > 0.25) {
      w.appendText(363);
      w.add(w.dash(363));
    }
    if (levelL + levelR >= 10) {
      w.appendText(364);
      w.add(w.t(365));
    } else {
      out.glassesOptional = true;
      w.appendText(firstRowTo > age ? 366 : 367);
      w.add(w.dash(367));
    }
    if (pastFirstRow && aCylL <= 1.00 && aCylR <= 1.00) {
      if (sphL >= 0 && sphL <= 3.00 && sphR > 0 && sphR <= 3.00) {
        w.append(w.t(369) + rp + w.t(368));
        w.add("-" + w.t(369) + rp + w.t(368));
        w.add(w.t(370));
      }
      if (sphL < 0 && aSphL <= 1.00 && sphR < 0 && aSphR <= 1.00) {
        w.appendText(371);
        w.add(w.dash(371));
        w.add(w.t(372));
      }
      // Written for either sign of sphere, even when neither block above applied. It is the last
      // line placed, so the counter need not move.
      w.putAhead(1, w.t(373));
    }
  }
  return out;
}

}  // namespace lv
