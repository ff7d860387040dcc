// The grid's rows for each kind of model object, their order in both views,
// and committing typed values through the object's setter.
#include <gtest/gtest.h>

#include <algorithm>

#include "studio/grid/editor_kind.h"
#include "studio/grid/property_grid.h"
#include "tests/model/model_fixture.h"

namespace pivora::studio::grid {
namespace {

using pivora::testing::putByName;
using pivora::testing::text;
using pivora::testing::Tree;

// Widens each char to char16_t one at a time with no conversion, so it only suits plain ASCII
// literals such as the property names used here.
std::u16string u(const char* s) { return std::u16string(s, s + std::char_traits<char>::length(s)); }

// Looks the name up with find and turns its index into a pointer into the grid's rows; a negative
// index gives nullptr, which the absent checks rely on.
const PropertyRow* rowOf(const PropertyGrid& grid, const char* name) {
  const int i = grid.find(u(name));
  return i < 0 ? nullptr : &grid.rows()[static_cast<std::size_t>(i)];
}

// One object in one state, with four lists of names that are checked against the rows the grid
// builds for it.
struct ObjectCase {
  const char* title;
  // Puts the tree into the state under test and names the object shown.
  std::function<IDispatch*(Tree&)> prepare;
  std::vector<const char*> absent;         // hidden: no row
  std::vector<const char*> applicable;     // listed and editable
  std::vector<const char*> notApplicable;  // listed, greyed
  // Rows that must carry recentlyAdded when they are listed; a name from this list that has no row
  // is not checked further.
  std::vector<const char*> marked;
};

// Each case runs on its own fresh Tree and grid, so a value set by one case's prepare cannot
// change another case's rows.
TEST(GridRows, EachObjectKindListsItsVisibleAndApplicableProperties) {
  const std::vector<ObjectCase> cases = {
      {"root, default border",
       [](Tree& t) -> IDispatch* { return t.root.get(); },
       {"UserData", "UserAgent", "BehaviorFlags", "InsertHandlers", "Groups", "GeneratePivora", "DetectedBrowser"},
       {"BorderSize", "OuterHighlightColor", "InnerShadowColor", "GeneratedPrefix"},
       {"ShadowColor"},
       {"MouseCursor", "PopupMode", "GroupSelected", "Name"}},
      {"root without border",
       [](Tree& t) -> IDispatch* {
         // A zero border greys the four border colour rows that the first case lists as
         // applicable; EXPECT rather than ASSERT lets the row checks still run if the put is
         // refused.
         EXPECT_EQ(putByName(t.root.get(), "BorderSize", Variant::fromInt32(0)), S_OK);
         return t.root.get();
       },
       {},
       {"BorderSize"},
       {"OuterHighlightColor", "OuterShadowColor", "InnerHighlightColor", "InnerShadowColor"},
       {}},
      {"normal item",
       [](Tree& t) -> IDispatch* { return t.item.get(); },
       {"Group", "AddGroup"},
       {"UserData", "Caption", "BackgroundColor"},
       {"DividerHeight", "DividerColor", "DividerImageAlignment", "Style"},
       {}},
      {"divider item",
       [](Tree& t) -> IDispatch* {
         // Style 1 is the value the grid lists as "1 - Divider"; the item's group is removed
         // before it is set, the same order the commit test uses before choosing a divider.
         t.item->RemoveGroup();
         EXPECT_EQ(putByName(t.item.get(), "Style", Variant::fromInt32(1)), S_OK);
         return t.item.get();
       },
       {},
       {"Style", "DividerHeight", "DividerColor"},
       {"Caption", "URL", "BackgroundColor", "Enabled"},
       {}},
      {"top-level group",
       [](Tree& t) -> IDispatch* { return t.group.get(); },
       {"Items"},
       {"Caption", "DownLevelURL", "ShowMenuBarItem"},
       {},
       {"IconImage", "ClickOnMouseDown"}},
      {"nested group",
       [](Tree& t) -> IDispatch* { return t.nested.get(); },
       {"Caption", "DownLevelURL", "ShowMenuBarItem"},
       {"BackgroundColor", "ID"},
       {},
       {}},
      {"font",
       [](Tree& t) -> IDispatch* { return t.root->itemFont(); },
       {"UserData"},
       {"Family", "Size", "Color"},
       {},
       {}},
      {"menu bar without display",
       [](Tree& t) -> IDispatch* {
         // Display mode 0 greys the border, background and hover rows while DisplayMode itself
         // stays editable.
         EXPECT_EQ(putByName(t.root->menuBar(), "DisplayMode", Variant::fromInt32(0)), S_OK);
         return t.root->menuBar();
       },
       {"UserData"},
       {"DisplayMode"},
       {"BorderSize", "BackgroundColor", "HoverColor"},
       {"DisplayStyle"}},
  };
  // SCOPED_TRACE adds the case title to every failure; an ASSERT failure leaves the whole test, so
  // the cases after it do not run.
  for (const ObjectCase& c : cases) {
    SCOPED_TRACE(c.title);
    Tree tree;
    IDispatch* object = c.prepare(tree);
    PropertyGrid grid;
    // The shown object and the root are passed separately; for the root case both arguments are
    // the same pointer.
    grid.show(object, tree.root.get());
    ASSERT_FALSE(grid.rows().empty());
    for (const char* name : c.absent) EXPECT_EQ(rowOf(grid, name), nullptr) << name;
    for (const char* name : c.applicable) {
      const PropertyRow* row = rowOf(grid, name);
      ASSERT_NE(row, nullptr) << name;
      EXPECT_NE(row->kind, kNotApplicable) << name;
      // For an editable row kind equals editorKind, so kind only differs from the editor kind when
      // the row is greyed.
      EXPECT_EQ(row->kind, row->editorKind) << name;
    }
    for (const char* name : c.notApplicable) {
      const PropertyRow* row = rowOf(grid, name);
      ASSERT_NE(row, nullptr) << name;
      EXPECT_EQ(row->kind, kNotApplicable) << name;
    }
    for (const char* name : c.marked) {
      const PropertyRow* row = rowOf(grid, name);
      if (row) {
        EXPECT_TRUE(row->recentlyAdded) << name;
      }
    }
    // With non-applicable rows switched off, every listed row is editable.
    grid.options().disableNonApplicable = false;
    // Rebuild reads the same object again with the option now off, and no row may then keep
    // kNotApplicable.
    grid.rebuild();
    // The u16 name is narrowed char by char only to label a failure.
    for (const PropertyRow& row : grid.rows()) EXPECT_NE(row.kind, kNotApplicable) << std::string(row.name.begin(), row.name.end());
  }
}

// One grid is reused, and each show replaces the rows with those of the next object.
TEST(GridRows, EditorKindsValuesAndDefaults) {
  Tree tree;
  PropertyGrid grid;
  // The tab-separated family names become the Family row's value list, as checked at the end of
  // the test.
  grid.setFontFamilies(u"Arial\tCourier New");
  struct Expect {
    IDispatch* object;
    const char* name;
    int kind;
    const char* value;
    const char* defaultText;
  };
  // A null value or default text skips that check; PopupIcon only checks its editor kind, and
  // Family only its kind and value.
  const Expect expects[] = {
      {tree.item.get(), "Caption", kText, "", ""},
      {tree.item.get(), "Style", kEnumeration, "0 - Normal", "0 - Normal"},
      {tree.item.get(), "Enabled", kBoolean, "True", "True"},
      {tree.item.get(), "BackgroundColor", kColor, "Inherited", "Inherited"},
      {tree.item.get(), "IconImage", kImage, "", ""},
      {tree.item.get(), "URL", kUrl, "", ""},
      {tree.item.get(), "DividerImageAlignment", kSuggested, "Left", "Left"},
      {tree.group.get(), "DownLevelURL", kUrl, "", ""},
      {tree.root.get(), "PopupIcon", kImage, nullptr, nullptr},
      {tree.root.get(), "MouseCursor", kSuggested, "default", "default"},
      {tree.root.get(), "BorderSize", kSuggested, "2", "2"},
      {tree.root->itemFont(), "Family", kFontFamily, "arial,helvetica,sans-serif", nullptr},
  };
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.name);
    grid.show(e.object, tree.root.get());
    const PropertyRow* row = rowOf(grid, e.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->editorKind, e.kind);
    if (e.value) {
      EXPECT_EQ(row->value, u(e.value));
    }
    if (e.defaultText) {
      EXPECT_EQ(row->defaultText, u(e.defaultText));
    }
  }
  grid.show(tree.item.get(), tree.root.get());
  // Value lists are joined with tabs in their listed order, such as "0 - Normal" then "1 -
  // Divider".
  EXPECT_EQ(rowOf(grid, "Style")->valueList, u"0 - Normal\t1 - Divider");
  EXPECT_EQ(rowOf(grid, "Enabled")->valueList, u"True\tFalse");
  EXPECT_EQ(rowOf(grid, "Caption")->description, u"Returns/sets the caption text of the item object.");
  grid.show(tree.root->itemFont(), tree.root.get());
  EXPECT_EQ(rowOf(grid, "Family")->valueList, u"Arial\tCourier New");
}

