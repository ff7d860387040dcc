// How each object kind presents its properties to an editor (hidden,
// disabled, marks, default texts, value lists, categories), and which
// interfaces each kind answers.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "model/objects/internal.h"
#include "model/objects/property_info.h"
#include "model_fixture.h"

namespace pivora {
namespace {

using testing::Tree;
using testing::wide;
using Names = std::set<std::string>;

// The names of the properties an object reports disabled.
Names disabledSet(IDispatch* object, IUnknown* root) {
  // Each property DISPID from the object's own type information goes to IsPropertyDisabled, with
  // root as context. Passing nullptr has the object judged without its root, and the group tests
  // show that rules which depend on the root then report nothing.
  Ref<IQVPivoraPropertyInfo> info = queryInterface<IQVPivoraPropertyInfo>(object, IID_IQVPivoraPropertyInfo);
  const InterfaceInfo* type = nullptr;
  object->GetTypeInfo(0, &type);
  Names names;
  for (const MemberInfo& m : type->members) {
    if (!m.isProperty()) continue;
    // Seeded with -1, so a call that returns without writing the output counts the property as
    // disabled.
    std::int32_t disabled = -1;
    EXPECT_EQ(info->IsPropertyDisabled(m.dispid, root, &disabled), S_OK);
    if (disabled) names.insert(m.name);
  }
  return names;
}

// This is the shared filter behind the hidden and marked sets. It keeps each property of the
// object's own interface for which the test returns true, given the property info and the DISPID.
Names namesWhere(IDispatch* object, const std::function<bool(IQVPivoraPropertyInfo*, std::int32_t)>& test) {
  Ref<IQVPivoraPropertyInfo> info = queryInterface<IQVPivoraPropertyInfo>(object, IID_IQVPivoraPropertyInfo);
  const InterfaceInfo* type = nullptr;
  object->GetTypeInfo(0, &type);
  Names names;
  for (const MemberInfo& m : type->members)
    if (m.isProperty() && test(info.get(), m.dispid)) names.insert(m.name);
  return names;
}

Names hiddenSet(IDispatch* object) {
  return namesWhere(object, [](IQVPivoraPropertyInfo* info, std::int32_t dispid) {
    // Seeded with 0, so an unwritten output means not hidden.
    std::int32_t hidden = 0;
    info->IsPropertyHidden(dispid, &hidden);
    return hidden != 0;
  });
}

Names markedSet(IDispatch* object) {
  return namesWhere(object, [](IQVPivoraPropertyInfo* info, std::int32_t dispid) {
    // Seeded with 1, because a property counts as marked only when the reported mark is 0.
    std::int32_t mark = 1;
    info->GetPropertyMark(dispid, &mark);
    return mark == 0;
  });
}

// One scenario: arrange changes a fresh tree, and expected is the exact set of disabled names, not
// a subset.
struct DisabledCase {
  const char* state;
  std::function<void(Tree&)> arrange;
  Names expected;
};

TEST(Presentation, MenuBarDisabledRules) {
  const DisabledCase cases[] = {
      {"defaults", [](Tree&) {}, {"BorderSize"}},
      {"drag off", [](Tree& t) { t.root->menuBar()->put_AbsoluteDragEnabled(VARIANT_FALSE); },
       {"BorderSize", "AbsoluteLeft", "AbsoluteTop", "OnDragEnd"}},
      {"drag and dock off",
       [](Tree& t) {
         t.root->menuBar()->put_AbsoluteDragEnabled(VARIANT_FALSE);
         t.root->menuBar()->put_AbsoluteDockEnabled(VARIANT_FALSE);
       },
       {"AbsoluteLeft", "AbsoluteTop", "OnDragEnd", "AbsoluteDockPaddingAdjust", "AbsoluteDockState",
        "OnDock", "OnUnDock"}},
      {"vertical", [](Tree& t) { t.root->menuBar()->put_DisplayMode(qvPivoraDisplayModeVertical); },
       {"BorderSize", "AbsoluteDockPaddingAdjust", "AbsoluteDockState", "AbsoluteLeft", "AbsoluteTop",
        "OnDragEnd", "OnDock", "OnUnDock"}},
      {"border 1 with drag off",
       [](Tree& t) {
         // A border size of 1 brings the inner highlight and shadow colours into the set.
         t.root->menuBar()->put_BorderSize(1);
         t.root->menuBar()->put_AbsoluteDragEnabled(VARIANT_FALSE);
         t.root->menuBar()->put_AbsoluteDockEnabled(VARIANT_FALSE);
       },
       {"AbsoluteLeft", "AbsoluteTop", "OnDragEnd", "AbsoluteDockPaddingAdjust", "AbsoluteDockState",
        "OnDock", "OnUnDock", "InnerHighlightColor", "InnerShadowColor"}},
  };
  for (const DisabledCase& c : cases) {
    // A fresh tree per scenario keeps one scenario's settings from accumulating into the next.
    Tree tree;
    c.arrange(tree);
    EXPECT_EQ(disabledSet(tree.root->menuBar(), nullptr), c.expected) << c.state;
  }
  // No menu bar: everything but the display mode.
  Tree tree;
  // With no menu bar, every property reported is disabled except DisplayMode, so the count equals
  // the member count minus one.
  tree.root->menuBar()->put_DisplayMode(qvPivoraDisplayModeNone);
  const Names disabled = disabledSet(tree.root->menuBar(), nullptr);
  EXPECT_EQ(disabled.size(), kMenuBarInterface.members.size() - 1);
  EXPECT_FALSE(disabled.contains("DisplayMode"));
}

TEST(Presentation, RootDisabledRules) {
  const DisabledCase cases[] = {
      {"defaults", [](Tree&) {},
       {"ShadowStrength", "ShadowXOffset", "ShadowYOffset", "ShadowColor", "ScrollUpEnabledImage",
        "ScrollUpActiveImage", "ScrollDownEnabledImage", "ScrollDownActiveImage", "AccessorModifier",
        "GroupSelected"}},
      {"everything on",
       [](Tree& t) {
         t.root->put_ShadowEnabled(VARIANT_TRUE);
         t.root->put_ScrollEnabled(VARIANT_TRUE);
         t.root->put_AccessorKeyCode(77);
         t.root->menuBar()->put_DisplayStyle(qvPivoraDisplayStyleTabStrip);
       },
       {}},
      {"border 0, no menu bar",
       [](Tree& t) {
         t.root->put_BorderSize(0);
         t.root->put_ShadowEnabled(VARIANT_TRUE);
         t.root->put_ScrollEnabled(VARIANT_TRUE);
         t.root->put_AccessorKeyCode(77);
         t.root->menuBar()->put_DisplayMode(qvPivoraDisplayModeNone);
       },
       {"OuterHighlightColor", "OuterShadowColor", "InnerHighlightColor", "InnerShadowColor",
        "AccessorKeyCode", "AccessorModifier", "GroupSelected"}},
  };
  for (const DisabledCase& c : cases) {
    Tree tree;
    c.arrange(tree);
    EXPECT_EQ(disabledSet(tree.root.get(), nullptr), c.expected) << c.state;
  }
}

TEST(Presentation, GroupDisabledRulesNeedTheRoot) {
  const Names menuBarEntry = {"Caption", "IconWidth", "IconHeight", "IconPaddingRight", "IconImage",
                              "DownLevelURL", "ShowMenuBarItem", "OnMenuBarClick", "IconToolTip",
                              "ClickOnMouseDown"};
  Tree tree;
  // Without the root the group reports nothing. With the root, the selected colours are disabled
  // until the root's SelectedShadowColor is set, and a root border of 1 adds the inner colours.
  EXPECT_EQ(disabledSet(tree.group.get(), nullptr), Names{});
  EXPECT_EQ(disabledSet(tree.group.get(), tree.root.get()),
            (Names{"SelectedHighlightColor", "SelectedShadowColor"}));
  tree.root->put_SelectedShadowColor(wide("#123456"));
  tree.root->put_BorderSize(1);
  EXPECT_EQ(disabledSet(tree.group.get(), tree.root.get()), (Names{"InnerHighlightColor", "InnerShadowColor"}));
  // With no menu bar, every menu-bar entry field of the group joins the disabled set as well.
  tree.root->menuBar()->put_DisplayMode(qvPivoraDisplayModeNone);
  Names expected = menuBarEntry;
  expected.insert({"InnerHighlightColor", "InnerShadowColor"});
  EXPECT_EQ(disabledSet(tree.group.get(), tree.root.get()), expected);

  // Hidden: the menu-bar entry below the top level only; still usable there.
  EXPECT_EQ(hiddenSet(tree.group.get()), Names{});
  // Hiding depends on the level, not the root: only the nested group hides its menu-bar entry
  // fields. The put that follows shows a hidden property still accepts a value.
  EXPECT_EQ(hiddenSet(tree.nested.get()), menuBarEntry);
  EXPECT_EQ(tree.nested->put_Caption(wide("usable")), S_OK);
  // Among the menu-bar entry fields, the icon fields and ClickOnMouseDown are marked, while
  // Caption and the others are not.
  EXPECT_EQ(markedSet(tree.group.get()),
            (Names{"IconWidth", "IconHeight", "IconPaddingRight", "IconImage", "IconToolTip", "ClickOnMouseDown"}));
}

TEST(Presentation, ItemDisabledRules) {
  const Names dividerOnly = {"DividerHeight", "DividerColor", "DividerImage", "DividerImageAlignment",
                             "DividerBackgroundImage"};
  Tree tree;  // the tree's item holds a nested group
  Names expected = dividerOnly;
  expected.insert("Style");
  // An item that holds a nested group reports Style disabled along with the divider-only fields.
  // Passing the root adds the selected colours.
  EXPECT_EQ(disabledSet(tree.item.get(), nullptr), expected);
  expected.insert({"SelectedHighlightColor", "SelectedShadowColor"});
  EXPECT_EQ(disabledSet(tree.item.get(), tree.root.get()), expected);

  // A new item without a nested group, switched to the divider style, swaps sets: the normal-item
  // fields become disabled and the divider fields do not.
  Ref<QVPivoraItem> divider = testing::addItem(tree.group.get());
  EXPECT_EQ(divider->put_Style(qvPivoraStyleDivider), S_OK);
  const Names normalOnly = {"BackgroundColor", "SelectedColor", "Caption", "URL", "OnClick", "BackgroundImage",
                            "Enabled", "IconWidth", "IconHeight", "IconPaddingRight", "IconImage",
                            "SelectedIconImage", "CssClass", "StatusBar", "OnMouseOver", "OnMouseOut",
                            "DisabledIconImage", "SelectedHighlightColor", "SelectedShadowColor",
                            "SelectedBackgroundImage"};
  EXPECT_EQ(disabledSet(divider.get(), tree.root.get()), normalOnly);
  // Reported disabled, yet a client may still change it.
  EXPECT_EQ(tree.item->put_Style(qvPivoraStyleDivider), S_OK);
}

TEST(Presentation, HiddenAndMarkedPerKind) {
  Tree tree;
  // The root hides four properties, the item font and menu bar hide only UserData, and the item
  // hides none.
  EXPECT_EQ(hiddenSet(tree.root.get()), (Names{"UserData", "UserAgent", "BehaviorFlags", "InsertHandlers"}));
  EXPECT_EQ(hiddenSet(tree.root->itemFont()), Names{"UserData"});
  EXPECT_EQ(hiddenSet(tree.root->menuBar()), Names{"UserData"});
  EXPECT_EQ(hiddenSet(tree.item.get()), Names{});
  EXPECT_EQ(markedSet(tree.root.get()), (Names{"MouseCursor", "PopupMode", "GroupSelected", "Name"}));
  EXPECT_EQ(markedSet(tree.root->menuBar()), Names{"DisplayStyle"});
  EXPECT_EQ(markedSet(tree.root->buttonFont()), Names{});
}

TEST(Presentation, DefaultTextsAndValueLists) {
  Tree tree;
  auto defaultText = [](IDispatch* object, std::int32_t dispid) {
    Ref<IQVPivoraPropertyInfo> info = queryInterface<IQVPivoraPropertyInfo>(object, IID_IQVPivoraPropertyInfo);
    WideText text;
    EXPECT_EQ(info->GetDefaultText(dispid, &text), S_OK);
    return text.toUtf8();
  };
  auto valueList = [](IDispatch* object, std::int32_t dispid) {
    Ref<IQVPivoraPropertyInfo> info = queryInterface<IQVPivoraPropertyInfo>(object, IID_IQVPivoraPropertyInfo);
    WideText text;
    EXPECT_EQ(info->GetValueList(dispid, &text), S_OK);
    return text.toUtf8();
  };
  // Enumerations show "number - name" and booleans show True or False. A DISPID that is not on the
  // interface still returns S_OK with empty text.
  EXPECT_EQ(defaultText(tree.item.get(), 0x2a), "0 - Normal");
  EXPECT_EQ(defaultText(tree.item.get(), 0x36), "True");
  EXPECT_EQ(defaultText(tree.item.get(), 0x7d), "");  // not an item property
  EXPECT_EQ(defaultText(tree.root.get(), 0x71), "4 - XHTML 1.0 Transitional");
  EXPECT_EQ(defaultText(tree.root.get(), 0x75), "0 - None");
  EXPECT_EQ(defaultText(tree.root.get(), 0x43), "False");
  EXPECT_EQ(defaultText(tree.root.get(), 0x4d), "");  // BehaviorFlags shows no default
  EXPECT_EQ(defaultText(tree.root->menuBar(), 0x58), "1 - Horizontal");
  EXPECT_EQ(defaultText(tree.root->menuBar(), 0x59), "0 - UnDocked");
  EXPECT_EQ(defaultText(tree.group.get(), 0x2c), "");
  // The group's property 0x10 shows "Inherited" as its default text but offers no value list.
  EXPECT_EQ(defaultText(tree.group.get(), 0x10), "Inherited");
  EXPECT_EQ(defaultText(tree.root->buttonFont(), 0x22), "6");

  const std::string cursors = valueList(tree.root.get(), 0x77);
  // Entries are tab-separated, so 16 tabs means 17 cursor names, from "auto" to "progress".
  EXPECT_EQ(std::count(cursors.begin(), cursors.end(), '\t'), 16);
  EXPECT_TRUE(cursors.starts_with("auto\t"));
  EXPECT_TRUE(cursors.ends_with("\tprogress"));
  EXPECT_EQ(valueList(tree.root->menuBar(), 0xe), "0\t1\t2");
  EXPECT_EQ(valueList(tree.item.get(), 0x3e), "Left\tCenter\tRight");
  EXPECT_EQ(valueList(tree.root->itemFont(), 0x2a), "normal\titalic\toblique");
  EXPECT_EQ(valueList(tree.group.get(), 0x10), "");

  Ref<IQVPivoraPropertyInfo> info = queryInterface<IQVPivoraPropertyInfo>(tree.item.get(), IID_IQVPivoraPropertyInfo);
  // Both calls refuse a null output pointer with E_INVALIDARG, even for a valid DISPID.
  EXPECT_EQ(info->GetDefaultText(0x1c, nullptr), E_INVALIDARG);
  EXPECT_EQ(info->GetValueList(0x1c, nullptr), E_INVALIDARG);
}

TEST(Presentation, Categories) {
  Tree tree;
  Ref<ICategorizeProperties> categories =
      queryInterface<ICategorizeProperties>(tree.item.get(), IID_ICategorizeProperties);
  ASSERT_TRUE(categories);
  const std::pair<std::int32_t, std::int32_t> itemCases[] = {
      {0x1e, kCategoryBrowser}, {0x37, kCategoryLayout}, {0x1d, kCategoryBehavior},
      {0x14, kCategoryAppearance}, {0x2c, kCategoryMisc}, {0x999, kCategoryMisc}};
  // Each DISPID maps to one category. An unknown DISPID such as 0x999 falls back to Misc rather
  // than failing.
  for (const auto& [dispid, expected] : itemCases) {
    std::int32_t category = 0;
    EXPECT_EQ(categories->MapPropertyToCategory(dispid, &category), S_OK);
    EXPECT_EQ(category, expected) << dispid;
  }
  WideText name;
  EXPECT_EQ(categories->GetCategoryName(1, 0, &name), S_OK);
  EXPECT_EQ(name.toUtf8(), "Browser");
  EXPECT_EQ(categories->GetCategoryName(2, 0, &name), S_OK);
  EXPECT_EQ(name.toUtf8(), "Layout");
  EXPECT_EQ(categories->GetCategoryName(3, 0, &name), S_OK);
  // Category 3 is named "Unknown".
  EXPECT_EQ(name.toUtf8(), "Unknown");
}

TEST(InterfaceLookup, WhatEachKindAnswers) {
  Tree tree;
  const Guid companions[] = {IID_ICategorizeProperties, IID_IQVPivoraPropertyInfo, IID_IPersistStream,
                             IID_ISupportErrorInfo};
  for (const InterfaceInfo* info : typeLibrary().interfaces) {
    IDispatch* object = tree.objectFor(*info);
    const bool collection = info == &kGroupsInterface || info == &kItemsInterface;
    // IUnknown, IDispatch and the kind's own interface all return the same pointer. Each
    // successful QueryInterface adds a reference, which is released at once so the counts stay
    // balanced.
    for (const Guid& iid : {IID_IUnknown, IID_IDispatch, info->iid}) {
      void* out = nullptr;
      ASSERT_EQ(object->QueryInterface(iid, &out), S_OK);
      EXPECT_EQ(out, static_cast<void*>(object));
      object->Release();
    }
    for (const Guid& iid : companions) {
      Ref<IUnknown> companion = queryInterface<IUnknown>(object, iid);
      // Non-collection kinds answer all four companion interfaces; the two collections answer only
      // ISupportErrorInfo.
      const bool expected = !collection || iid == IID_ISupportErrorInfo;
      EXPECT_EQ(bool(companion), expected) << info->name << " " << iid.toString();
      if (!companion) continue;
      // A companion shares the object's identity.
      Ref<IUnknown> identity = queryInterface<IUnknown>(companion.get(), IID_IUnknown);
      // Asking a companion for IUnknown must return the object's IDispatch pointer, so all
      // interfaces share one COM identity.
      EXPECT_EQ(static_cast<void*>(identity.get()), static_cast<void*>(static_cast<IDispatch*>(object)));
    }
    Ref<ISupportErrorInfo> support = queryInterface<ISupportErrorInfo>(object, IID_ISupportErrorInfo);
    // Error information is supported for the kind's own interface and for IDispatch, but
    // IPersistStream reports S_FALSE.
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(info->iid), S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IPersistStream), S_FALSE);
    // Only the root answers the internal interface.
    EXPECT_EQ(bool(queryInterface<IUnknown>(object, IID_IQVPivoraInternal)), info == &kRootInterface);
  }
  Ref<IPersistStream> persist = queryInterface<IPersistStream>(tree.item.get(), IID_IPersistStream);
  Guid clsid;
  EXPECT_EQ(persist->GetClassID(&clsid), S_OK);
  EXPECT_EQ(clsid, CLSID_QVPivoraItem);
  // A freshly added item is not dirty, and GetSizeMax is not implemented, so its callers must not
  // rely on a size estimate.
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  std::uint64_t size = 0;
  EXPECT_EQ(persist->GetSizeMax(&size), E_NOTIMPL);
}

}  // namespace
}  // namespace pivora
