#pragma once
// Alerts and the rating prompt of the desktop build, shown as in-game modal dialogs.
#include <string>

#include "engine/services/modal_dialog.h"
#include "engine/services/services.h"

namespace hp {

class LocalAlerts : public NativeAlerts {
 public:
  explicit LocalAlerts(DialogQueue& dialogs) : dialogs_(dialogs) {}
  /// One "OK" button; any click on the dialog closes it.
  void showAlert(const std::string& title, const std::string& message) override;

 private:
  DialogQueue& dialogs_;
};

class LocalStoreRating : public StoreRating {
 public:
  static constexpr const char* kTitle = "Rate this game";
  static constexpr const char* kMessage = "Enjoying the ride? Tell other riders with a rating.";
  static constexpr const char* kRateButton = "Rate now";
  static constexpr const char* kLaterButton = "Later";

  explicit LocalStoreRating(DialogQueue& dialogs) : dialogs_(dialogs) {}
  /// Shows the prompt unless one is already open; the player's answer is logged.
  void requestRating() override;

 private:
  DialogQueue& dialogs_;
};

}  // namespace hp