// editorKindFor chooses from the name, the value type and the suggested flag together: "Color"
// anywhere in the name gives kColor even for an Int, LocalPath is a path only when it is Text,
// FontFAMILY matches whatever its case, and the suggested flag wins over the name, as
// BackgroundColor shows.
TEST(GridRows, EditorKindRulesByName) {
  struct Case {
    const char16_t* name;
    ValueType type;
    bool suggested;
    int kind;
  };
  const Case cases[] = {
      {u"Caption", ValueType::Text, false, kText},
      {u"HoverColor", ValueType::Text, false, kColor},
      {u"TextColorCount", ValueType::Int, false, kColor},
      {u"LocalPath", ValueType::Text, false, kPath},
      {u"LocalPath", ValueType::Int, false, kText},
      {u"ClickSound", ValueType::Text, false, kFile},
      {u"TrayIcon", ValueType::Text, false, kFile},
      {u"PopupIcon", ValueType::Text, false, kImage},
      {u"IconImage", ValueType::Text, false, kImage},
      {u"DownLevelURL", ValueType::Text, false, kUrl},
      {u"Enabled", ValueType::Bool, false, kBoolean},
      {u"Style", ValueType::Enum, false, kEnumeration},
      {u"FontFAMILY", ValueType::Text, false, kFontFamily},
      {u"BorderSize", ValueType::Int, true, kSuggested},
      {u"BackgroundColor", ValueType::Text, true, kSuggested},
  };
  // The expected kind is printed with a failure to tell apart two rows that share a name, such as
  // the two LocalPath cases.
  for (const Case& c : cases) EXPECT_EQ(editorKindFor({c.name, c.type, c.suggested}), c.kind) << int(c.kind);
}

