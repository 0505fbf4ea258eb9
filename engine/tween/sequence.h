#pragma once
// A timeline of tweens, intervals and callbacks played as one tween: appended items follow one
// another, joined and inserted ones overlap. Its items are fixed once it has started.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace hp {

class Sequence : public Tween {
 public:
  Sequence();

  /// After everything so far.
  bool append(std::shared_ptr<Tween> tween);
  /// At the same time as the item appended or joined last.
  bool join(std::shared_ptr<Tween> tween);
  /// At `atSeconds` from the start of the sequence.
  bool insert(float atSeconds, std::shared_ptr<Tween> tween);
  void appendInterval(float seconds);
  /// Pushes everything so far later by `seconds`.
  void prependInterval(float seconds);
  void appendCallback(std::function<void()> callback);
  void insertCallback(float atSeconds, std::function<void()> callback);

  std::size_t itemCount() const { return items_.size(); }

 protected:
  void apply(float eased, float) override;
  void onRewound() override { lastTime_ = -1.0f; }

 private:
  struct Item {
    float at = 0;
    std::shared_ptr<Tween> tween;
    std::function<void()> callback;
  };

  bool canChange(const char* what) const;
  bool adopt(float at, std::shared_ptr<Tween> tween);
  void renderTo(float time, bool fireCallbacks);
  void renderChild(Item& item, float time);

  std::vector<Item> items_;
  float lastAppendAt_ = 0;
  float lastTime_ = -1.0f;
  float lastLoop_ = 0;
};

}  // namespace hp
