#pragma once
// The studio's commands as the user reaches them: the main menu, the
// accelerator keys, the two toolbars with their tooltips, and the status-bar
// description of each. One table each; the window code only reads them.
#include <array>
#include <span>
#include <string_view>

namespace pivora::studio {

namespace cmd {
inline constexpr int kNew = 1, kOpen = 2, kSave = 3, kSaveAs = 4, kRecentFirst = 5, kRecentLast = 8,
                     kExit = 9, kCut = 10, kCopy = 11, kPaste = 12, kInsert = 13, kDelete = 14,
                     kMoveUp = 15, kMoveDown = 16, kRename = 17, kAppSettings = 18,
                     kProjectSettings = 19, kCompile = 20, kCapture = 22, kSystemColors = 23,
                     kHelp = 24, kKnowledgeBase = 25, kCheckUpdates = 26, kLiveChat = 27, kAbout = 28,
                     kReset = 30;
}  // namespace cmd

// kSeparator marks a separator; kRecentFiles where the recent files go.
inline constexpr int kSeparator = 0;
inline constexpr int kRecentFiles = -1;

struct MenuEntry {
  int id;
  std::string_view text;
};

struct Menu {
  std::string_view title;
  std::span<const MenuEntry> entries;
};

// Menu resource 1, the main menu; its "&Edit" menu is also the tree's
// pop-up menu.
std::span<const Menu> mainMenu();
// Menu resource 2, the property grid's pop-up menu.
const Menu& popupMenu();

struct AcceleratorKey {
  int key;   // Qt::Key
  bool ctrl;
  int command;
};
std::span<const AcceleratorKey> accelerators();

// The tree's own keys for the Edit commands, each with exactly the modifier
// shown (none, Shift alone or Ctrl alone).
struct TreeKey {
  int key;  // Qt::Key
  int modifiers;  // Qt::KeyboardModifiers
  int command;
};
std::span<const TreeKey> treeKeys();
// The command of a key pressed in the tree, or 0.
int treeKeyCommand(int key, int modifiers);

struct ToolButton {
  int id;  // kSeparator for a separator
  std::string_view tooltip;
  int image;  // index in the 13-image strip
};
std::span<const ToolButton> applicationToolbar();
std::span<const ToolButton> objectToolbar();
inline constexpr int kToolbarImageCount = 13;

// The status-bar description of a command; empty for anything else.
std::string_view commandDescription(int id);

enum class WindowMenuEntry { Size, Move, Minimize, Maximize, Close, Restore };
std::string_view windowMenuDescription(WindowMenuEntry entry);

// Where a command came from. Only the menu, an accelerator or one of the two
// toolbars carries out a command; the same number from another child window
// is a notification.
enum class CommandSource { MenuOrAccelerator, ApplicationToolbar, ObjectToolbar, OtherChild };
constexpr bool isCommandSource(CommandSource source) { return source != CommandSource::OtherChild; }

}  // namespace pivora::studio