// Header names are put in brackets so a header can never be mistaken for a property of the same
// name.
std::vector<std::u16string> names(const PropertyGrid& grid) {
  std::vector<std::u16string> out;
  for (const PropertyRow& r : grid.rows()) out.push_back(r.isHeader() ? u"[" + r.name + u"]" : r.name);
  return out;
}

// The default view is alphabetic and has no headers; setting categorized and rebuilding brings in
// one header per category.
TEST(GridRows, AlphabeticAndCategorizedOrder) {
  Tree tree;
  PropertyGrid grid;
  grid.show(tree.item.get(), tree.root.get());
  const auto alphabetic = names(grid);
  ASSERT_GT(alphabetic.size(), 5u);
  EXPECT_EQ(alphabetic.front(), u"BackgroundColor");
  EXPECT_TRUE(std::none_of(grid.rows().begin(), grid.rows().end(), [](const PropertyRow& r) { return r.isHeader(); }));
  // Ordered by name, ignoring case: "IconHeight" comes before "ID".
  EXPECT_LT(grid.find(u"IconHeight"), grid.find(u"ID"));
  // In the same ignore-case order "ID" sorts before "OnClick".
  EXPECT_LT(grid.find(u"ID"), grid.find(u"OnClick"));

  grid.options().categorized = true;
  grid.rebuild();
  EXPECT_EQ(names(grid).front(), u"[Appearance]");
  // The headers are expected in exactly this order, and no others.
  const std::vector<std::u16string> headers = {u"[Appearance]", u"[Behavior]", u"[Browser]", u"[Layout]", u"[Misc]"};
  std::vector<std::u16string> seen;
  for (const auto& n : names(grid))
    if (n.front() == u'[') seen.push_back(n);
  EXPECT_EQ(seen, headers);
  // Every property sits under its own header.
  const auto& rows = grid.rows();
  // Walks up from the property's row to the nearest header; a missing name has index -1, so the
  // loop does not run and an empty name comes back.
  auto headerAbove = [&](const char* name) {
    for (int i = grid.find(u(name)); i >= 0; --i)
      if (rows[static_cast<std::size_t>(i)].isHeader()) return rows[static_cast<std::size_t>(i)].name;
    return std::u16string();
  };
  EXPECT_EQ(headerAbove("OnClick"), u"Browser");
  EXPECT_EQ(headerAbove("IconWidth"), u"Layout");
  EXPECT_EQ(headerAbove("ID"), u"Misc");
  EXPECT_EQ(headerAbove("Enabled"), u"Behavior");
  EXPECT_EQ(headerAbove("Caption"), u"Appearance");
  const PropertyRow& appearance = rows.front();
  // The Appearance header carries bit 6, which is 64, the same bit that collapsing it sets in
  // options().collapsed.
  EXPECT_EQ(appearance.categoryBit, 1u << 6);
  EXPECT_EQ(appearance.description, u"The appearance property category.");
  EXPECT_EQ(appearance.kind, kHeader);
}

