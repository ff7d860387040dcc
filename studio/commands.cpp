/*
 * Holds the studio's command tables as constant arrays and hands them out as spans or single
 * lookups, all keyed by the IDs in cmd. The key text after a tab in a menu entry only displays the
 * shortcut; the working binding is in kAccelerators, so the two must change together.
 * treeKeyCommand and commandDescription search their tables linearly, while windowMenuDescription
 * indexes by enum position.
 */
#include "studio/commands.h"

#include <QtCore/qnamespace.h>

namespace pivora::studio {
namespace {

using namespace cmd;

constexpr MenuEntry kFile[] = {
    {kNew, "&New\tCtrl+N"}, {kOpen, "&Open...\tCtrl+O"}, {kSave, "&Save\tCtrl+S"},
    {kSaveAs, "Save &As..."}, {kSeparator, ""},          {kRecentFiles, ""},
    {kExit, "E&xit"},
};
// These IDs are the ones CommandStates::enabled handles, so each entry's state comes from
// editCommandStates.
constexpr MenuEntry kEdit[] = {
    {kCut, "Cu&t\tCtrl+X"},        {kCopy, "&Copy\tCtrl+C"},          {kPaste, "&Paste\tCtrl+V"},
    {kSeparator, ""},              {kInsert, "&Insert\tCtrl+I"},      {kDelete, "&Delete\tCtrl+D"},
    {kSeparator, ""},              {kMoveUp, "Move &Up\tCtrl+U"},     {kMoveDown, "Move Do&wn\tCtrl+W"},
    {kSeparator, ""},              {kRename, "&Rename\tF2"},
};
constexpr MenuEntry kOptions[] = {
    {kAppSettings, "&Application Settings..."},
    {kProjectSettings, "&Project Settings..."},
};
constexpr MenuEntry kBuild[] = {{kCompile, "&Compile\tF7"}};
constexpr MenuEntry kTools[] = {{kCapture, "&Capture Menu..."}, {kSystemColors, "&Use System Colors"}};
constexpr MenuEntry kHelpMenu[] = {
    {kHelp, "&Contents...\tF1"},           {kSeparator, ""},
    {kKnowledgeBase, "&Online Knowledge Base..."}, {kCheckUpdates, "C&heck for Updates..."},
    {kSeparator, ""},                      {kAbout, "&About..."},
};
constexpr Menu kMainMenu[] = {
    {"&File", kFile}, {"&Edit", kEdit}, {"&Options", kOptions},
    {"&Build", kBuild}, {"&Tools", kTools}, {"&Help", kHelpMenu},
};

constexpr MenuEntry kPopupEntries[] = {{kReset, "&Reset"}};
constexpr Menu kPopup = {"Popup", kPopupEntries};

// Each Ctrl entry repeats the shortcut shown in its menu text, and F2, F7 and F1 work without
// Ctrl; Save As and Exit have none.
constexpr AcceleratorKey kAccelerators[] = {
    {Qt::Key_N, true, kNew},     {Qt::Key_O, true, kOpen},     {Qt::Key_S, true, kSave},
    {Qt::Key_X, true, kCut},     {Qt::Key_C, true, kCopy},     {Qt::Key_V, true, kPaste},
    {Qt::Key_I, true, kInsert},  {Qt::Key_D, true, kDelete},   {Qt::Key_U, true, kMoveUp},
    {Qt::Key_W, true, kMoveDown}, {Qt::Key_F2, false, kRename}, {Qt::Key_F7, false, kCompile},
    {Qt::Key_F1, false, kHelp},
};

// Some tree keys duplicate Ctrl accelerators, e.g. Shift+Delete and Ctrl+X both give kCut.
constexpr TreeKey kTreeKeys[] = {
    {Qt::Key_Delete, Qt::ShiftModifier, kCut},     {Qt::Key_Insert, Qt::ControlModifier, kCopy},
    {Qt::Key_Insert, Qt::ShiftModifier, kPaste},   {Qt::Key_Insert, Qt::NoModifier, kInsert},
    {Qt::Key_Delete, Qt::NoModifier, kDelete},     {Qt::Key_Up, Qt::ShiftModifier, kMoveUp},
    {Qt::Key_Down, Qt::ShiftModifier, kMoveDown},
};

// The image strip holds the application toolbar's six images, then the
// object toolbar's seven, in button order.
constexpr ToolButton kApplicationToolbar[] = {
    {kNew, "New", 0},         {kOpen, "Open", 1},      {kSave, "Save", 2}, {kSeparator, "", -1},
    {kCompile, "Compile", 3}, {kSeparator, "", -1},    {kHelp, "Help", 4}, {kAbout, "About", 5},
    {kSeparator, "", -1},
};
// Image indexes continue from 6, after the application toolbar's 0 to 5, up to 12, the last of the
// kToolbarImageCount images; separators use -1.
constexpr ToolButton kObjectToolbar[] = {
    {kCut, "Cut", 6},          {kCopy, "Copy", 7},            {kPaste, "Paste", 8},
    {kSeparator, "", -1},      {kInsert, "Insert", 9},        {kDelete, "Delete", 10},
    {kSeparator, "", -1},      {kMoveUp, "Move Up", 11},      {kMoveDown, "Move Down", 12},
    {kSeparator, "", -1},
};

struct Description {
  int id;
  std::string_view text;
};
// Looked up by ID, so order does not matter; an ID missing here gets an empty description.
constexpr Description kDescriptions[] = {
    {kNew, "Creates a new project"},
    {kOpen, "Opens an existing project"},
    {kSave, "Saves the active project"},
    {kSaveAs, "Saves the active project with a new name"},
    {kExit, "Quits the application; prompts you to save project"},
    {kCut, "Cuts the selected object to the Clipboard"},
    {kCopy, "Copies the selected object to the Clipboard"},
    {kPaste, "Pastes the object from the Clipboard"},
    {kInsert, "Inserts a new object"},
    {kDelete, "Deletes the selected object"},
    {kMoveUp, "Moves the selected object up"},
    {kMoveDown, "Moves the selected object down"},
    {kRename, "Renames the selected object"},
    {kAppSettings, "Edits the application settings"},
    {kProjectSettings, "Edits the project settings"},
    {kCompile, "Compiles the current project"},
    {kCapture, "Captures a standard Windows menu"},
    {kSystemColors, "Uses the current system color scheme"},
    {kHelp, "Displays the help contents"},
    {kKnowledgeBase, "Launches the online knowledge base"},
    {kCheckUpdates, "Checks for any program updates"},
    {kLiveChat, "Starts live chat, if in session"},
    {kAbout, "Displays program information, version number, and copyright"},
};
constexpr std::string_view kRecentDescription = "Opens this recent project";

// Indexed by WindowMenuEntry's position, so this order must stay Size, Move, Minimize, Maximize,
// Close, Restore.
constexpr std::string_view kWindowMenuDescriptions[] = {
    "Changes the window size",
    "Changes the window position",
    "Reduces the window to an icon",
    "Enlarges the window to full size",
    "Closes the active window and prompts to save the project",
    "Restores the window to normal size",
};

}  // namespace

std::span<const Menu> mainMenu() { return kMainMenu; }
const Menu& popupMenu() { return kPopup; }
std::span<const AcceleratorKey> accelerators() { return kAccelerators; }
std::span<const TreeKey> treeKeys() { return kTreeKeys; }

int treeKeyCommand(int key, int modifiers) {
  // Only Shift, Ctrl, Alt and Meta count; other bits such as Qt::KeypadModifier are masked off, so
  // keypad Insert still gives kInsert. The match must be exact, so Ctrl+Shift+Insert gives 0.
  const int held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  for (const TreeKey& k : kTreeKeys)
    if (k.key == key && k.modifiers == held) return k.command;
  return 0;
}

std::span<const ToolButton> applicationToolbar() { return kApplicationToolbar; }
std::span<const ToolButton> objectToolbar() { return kObjectToolbar; }

std::string_view commandDescription(int id) {
  // IDs 5 to 8, the recent-file slots, share one description.
  if (id >= kRecentFirst && id <= kRecentLast) return kRecentDescription;
  for (const Description& d : kDescriptions)
    if (d.id == id) return d.text;
  return {};
}

std::string_view windowMenuDescription(WindowMenuEntry entry) {
  // The enum value is used as an index without a range check.
  return kWindowMenuDescriptions[static_cast<std::size_t>(entry)];
}

}  // namespace pivora::studio
