// Files of older builds: every field comes from its place in the old layout,
// and the fields an old build did not store take the values it implied.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/objects/internal.h"
#include "model/schema/type_library.h"
#include "tests/persist/legacy_state_file.h"
#include "tests/persist/persist_test_support.h"

namespace pivora::testing {
namespace {

// Builds on both sides of every version rule.
const int kBuilds[] = {42, 43, 49, 50, 51, 52, 54, 55, 57, 58, 60, 63, 64, 65, 66, 69, 70, 71,
                       77, 78, 79, 80, 82, 83, 84, 85, 86, 87, 90, 91, 93, 94, 96, 97, 98, 99, 100};

// Two top-level groups: G0 with two items, the first of which holds the nested group Sub with one
// item, and G1 with no items; the ID counter 9 is read back only from builds that store it.
LegacyTree sampleTree() {
  LegacyTree tree;
  tree.groups = {LegacyGroup{"G0", 2, {LegacyGroup{"Sub", 1, {}}}}, LegacyGroup{"G1", 0, {}}};
  tree.idCounter = 9;
  return tree;
}

Variant number(std::int32_t value) { return Variant::fromInt32(value); }
// Builds a VariantBool from the given word, where -1 is true and 0 is false.
Variant boolean(std::int16_t value) { return Variant::fromVariantBool(value); }

// A property that the writer stores from build `since` on.
struct Expect {
  const char* name;
  int since;
  Variant stored;    // what the legacy writer put there (null: the name as a text)
  Variant fallback;  // what older builds give
};

// For each entry, looks the member up by name and compares it with the stored value when build is
// at least since, otherwise with the fallback; entries with since 0 never use their fallback.
void expectProperties(IDispatch* object, const InterfaceInfo& info, int build,
                      const std::vector<Expect>& table) {
  for (const Expect& e : table) {
    const MemberInfo* member = info.findName(std::string_view(e.name));
    ASSERT_NE(member, nullptr) << e.name;
    Variant got;
    ASSERT_EQ(member->get(object, got), S_OK) << e.name;
    // A null stored value stands for the member's own name as text, so a field read from the wrong
    // place shows a different name.
    const Variant stored = e.stored.isNull() ? text(e.name) : e.stored;
    const Variant& want = build >= e.since ? stored : e.fallback;
    EXPECT_TRUE(got == want) << info.kindName << "." << e.name << " at build " << build;
  }
}

// Marks entries whose stored value is their own name.
const Variant kName = Variant::null();

// Older builds imply fixed values, for example DisabledTextColor "#808080" before build 43 and
// ShowTimer 350 before build 55.
const std::vector<Expect> kRootExpectations = {
    {"Effect", 0, number(kLegacyEffect), {}},
    {"ZIndex", 0, number(kLegacyZIndex), {}},
    {"OuterHighlightColor", 0, kName, {}},
    {"SelectedPopupIcon", 0, kName, {}},
    {"BackgroundImage", 43, kName, text("")},
    {"DisabledTextColor", 43, kName, text("#808080")},
    {"HideSelectBoxes", 50, boolean(-1), boolean(0)},
    {"ShadowStrength", 50, number(9), number(6)},
    {"ShadowYOffset", 50, number(7), number(4)},
    {"ShadowColor", 50, kName, text("#000000")},
    {"OnHide", 50, kName, text("")},
    {"BehaviorFlags", 55, number(1), number(0)},
    {"ShowTimer", 55, number(kLegacyShowTimer), number(350)},
    {"OverlayIEObjects", 64, boolean(0), boolean(-1)},
    {"GeneratedPrefix", 65, kName, text("qvpv")},
    {"HideOnMouseOut", 65, boolean(0), boolean(-1)},
    {"ScrollEnabled", 70, boolean(-1), boolean(0)},
    {"ScrollDownActiveImage", 70, kName, text("")},
    {"DocType", 78, number(kLegacyDocType), number(0)},
    {"SelectedBackgroundImage", 79, kName, text("")},
    {"AccessorKeyCode", 84, number(65), number(0)},
    {"AccessorModifier", 84, number(2), number(0)},
    {"MouseCursor", 94, kName, text("default")},
    {"PopupMode", 97, number(kLegacyPopupMode), number(1)},
    {"GroupSelected", 97, kName, text("")},
    {"Name", 100, kName, text("Pivora1")},
};

// Before their build, several group colours and images read as the text "Inherited", and UserData
// as an empty Variant.
const std::vector<Expect> kGroupExpectations = {
    {"OuterHighlightColor", 43, kName, text("Inherited")},
    {"BackgroundImage", 43, kName, text("Inherited")},
    {"DownLevelURL", 64, kName, text("")},
    {"ShowMenuBarItem", 66, boolean(0), boolean(-1)},
    {"UserData", 71, kName, Variant()},
    {"SelectedShadowColor", 79, kName, text("Inherited")},
    {"OnMenuBarClick", 79, kName, text("")},
    {"IconWidth", 94, number(16), number(0)},
    {"IconPaddingRight", 94, number(18), number(0)},
    {"IconToolTip", 94, kName, text("")},
    {"ClickOnMouseDown", 94, boolean(0), boolean(-1)},
};

const std::vector<Expect> kItemExpectations = {
    {"DividerHeight", 0, number(5), {}},
    {"OnClick", 0, kName, {}},
    {"Enabled", 43, boolean(0), boolean(-1)},
    {"IconPaddingRight", 43, number(43), number(0)},
    {"IconImage", 43, kName, text("")},
    {"BackgroundColor", 43, kName, text("Inherited")},
    {"DividerImageAlignment", 43, kName, text("Left")},
    {"OnMouseOut", 43, kName, text("")},
    {"DisabledIconImage", 64, kName, text("")},
    {"ID", 71, kName, text("")},
    {"UserData", 71, kName, Variant()},
    {"SelectedBackgroundImage", 79, kName, text("Inherited")},
};

const std::vector<Expect> kMenuBarExpectations = {
    {"DisplayMode", 64, number(2), number(0)},  // older files get a hidden menu bar
    {"AbsoluteLeft", 64, number(31), number(10)},
    {"HoverColor", 64, kName, text("#d4d0c8")},
    {"ShowOnMouseOver", 66, boolean(-1), boolean(0)},
    {"DisplayStyle", 97, number(1), number(0)},
};

// Every build stores these item-font fields, so none has a fallback.
const std::vector<Expect> kItemFontExpectations = {
    {"PaddingLeft", 0, number(21), {}},
    {"PaddingBottom", 0, number(24), {}},
    {"TextDecoration", 0, kName, {}},
};

// The button font of an old file is a new one with the button defaults.
const std::vector<Expect> kButtonFontExpectations = {
    {"PaddingLeft", 64, number(21), number(6)},
    {"PaddingRight", 64, number(22), number(6)},
    {"PaddingTop", 64, number(23), number(4)},
    {"PaddingBottom", 64, number(24), number(4)},
    {"Family", 64, kName, text("arial,helvetica,sans-serif")},
};

// A project setting reached through a member pointer and compared as Text.
struct SettingExpect {
  Text QVPivora::ProjectSettings::*setting;
  const char* name;
  int since;
  const char* fallback;  // null: absent
};

// Stored settings equal their own names; older builds give the listed file name, or an absent Text
// when the fallback is null.
const std::vector<SettingExpect> kSettingExpectations = {
    {&QVPivora::ProjectSettings::LocalImagePath, "LocalImagePath", 52, nullptr},
    {&QVPivora::ProjectSettings::ServerIncludePath, "ServerIncludePath", 52, nullptr},
    {&QVPivora::ProjectSettings::LoaderFile, "LoaderFile", 52, "loader.js"},
    {&QVPivora::ProjectSettings::SnippetsFile, "SnippetsFile", 52, "snippets.txt"},
    {&QVPivora::ProjectSettings::IE6File, "IE6File", 52, "ie6.js"},
    {&QVPivora::ProjectSettings::FallbackFile, "FallbackFile", 52, "fallback.js"},
    {&QVPivora::ProjectSettings::Moz1File, "Moz1File", 58, "moz1.js"},
    {&QVPivora::ProjectSettings::LocalUrlRootPath, "LocalUrlRootPath", 70, nullptr},
    {&QVPivora::ProjectSettings::Op7File, "Op7File", 70, "op7.js"},
    {&QVPivora::ProjectSettings::Op8File, "Op8File", 83, "op8.js"},
    {&QVPivora::ProjectSettings::Op9File, "Op9File", 91, "op9.js"},
    {&QVPivora::ProjectSettings::IE7File, "IE7File", 91, "ie7.js"},
    {&QVPivora::ProjectSettings::IE8File, "IE8File", 94, "ie8.js"},
    {&QVPivora::ProjectSettings::IE9File, "IE9File", 97, "ie9.js"},
    {&QVPivora::ProjectSettings::IE10File, "IE10File", 100, "ie10.js"},
};

// Each test below runs once for every build in kBuilds.
class LegacyBuild : public ::testing::TestWithParam<int> {};

TEST_P(LegacyBuild, FieldsComeFromTheirPlaceOrTakeTheOldDefaults) {
  const int build = GetParam();
  Ref<QVPivora> root = QVPivora::create();
  // A root that already holds other values: a load overwrites them all.
  ASSERT_EQ(root->put_MouseCursor(WideText::fromUtf8("wait")), S_OK);
  ASSERT_EQ(root->put_Op8File(WideText::fromUtf8("mine.js")), S_OK);
  // Nonzero reserved fields, so a load that left them alone would fail the zero and empty checks
  // made for builds that did not store them.
  root->reserved() = {5, 5, Text::fromBytes("old")};
  ASSERT_EQ(loadState(*root, legacyStateFile(build, sampleTree())), S_OK);

  expectProperties(root.get(), kRootInterface, build, kRootExpectations);
  expectProperties(root->itemFont(), kFontInterface, build, kItemFontExpectations);
  expectProperties(root->buttonFont(), kFontInterface, build, kButtonFontExpectations);
  expectProperties(root->menuBar(), kMenuBarInterface, build, kMenuBarExpectations);
  for (const SettingExpect& e : kSettingExpectations) {
    const Text& got = root->projectSettings().*e.setting;
    // Op8File, for example, wants "op8.js" at build 82 and "Op8File" from build 83 on.
    const Text want = build >= e.since ? Text::fromBytes(e.name)
                      : e.fallback   ? Text::fromBytes(e.fallback)
                                     : Text();
    EXPECT_EQ(got, want) << e.name << " at build " << build;
  }
  const QVPivora::Reserved& reserved = root->reserved();
  // The short and the integer come from build 64 on and the text from build 87 on; older builds
  // reset them to 0 and the empty text instead of keeping 5 and "old".
  EXPECT_EQ(reserved.reservedShort, build >= 64 ? 11 : 0);
  EXPECT_EQ(reserved.reservedInteger, build >= 64 ? 12 : 0);
  EXPECT_EQ(reserved.reservedText, Text::fromBytes(build >= 87 ? "reserved" : ""));

  ASSERT_EQ(root->groups()->count(), 2);
  QVPivoraGroup* group = root->groups()->at(0);
  expectProperties(group, kGroupInterface, build, kGroupExpectations);
  EXPECT_TRUE(group->values().ID.equals("G0"));
  // Before captions were stored, a group's caption was its ID.
  EXPECT_TRUE(group->values().Caption.equals(build >= 64 ? "Caption" : "G0"));
  ASSERT_EQ(group->items()->count(), 2);
  QVPivoraItem* item = group->items()->at(0);
  expectProperties(item, kItemInterface, build, kItemExpectations);
  ASSERT_NE(item->group(), nullptr);
  EXPECT_TRUE(item->group()->values().ID.equals("Sub"));
  EXPECT_EQ(item->group()->items()->count(), 1);
  EXPECT_EQ(group->items()->at(1)->group(), nullptr);
  EXPECT_EQ(root->groups()->at(1)->items()->count(), 0);

  // The counter of 9 comes from build 65 on; older files give 0.
  EXPECT_EQ(root->groups()->idCounter(), build >= 65 ? 9u : 0u);
  // The file version records major 6, minor 0 and the file's own build.
  EXPECT_EQ(root->fileVersion(), (QVPivora::Version{6, 0, static_cast<std::int16_t>(build)}));
}

TEST_P(LegacyBuild, OldestTagsAreAccepted) {
  Ref<QVPivora> root = QVPivora::create();
  // With the third argument set, the file from legacyStateFile must still load for every build.
  EXPECT_EQ(loadState(*root, legacyStateFile(GetParam(), sampleTree(), true)), S_OK);
}

// Once loaded, an old file is saved in the current layout, and that saves
// again to the same bytes.
TEST_P(LegacyBuild, SavesInTheCurrentLayout) {
  // Re-saving a loaded old file must be stable: a second save gives the same bytes, and the
  // reloaded root reports the current model version, not the old build.
  Ref<QVPivora> root = loadedRoot(legacyStateFile(GetParam(), sampleTree()));
  const std::string saved = saveState(*root);
  Ref<QVPivora> again = loadedRoot(saved);
  EXPECT_EQ(saveState(*again), saved);
  EXPECT_EQ(again->fileVersion(), QVPivora::kModelVersion);
}

INSTANTIATE_TEST_SUITE_P(Builds, LegacyBuild, ::testing::ValuesIn(kBuilds));

// A new root reports file version 0.0.0 through the internal interface, and loading a build-90
// file changes it to 6.0.90.
TEST(LegacyFile, FileVersionReadsThroughTheInternalInterface) {
  Ref<QVPivora> root = QVPivora::create();
  Ref<IQVPivoraInternal> internal;
  ASSERT_EQ(root->QueryInterface(IID_IQVPivoraInternal, reinterpret_cast<void**>(internal.put())), S_OK);
  std::int16_t major = -1, minor = -1, build = -1;
  ASSERT_EQ(internal->GetFileVersion(&major, &minor, &build), S_OK);
  // Comparing vectors prints all three parts when the check fails.
  EXPECT_EQ((std::vector<int>{major, minor, build}), (std::vector<int>{0, 0, 0}));
  ASSERT_EQ(loadState(*root, legacyStateFile(90, sampleTree())), S_OK);
  ASSERT_EQ(internal->GetFileVersion(&major, &minor, &build), S_OK);
  EXPECT_EQ((std::vector<int>{major, minor, build}), (std::vector<int>{6, 0, 90}));
}

}  // namespace
}  // namespace pivora::testing
