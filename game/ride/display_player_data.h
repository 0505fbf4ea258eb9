#pragma once
// A balance label: a UI text whose object name says what it shows. A name containing "Money"
// shows Player.Money, one containing "Coins" Player.Coins (the same balance), both with
// thousands separators.
#include "engine/core/component.h"

namespace hp {

class DisplayPlayerData : public Component {
 public:
  void update() override;

 private:
  bool warned_ = false;
};

}  // namespace hp
