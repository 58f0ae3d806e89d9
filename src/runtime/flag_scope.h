#pragma once

namespace lv {

// Raises a busy or guard flag for as long as a block runs, and lowers it
// however the block ends (a handler may unwind with ProgramEnded).
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace lv
