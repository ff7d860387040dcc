// The stream record of each object kind. One field list per kind, written as
// a template over RecordReader and RecordWriter, says both what is written
// and how each older build is read.
#include <new>

#include "model/objects/root.h"
#include "model/persist/record_codec.h"
#include "model/persist/record_tags.h"

namespace pivora {
namespace {

// Members stored from `build` on; older records give them their defaults.
template <class IO, class Values, class... Members>
void storedSince(IO& io, int build, Values& values, const Values& defaults,
                 Members Values::*... members) {
  // The reader reads the members when the record's build is at least `build`, and otherwise copies
  // each one from `defaults`, but only while the record is still sound. The writer always writes
  // them.
  io.since(
      build, [&] { io.fields(values.*members...); },
      [&] { ((values.*members = defaults.*members), ...); });
}

// The client's UserData travels only as a non-empty text; anything else is
// written as an absent text and read back as empty.
template <class IO>
void userData(IO& io, AutomationObject& object) {
  if constexpr (IO::kLoading) {
    Text text;
    // An absent text and an empty text both load as an empty Variant.
    io.field(text);
    if (io.ok()) {
      (void)object.put_UserData(text.empty() ? Variant() : Variant::fromText(text.toWide()));
    }
  } else {
    const Variant* value = object.userData();
    // A missing UserData, a non-text value or an empty text are all saved as an absent text.
    const bool nonEmptyText = value && value->isText() && !value->text().empty();
    io.field(nonEmptyText ? Text::fromWide(value->text()) : Text());
  }
}

// Group subtree: the group record, the item count, the item records.
template <class IO>
void groupSubtree(IO& io, QVPivoraGroup& group) {
  // The group's own record comes first, then the item count, then one child record per item.
  io.child(group);
  QVPivoraItems& items = *group.items();
  if constexpr (IO::kLoading) {
    std::int32_t count = 0;
    io.field(count);
    // A count of zero or less adds no items, and the loop stops at the first failure.
    for (std::int32_t i = 0; i < count && io.ok(); ++i) {
      Ref<QVPivoraItem> item;
      // Each item joins the collection before its record is read, so a failed load keeps the items
      // added so far.
      io.fail(items.Add(Variant(), item.put()));
      if (io.ok()) io.child(*item);
    }
  } else {
    io.field(items.count());
    for (const Ref<QVPivoraItem>& item : items.members()) {
      if (!io.ok()) break;
      io.child(*item);
    }
  }
}

template <class IO>
void topLevelGroups(IO& io, QVPivoraGroups& groups) {
  if constexpr (IO::kLoading) {
    std::int32_t count = 0;
    io.field(count);
    if (!io.ok()) return;
    (void)groups.Clear();
    for (std::int32_t i = 0; i < count && io.ok(); ++i) {
      Ref<QVPivoraGroup> group;
      io.fail(groups.Add(Variant(), group.put()));
      if (io.ok()) groupSubtree(io, *group);
    }
  } else {
    io.field(groups.count());
    for (const Ref<QVPivoraGroup>& group : groups.members()) {
      if (!io.ok()) break;
      groupSubtree(io, *group);
    }
  }
}

// The nested-group flag (any non-zero reads as present) and the subtree.
template <class IO>
void nestedGroup(IO& io, QVPivoraItem& item) {
  if constexpr (IO::kLoading) {
    std::int32_t present = 0;
    io.field(present);
    if (!io.ok()) return;
    // The loaded item holds exactly the group its record holds.
    (void)item.RemoveGroup();
    if (present == 0) return;
    Ref<QVPivoraGroup> group;
    io.fail(item.AddGroup(group.put()));
    if (io.ok()) groupSubtree(io, *group);
  } else {
    // The writer always stores 1 or 0.
    io.field(std::int32_t{item.group() ? 1 : 0});
    if (item.group()) groupSubtree(io, *item.group());
  }
}

template <class IO>
void fontFields(IO& io, QVPivoraFont::Values& v) {
  // Fonts have no fields that depend on the build, so every accepted build is read in this one
  // order.
  io.fields(v.PaddingLeft, v.PaddingRight, v.PaddingTop, v.PaddingBottom);
  io.fields(v.Color, v.Size, v.Family, v.Weight, v.Style, v.TextDecoration);
}

template <class IO>
void menuBarFields(IO& io, QVPivoraMenuBar::Values& v) {
  using V = QVPivoraMenuBar::Values;
  const V& d = QVPivoraMenuBar::defaults();
  io.fields(v.AbsoluteDragEnabled, v.AbsoluteDockEnabled, v.AbsoluteDockPaddingAdjust);
  io.fields(v.DisplayMode, v.AbsoluteDockState, v.BorderSize, v.AbsoluteLeft, v.AbsoluteTop);
  io.fields(v.OuterHighlightColor, v.OuterShadowColor, v.InnerHighlightColor, v.InnerShadowColor,
            v.BackgroundColor, v.SelectedColor, v.SelectedTextColor, v.SelectedHighlightColor,
            v.SelectedShadowColor, v.HoverColor, v.HoverTextColor, v.HoverHighlightColor,
            v.HoverShadowColor, v.OnDragEnd, v.OnDock, v.OnUnDock);
  // Example: a build-65 record leaves ShowOnMouseOver and DisplayStyle at the menu bar defaults; a
  // build-97 record reads both.
  storedSince(io, 66, v, d, &V::ShowOnMouseOver);
  storedSince(io, 97, v, d, &V::DisplayStyle);
}

template <class IO>
void groupFields(IO& io, QVPivoraGroup& group) {
  using V = QVPivoraGroup::Values;
  V& v = group.mutableValues();
  const V& d = QVPivoraGroup::defaults();
  // The ID comes first in every build, so the pre-64 fallback below can copy it into Caption.
  io.field(v.ID);
  storedSince(io, 43, v, d, &V::OuterHighlightColor, &V::OuterShadowColor, &V::InnerHighlightColor,
              &V::InnerShadowColor, &V::BackgroundColor, &V::SelectedColor, &V::BackgroundImage);
  // Before its menu-bar entry had a caption, a group showed its ID.
  io.since(
      64, [&] { io.fields(v.Caption, v.DownLevelURL); },
      [&] {
        // Example: a build-60 group with ID "File" gets the caption "File" and an absent
        // DownLevelURL.
        v.Caption = v.ID;
        v.DownLevelURL = Text();
      });
  storedSince(io, 66, v, d, &V::ShowMenuBarItem);
  // UserData is stored from build 71; older records clear it.
  io.since(71, [&] { userData(io, group); }, [&] { (void)group.put_UserData(Variant()); });
  storedSince(io, 79, v, d, &V::SelectedHighlightColor, &V::SelectedShadowColor,
              &V::SelectedBackgroundImage, &V::OnMenuBarClick);
  storedSince(io, 94, v, d, &V::IconWidth, &V::IconHeight, &V::IconPaddingRight, &V::IconImage,
              &V::IconToolTip, &V::ClickOnMouseDown);
}

template <class IO>
void itemFields(IO& io, QVPivoraItem& item) {
  using V = QVPivoraItem::Values;
  V& v = item.mutableValues();
  const V& d = QVPivoraItem::defaults();
  io.fields(v.Style, v.DividerHeight, v.DividerColor, v.Caption, v.URL, v.OnClick);
  nestedGroup(io, item);
  storedSince(io, 43, v, d, &V::Enabled, &V::IconWidth, &V::IconHeight, &V::IconPaddingRight,
              &V::IconImage, &V::SelectedIconImage, &V::BackgroundColor, &V::SelectedColor,
              &V::BackgroundImage, &V::CssClass, &V::DividerImage, &V::DividerImageAlignment,
              &V::DividerBackgroundImage, &V::StatusBar, &V::OnMouseOver, &V::OnMouseOut);
  storedSince(io, 64, v, d, &V::DisabledIconImage);
  io.since(
      71,
      [&] {
        io.field(v.ID);
        userData(io, item);
      },
      [&] {
        v.ID = d.ID;
        (void)item.put_UserData(Variant());
      });
  storedSince(io, 79, v, d, &V::SelectedHighlightColor, &V::SelectedShadowColor,
              &V::SelectedBackgroundImage);
}

template <class IO>
void rootFields(IO& io, QVPivora& root) {
  using V = QVPivora::Values;
  using S = QVPivora::ProjectSettings;
  V& v = root.mutableValues();
  S& s = root.mutableProjectSettings();
  QVPivora::Reserved& reserved = root.reserved();
  const V& d = QVPivora::defaults();
  const S& ds = QVPivora::defaultProjectSettings();

  // The item font's record comes first in every build.
  io.child(*root.itemFont());
  // Older builds stored int16 fields that are now dropped: three below build 64 (one here and two
  // below), one at build 64, and none from build 65.
  io.below(65, [&] { io.skipInt16(); });
  io.below(64, [&] {
    io.skipInt16();
    io.skipInt16();
  });
  io.fields(v.Effect, v.ZIndex, v.MaxTextLength, v.BorderSize, v.HideTimer);
  io.fields(v.OuterHighlightColor, v.OuterShadowColor, v.InnerHighlightColor, v.InnerShadowColor,
            v.BackgroundColor, v.ClearPixelImage, v.SelectedColor, v.SelectedTextColor,
            v.PopupIcon, v.SelectedPopupIcon);
  // The group subtree sits in the middle of the root record, after the fixed fields and before the
  // newer ones.
  topLevelGroups(io, *root.groups());
  storedSince(io, 43, v, d, &V::BackgroundImage, &V::DisabledTextColor);
  storedSince(io, 50, v, d, &V::HideSelectBoxes, &V::ShadowEnabled, &V::ShadowStrength,
              &V::ShadowXOffset, &V::ShadowYOffset, &V::ShadowColor, &V::OnShow, &V::OnHide);
  io.since(
      52,
      [&] {
        io.fields(s.LocalImagePath, s.ServerImagePath, s.LocalCompilePath, s.ServerIncludePath,
                  s.LoaderFile, s.SnippetsFile);
        // Example: build 80 drops the two texts after SnippetsFile and the two before
        // FallbackFile; build 90 drops only the one before IE6File and the two before
        // FallbackFile.
        io.below(83, [&] { io.skipText(); });
        io.below(97, [&] { io.skipText(); });
        io.field(s.IE6File);
        io.below(98, [&] {
          io.skipText();
          io.skipText();
        });
        io.field(s.FallbackFile);
      },
      [&] {
        // Records older than build 52 give all eight path settings their defaults.
        for (Text S::*setting : {&S::LocalImagePath, &S::ServerImagePath, &S::LocalCompilePath,
                                 &S::ServerIncludePath, &S::LoaderFile, &S::SnippetsFile,
                                 &S::IE6File, &S::FallbackFile}) {
          s.*setting = ds.*setting;
        }
      });
  storedSince(io, 55, v, d, &V::BehaviorFlags, &V::ShowTimer);
  storedSince(io, 58, s, ds, &S::Moz1File);
  io.since(
      64,
      [&] {
        // The reserved values are kept only so that a save writes them back.
        io.field(reserved.reservedShort);
        // Builds 64 to 84 stored one more int16 here, which is dropped.
        io.below(85, [&] { io.skipInt16(); });
        io.fields(reserved.reservedInteger, v.OverlayIEObjects);
        io.child(*root.buttonFont());
        io.child(*root.menuBar());
      },
      [&] {
        // Files of these builds had no button font or menu bar: the root gets
        // new ones, and the menu bar stays hidden as it was.
        reserved.reservedShort = 0;
        reserved.reservedInteger = 0;
        v.OverlayIEObjects = d.OverlayIEObjects;
        // A record without these fields gets a new button font of kind kButtonFont and a new menu
        // bar whose DisplayMode is None.
        root.replaceButtonFont(QVPivoraFont::create(QVPivoraFont::kButtonFont));
        Ref<QVPivoraMenuBar> menuBar = QVPivoraMenuBar::create();
        menuBar->mutableValues().DisplayMode = qvPivoraDisplayModeNone;
        root.replaceMenuBar(std::move(menuBar));
      });
  // The groups collection's ID counter, stored once the groups are in.
  std::uint32_t idCounter = root.groups()->idCounter();
  // The writer stores the counter it just read from the groups; the reader overwrites it, and
  // builds below 65 give 0.
  io.since(
      65, [&] { io.fields(v.GeneratedPrefix, v.HideOnMouseOut, idCounter); },
      [&] {
        v.GeneratedPrefix = d.GeneratedPrefix;
        v.HideOnMouseOut = d.HideOnMouseOut;
        idCounter = 0;
      });
  // This runs after the groups were added, so whatever value the counter had reached by then is
  // replaced by the stored one, but only when the load is still sound.
  if (IO::kLoading && io.ok()) root.groups()->setIdCounter(idCounter);
  storedSince(io, 70, v, d, &V::ScrollEnabled, &V::ScrollUpEnabledImage, &V::ScrollUpActiveImage,
              &V::ScrollDownEnabledImage, &V::ScrollDownActiveImage);
  storedSince(io, 70, s, ds, &S::LocalUrlRootPath, &S::Op7File);
  // Files older than build 78 get no doc type.
  io.since(78, [&] { io.field(v.DocType); }, [&] { v.DocType = qvPivoraDocTypeNone; });
  storedSince(io, 79, v, d, &V::SelectedHighlightColor, &V::SelectedShadowColor,
              &V::SelectedBackgroundImage);
  storedSince(io, 83, s, ds, &S::Op8File);
  storedSince(io, 84, v, d, &V::AccessorKeyCode, &V::AccessorModifier);
  io.since(87, [&] { io.field(reserved.reservedText); },
           [&] { reserved.reservedText = QVPivora::Reserved().reservedText; });
  storedSince(io, 91, s, ds, &S::Op9File, &S::IE7File);
  storedSince(io, 94, v, d, &V::MouseCursor);
  storedSince(io, 94, s, ds, &S::IE8File);
  storedSince(io, 97, v, d, &V::PopupMode, &V::GroupSelected);
  storedSince(io, 97, s, ds, &S::IE9File);
  // Build 100 added the newest fields, Name and IE10File.
  storedSince(io, 100, v, d, &V::Name);
  storedSince(io, 100, s, ds, &S::IE10File);
}

// Reads a record: header, then its fields.
template <class Fields>
HRESULT loadWith(IStream* stream, const RecordTags& tags, Fields fields,
                 RecordVersion* version = nullptr) {
  // The header is read first. A rejected tag sets the status, after which every field step does
  // nothing and the status is returned as the result.
  if (!stream) return E_INVALIDARG;
  try {
    RecordReader io(stream);
    io.header(tags);
    fields(io);
    // The version is reported even when the load failed; QVPivora::loadRecord uses it only on
    // success.
    if (version) *version = io.version();
    return io.status();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

// Writes a record; the object's own dirty flag is cleared only when the
// caller asked for it and the whole record (with its children) was written.
template <class Object, class Fields>
HRESULT saveWith(IStream* stream, bool clearDirty, const RecordTags& tags, Object& object,
                 Fields fields) {
  if (!stream) return E_INVALIDARG;
  try {
    RecordWriter io(stream, clearDirty);
    io.header(tags);
    fields(io);
    const HRESULT code = io.finish();
    // Only this object's flag is cleared here; child records clear their own, because
    // RecordWriter::child passes clearDirty on to their saveRecord.
    if (succeeded(code) && clearDirty) object.setDirty(false);
    return code;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace

HRESULT QVPivoraFont::loadRecord(IStream* stream) {
  // Fonts and menu bars pass only their values; groups, items and the root pass the whole object,
  // because UserData and the nested records go through the object itself.
  return loadWith(stream, kFontTags, [&](RecordReader& io) { fontFields(io, values_); });
}
HRESULT QVPivoraFont::saveRecord(IStream* stream, bool clearDirty) {
  return saveWith(stream, clearDirty, kFontTags, *this,
                  [&](RecordWriter& io) { fontFields(io, values_); });
}

HRESULT QVPivoraMenuBar::loadRecord(IStream* stream) {
  return loadWith(stream, kMenuBarTags, [&](RecordReader& io) { menuBarFields(io, values_); });
}
HRESULT QVPivoraMenuBar::saveRecord(IStream* stream, bool clearDirty) {
  return saveWith(stream, clearDirty, kMenuBarTags, *this,
                  [&](RecordWriter& io) { menuBarFields(io, values_); });
}

HRESULT QVPivoraGroup::loadRecord(IStream* stream) {
  return loadWith(stream, kGroupTags, [&](RecordReader& io) { groupFields(io, *this); });
}
HRESULT QVPivoraGroup::saveRecord(IStream* stream, bool clearDirty) {
  return saveWith(stream, clearDirty, kGroupTags, *this,
                  [&](RecordWriter& io) { groupFields(io, *this); });
}

HRESULT QVPivoraItem::loadRecord(IStream* stream) {
  return loadWith(stream, kItemTags, [&](RecordReader& io) { itemFields(io, *this); });
}
HRESULT QVPivoraItem::saveRecord(IStream* stream, bool clearDirty) {
  return saveWith(stream, clearDirty, kItemTags, *this,
                  [&](RecordWriter& io) { itemFields(io, *this); });
}

HRESULT QVPivora::loadRecord(IStream* stream) {
  RecordVersion version;
  const HRESULT code = loadWith(
      stream, kRootTags, [&](RecordReader& io) { rootFields(io, *this); }, &version);
  // The file version changes only after the whole record has loaded.
  if (succeeded(code)) setFileVersion({version.major, version.minor, version.build});
  return code;
}
HRESULT QVPivora::saveRecord(IStream* stream, bool clearDirty) {
  return saveWith(stream, clearDirty, kRootTags, *this,
                  [&](RecordWriter& io) { rootFields(io, *this); });
}

}  // namespace pivora