TEST(GridRows, CollapsingAppearanceHidesItsRowsInTheCategorizedViewOnly) {
  Tree tree;
  PropertyGrid grid;
  grid.options().categorized = true;
  grid.show(tree.item.get(), tree.root.get());
  ASSERT_TRUE(grid.rows().front().isHeader());
  // The argument is a row index, and row 0 is the Appearance header, so toggling it sets collapsed
  // to 64 and removes that category's rows but not the header.
  grid.toggleCategory(0);
  EXPECT_EQ(grid.options().collapsed, 1u << 6);
  EXPECT_EQ(grid.find(u"BackgroundColor"), -1);
  EXPECT_EQ(grid.rows().front().name, u"Appearance");  // the header stays
  EXPECT_GE(grid.find(u"Enabled"), 0);

  // The alphabetic view ignores the collapsed mask, so Appearance rows come back even though bit
  // 64 is still set.
  grid.options().categorized = false;
  grid.rebuild();
  EXPECT_GE(grid.find(u"BackgroundColor"), 0);

  grid.options().categorized = true;
  grid.rebuild();
  // Toggling the same header a second time clears bit 64, leaving the mask at 0 and bringing back
  // the hidden rows.
  grid.toggleCategory(0);
  EXPECT_EQ(grid.options().collapsed, 0u);
  EXPECT_GE(grid.find(u"BackgroundColor"), 0);
}

TEST(GridCommit, TypedValuesReachTheModel) {
  Tree tree;
  PropertyGrid grid;
  grid.show(tree.item.get(), tree.root.get());
  auto commit = [&](const char* name, const char16_t* value) {
    // The row is found by name each time, because a commit can rebuild the rows and move indexes.
    return grid.commit(static_cast<std::size_t>(grid.find(u(name))), value);
  };
  EXPECT_EQ(commit("Caption", u"Home"), S_OK);
  EXPECT_EQ(tree.item->values().Caption.bytes(), "Home");
  EXPECT_EQ(rowOf(grid, "Caption")->value, u"Home");
  // Committing the text the row already holds returns S_FALSE, not S_OK.
  EXPECT_EQ(commit("Caption", u"Home"), S_FALSE);  // unchanged text: nothing to do

  EXPECT_EQ(commit("Enabled", u"False"), S_OK);
  // "False" stores 0; for "True" only a nonzero value is required, not a particular number.
  EXPECT_EQ(tree.item->values().Enabled, 0);
  EXPECT_EQ(commit("Enabled", u"True"), S_OK);
  EXPECT_NE(tree.item->values().Enabled, 0);

  EXPECT_EQ(commit("IconWidth", u"16"), S_OK);
  EXPECT_EQ(tree.item->values().IconWidth, 16);

  // Style is greyed for a normal item, so the option is turned off and the rows rebuilt before the
  // item is made a divider.
  grid.options().disableNonApplicable = false;
  grid.rebuild();
  tree.item->RemoveGroup();
  EXPECT_EQ(commit("Style", u"1 - Divider"), S_OK);
  EXPECT_EQ(tree.item->values().Style, qvPivoraStyleDivider);
  // After the commit the row shows the list text again, not the stored number.
  EXPECT_EQ(rowOf(grid, "Style")->value, u"1 - Divider");
}

