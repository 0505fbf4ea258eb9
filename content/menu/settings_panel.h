#pragma once
// The settings panel of the main menu: a card with one tab per section (sound, video, game,
// privacy), a column of rows in each, and "SettingsCloseButton". Adding an entry is one call on
// the panel: a stored setting of the menu kit (which may ask first), a switch, a volume slider,
// a choice paged with arrows, or a button. Rows of a section stack top to bottom; a section of
// its own is one call too.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "game/persistence/aaa_settings.h"

namespace hp {
class Button;
class Canvas;
class Scene;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace hp

namespace QuorvelStudio {
class AAAMenuSettingsItem;
}

namespace hp::content::menu {

struct MainMenuParts;

/// Asking before a stored setting changes: the permission dialog's title and message.
struct SettingQuestion {
  enum class When { Never, Always, SwitchingOff, SwitchingOn };
  When when = When::Never;
  std::string title;
  std::string message;
};

class SettingsPanel : public Component {
 public:
  static constexpr float kRowHeight = 56;
  static constexpr int kRowsPerSection = 7;

  /// The section rows are added to from now on; made (with its tab) the first time it is named.
  Transform& section(const std::string& title);

  /// A bare toggle row for the caller to bind.
  Toggle& addToggle(const std::string& name, const std::string& text);
  /// A toggle bound to a stored setting of the menu kit.
  QuorvelStudio::AAAMenuSettingsItem& addSetting(const std::string& name, const std::string& text,
                                                 QuorvelStudio::SettingsEnum setting, SettingQuestion question = {});
  /// A toggle showing `get()` and calling `set` when flipped.
  Toggle& addSwitch(const std::string& name, const std::string& text, std::function<bool()> get,
                    std::function<void(bool)> set);
  /// A slider of 0 to 1 shown in percent, with buttons "<name>Down" and "<name>Up" a tenth apart.
  Slider& addVolume(const std::string& name, const std::string& text, std::function<float()> get,
                    std::function<void(float)> set);
  /// A value paged with "<name>Prev" and "<name>Next"; `step` gets -1 or +1.
  Text& addChoice(const std::string& name, const std::string& text, std::function<std::string()> shown,
                  std::function<void(int)> step);
  Button& addButton(const std::string& name, const std::string& text, const std::string& caption,
                    std::function<void()> onClick);

  /// Shows the section of that title (a tab press does this).
  void showSection(const std::string& title);
  std::string shownSection() const;

  // Set by the builder.
  Ref<Canvas> dialogCanvas;
  Template permissionDialog;
  Ref<Transform> tabs;
  Ref<Transform> sections;

  void start() override;

 private:
  struct Section {
    std::string title;
    Ref<GameObject> body;
    Ref<GameObject> tab;
    int rows = 0;
  };
  GameObject& row(const std::string& name, const std::string& text);
  Section& current();

  std::vector<Section> sections_;
  std::size_t current_ = 0;
};

/// Builds the panel as the world menu's settings panel, with the game's own entries.
SettingsPanel& buildSettingsPanel(Scene& scene, MainMenuParts& parts, Transform& root);

}  // namespace hp::content::menu
