#pragma once
// Labels that vary: one chosen by the game variant, one picked at random whenever it shows, and
// an animated text that plays each time it is shown.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace hp {

class Text;

class XPTextChanger : public Component {
 public:
  Ref<Text> t;
  std::string scooterText;
  std::string bmxText;
  std::string skateText;
  std::string rollerbladeText;

  void awake() override;
  void start() override;
};

class XPRandomText : public Component {
 public:
  Ref<Text> theTextLabel;
  std::vector<std::string> texts;

  void onEnable() override;
};

/// Sits beside an AnimatedText and plays it from its first step whenever the object is enabled.
class PlayTextAnimOnEnable : public Component {
 public:
  void onEnable() override;

 private:
  bool warned_ = false;
};

}  // namespace hp