TEST(GridCommit, RejectedValueLeavesTheModelAndTheRowUnchanged) {
  Tree tree;
  PropertyGrid grid;
  grid.show(tree.root.get(), tree.root.get());
  struct Case {
    const char* name;
    const char16_t* text;
  };
  const Case cases[] = {
      {"BorderSize", u"abc"},        // not a number
      {"BorderSize", u"7"},          // outside the range
      {"GeneratedPrefix", u"a b"},   // white space
      {"GeneratedPrefix", u""},      // empty
      {"Effect", u"x - Fade"},       // no number before " - "
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t i = static_cast<std::size_t>(grid.find(u(c.name)));
    const std::u16string before = grid.rows()[i].value;
    // Each rejected commit returns a failure HRESULT and the row keeps the text it had before.
    EXPECT_TRUE(failed(grid.commit(i, c.text)));
    EXPECT_EQ(grid.rows()[i].value, before);
  }
  // The stored values are still the root's defaults after all five rejections, 2 and "qvpv".
  EXPECT_EQ(tree.root->values().BorderSize, 2);
  EXPECT_EQ(tree.root->values().GeneratedPrefix.bytes(), "qvpv");
}

TEST(GridCommit, ApplicabilityFollowsTheCommittedValue) {
  Tree tree;
  PropertyGrid grid;
  grid.show(tree.root.get(), tree.root.get());
  bool changed = false;
  // The changed flag is set after each BorderSize commit, which flips the border colour rows, and
  // cleared after ZIndex, which flips none.
  EXPECT_EQ(grid.commit(static_cast<std::size_t>(grid.find(u"BorderSize")), u"0", &changed), S_OK);
  EXPECT_TRUE(changed);
  EXPECT_EQ(rowOf(grid, "OuterHighlightColor")->kind, kNotApplicable);
  // A greyed row refuses a value.
  EXPECT_TRUE(failed(grid.commit(static_cast<std::size_t>(grid.find(u"OuterHighlightColor")), u"#ff0000")));
  // The colour keeps its stored default because the greyed row refused the commit.
  EXPECT_EQ(tree.root->values().OuterHighlightColor.bytes(), "#d4d0c8");
  EXPECT_EQ(grid.commit(static_cast<std::size_t>(grid.find(u"BorderSize")), u"2", &changed), S_OK);
  EXPECT_TRUE(changed);
  EXPECT_EQ(rowOf(grid, "OuterHighlightColor")->kind, kColor);
  EXPECT_EQ(grid.commit(static_cast<std::size_t>(grid.find(u"ZIndex")), u"5", &changed), S_OK);
  EXPECT_FALSE(changed);
}

TEST(GridTexts, InvalidValueMessages) {
  // Most properties get the short message; GeneratedPrefix and ID add a note with CRLF line
  // breaks.
  EXPECT_EQ(invalidValueMessage(u"BorderSize"), u"Invalid property value");
  EXPECT_EQ(invalidValueMessage(u"GeneratedPrefix"),
            u"Invalid property value\r\n\r\n(Please note, the GeneratedPrefix property requires a\r\n unique "
            u"alphanumeric value and must not contain spaces)");
  EXPECT_EQ(invalidValueMessage(u"ID"),
            u"Invalid property value\r\n\r\n(Please note, the ID property requires a unique\r\n alphanumeric value and "
            u"must not contain spaces)");
}

TEST(GridTexts, FontFamiliesAndValueLists) {
  // Names starting with '@' and empty names are dropped, duplicates are merged ignoring case with
  // the first spelling kept (arial over Arial), and the rest are sorted ignoring case and joined
  // with tabs.
  EXPECT_EQ(fontFamilyList({u"Verdana", u"@MS Gothic", u"arial", u"Arial", u"Courier New", u""}),
            u"arial\tCourier New\tVerdana");
  // 2000 names of 7 characters plus 1999 tabs would come to 15999 code units, so the list must be
  // cut down to 5000 or fewer.
  std::vector<std::u16string> many(2000, u"");
  for (std::size_t i = 0; i < many.size(); ++i) many[i] = u"Family" + std::u16string(1, char16_t(0x4E00 + i));
  EXPECT_LE(fontFamilyList(many).size(), 5000u);
  EXPECT_EQ(appendFamily(u"", u"Arial"), u"Arial");
  // A name holding a space, such as Courier New, is added in double quotes after ", ".
  EXPECT_EQ(appendFamily(u"Arial", u"Courier New"), u"Arial, \"Courier New\"");
  // A trailing tab gives an empty last entry, while an empty string gives no entries at all.
  EXPECT_EQ(splitValueList(u"a\tb\t"), (std::vector<std::u16string>{u"a", u"b", u""}));
  EXPECT_TRUE(splitValueList(u"").empty());
}

}  // namespace
}  // namespace pivora::studio::grid
