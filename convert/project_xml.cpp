/*
 * Converts a project model to and from an XML document whose top element PivoraProject carries
 * format "1" and holds the object tree under Pivora, the project settings and a Reserved element.
 * Writer and Reader walk the same type-library member lists, so each property's element is named
 * after its member, and the tree's shape follows the object-valued read-only members: the groups
 * collection, each group's items and an item's nested group. Every text goes through writeText and
 * readText, which mark absent texts and hex-encode bytes XML cannot carry. Reading fills an
 * existing root in place and returns E_FAIL at the first element it cannot parse or store.
 */
#include "convert/project_xml.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "model/base/codepage.h"
#include "model/schema/type_library.h"

namespace pivora::convert {
namespace {

constexpr const char* kDocumentElement = "PivoraProject";
constexpr const char* kFormatVersion = "1";

// XML 1.0 carries tab and line feed; a carriage return would be normalised
// away by readers and the other control characters are not allowed at all.
bool isPlainText(std::string_view bytes) {
  // Invalid UTF-8 is rejected first, so the byte loop only sees well-formed text; bytes of 0x20
  // and above, including multibyte sequences, pass.
  if (!isValidUtf8(bytes)) return false;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 && b != '\t' && b != '\n') return false;
  }
  return true;
}

void writeText(pugi::xml_node element, const Text& text) {
  // An absent text becomes an empty element marked absent="true", kept apart from an empty text,
  // which becomes an element with no attribute and no content.
  if (text.absent()) {
    element.append_attribute("absent") = "true";
    return;
  }
  const std::string_view bytes = text.bytes();
  if (isPlainText(bytes)) {
    // An empty text appends no character data, and readText then reads child_value as empty.
    if (!bytes.empty()) element.append_child(pugi::node_pcdata).set_value(std::string(bytes).c_str());
    return;
  }
  // Each byte becomes two lowercase hex digits, high nibble first: a carriage return, byte 0x0d,
  // is written as "0d".
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
    hex.push_back(kHex[static_cast<unsigned char>(c) & 15]);
  }
  element.append_attribute("encoding") = "hex";
  element.append_child(pugi::node_pcdata).set_value(hex.c_str());
}

bool readText(pugi::xml_node element, Text& out) {
  // absent is checked before the content, so such an element reads back as a default Text whatever
  // else it holds.
  if (element.attribute("absent").as_bool()) {
    out = Text();
    return true;
  }
  const std::string_view content = element.child_value();
  const std::string_view encoding = element.attribute("encoding").value();
  if (encoding.empty()) {
    out = Text::fromBytes(content);
    return true;
  }
  // Any encoding other than hex, or an odd number of digits, fails the read.
  if (encoding != "hex" || content.size() % 2 != 0) return false;
  std::string bytes;
  for (std::size_t i = 0; i < content.size(); i += 2) {
    char pair[3] = {content[i], content[i + 1], 0};
    char* end = nullptr;
    // Each pair is parsed on its own, and end must land past both characters, so a pair such as
    // "0g" fails.
    const long value = std::strtol(pair, &end, 16);
    if (end != pair + 2) return false;
    bytes.push_back(static_cast<char>(value));
  }
  out = Text::fromBytes(bytes);
  return true;
}

bool parseInteger(std::string_view text, std::int32_t& out) {
  // At most 12 characters, room for a sign and ten digits, are passed to strtoll; trailing
  // characters fail the *end test and the range check keeps 32-bit values only, so "2147483648"
  // fails.
  if (text.empty() || text.size() > 12) return false;
  const std::string copy(text);
  char* end = nullptr;
  const long long value = std::strtoll(copy.c_str(), &end, 10);
  if (*end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<std::int32_t>(value);
  return true;
}

// Group and item user data travel with the project only as a non-empty text.
bool keepsUserData(const InterfaceInfo& info) { return &info == &kGroupInterface || &info == &kItemInterface; }

class Writer {
 public:
  // Members are visited in the interface's declared order; plain properties are written,
  // object-valued read-only members are descended into, and every other member kind is skipped.
  void object(pugi::xml_node element, IDispatch* object, const InterfaceInfo& info) {
    for (const MemberInfo& m : info.members) {
      if (m.kind == MemberKind::Property) property(element, object, info, m);
      if (m.kind == MemberKind::ReadOnlyProperty && m.type == ValueType::Object) child(element, object, m);
    }
  }

 private:
  void property(pugi::xml_node element, IDispatch* object, const InterfaceInfo& info, const MemberInfo& m) {
    // Transient members are never written, and the Reader skips them too.
    if (m.has(kTransient)) return;
    // Variant members hold user data, written only for groups and items and only as a non-empty
    // text; for anything else no element appears.
    if (m.type == ValueType::Variant) {
      Variant data;
      m.get(object, data);
      if (keepsUserData(info) && data.isText() && !data.text().empty())
        writeText(element.append_child(m.name), Text::fromWide(data.text()));
      return;
    }
    pugi::xml_node value = element.append_child(m.name);
    // Members backed by a Text field are written straight from that field instead of through get.
    if (Text* text = m.textField(object)) {
      writeText(value, *text);
      return;
    }
    Variant v;
    m.get(object, v);
    if (m.type == ValueType::Bool) {
      const std::int16_t b = v.boolValue();
      // A VARIANT_BOOL of -1 is written True and 0 False; any other value is written as its
      // number, which the Reader parses back with parseInteger.
      value.text() = b == -1 ? "True" : b == 0 ? "False" : std::to_string(b).c_str();
    } else {
      value.text() = v.int32Value();
    }
  }

  // Objects held by an object: the fonts, the menu bar, the collections and
  // a nested group.
  void child(pugi::xml_node element, IDispatch* object, const MemberInfo& m) {
    Variant v;
    if (failed(m.get(object, v)) || !v.dispatch()) return;
    IDispatch* held = v.dispatch();
    if (m.objectInterface == &kGroupsInterface) {
      auto* groups = static_cast<QVPivoraGroups*>(held);
      pugi::xml_node list = element.append_child(m.name);
      // The collection's ID counter is saved as NextID so the Reader can restore it after
      // re-adding the groups.
      list.append_attribute("NextID") = groups->idCounter();
      for (const auto& group : groups->members()) this->object(list.append_child("Group"), group.get(), kGroupInterface);
    } else if (m.objectInterface == &kItemsInterface) {
      pugi::xml_node list = element.append_child(m.name);
      for (const auto& item : static_cast<QVPivoraItems*>(held)->members())
        this->object(list.append_child("Item"), item.get(), kItemInterface);
    } else {
      // Any other held object, such as a font or the menu bar, is written under its member name
      // with its own interface.
      this->object(element.append_child(m.name), held, *m.objectInterface);
    }
  }
};

class Reader {
 public:
  // Whichever object owns the groups member, groups are always read into root_'s collection.
  explicit Reader(QVPivora& root) : root_(root) {}

  bool object(pugi::xml_node element, IDispatch* object, const InterfaceInfo& info) {
    for (const MemberInfo& m : info.members) {
      // Reading stops at the first failure and leaves the root partly filled.
      if (m.kind == MemberKind::Property && !m.has(kTransient)) {
        if (!property(element, object, info, m)) return false;
      }
      if (m.kind == MemberKind::ReadOnlyProperty && m.type == ValueType::Object) {
        if (!child(element, object, m)) return false;
      }
    }
    return true;
  }

 private:
  bool property(pugi::xml_node element, IDispatch* object, const InterfaceInfo& info, const MemberInfo& m) {
    pugi::xml_node value = element.child(m.name);
    if (m.type == ValueType::Variant) {
      // User data is read only for groups and items; a missing element or an empty text sets it to
      // an empty Variant.
      if (!keepsUserData(info)) return true;
      Text data;
      if (value && !readText(value, data)) return false;
      auto* target = static_cast<AutomationObject*>(object);
      return succeeded(target->put_UserData(data.empty() ? Variant() : Variant::fromText(data.toWide())));
    }
    if (!value) return true;  // not written: the object keeps its value
    if (Text* text = m.textField(object)) return readText(value, *text);
    const std::string_view content = value.child_value();
    std::int32_t number = 0;
    // True and False map back to -1 and 0; any other Bool content must be an integer, matching
    // what the Writer emits for other values.
    if (m.type == ValueType::Bool && content == "True") number = -1;
    else if (m.type == ValueType::Bool && content == "False") number = 0;
    else if (!parseInteger(content, number)) return false;
    const Variant v = m.type == ValueType::Bool ? Variant::fromVariantBool(static_cast<std::int16_t>(number))
                                                : Variant::fromInt32(number);
    return succeeded(m.store(object, v));
  }

  bool child(pugi::xml_node element, IDispatch* object, const MemberInfo& m) {
    pugi::xml_node node = element.child(m.name);
    if (m.objectInterface == &kGroupsInterface) {
      QVPivoraGroups* groups = root_.groups();
      // Clearing first makes the read replace the existing tree; a missing Groups element leaves
      // it empty, and NextID then reads as 0.
      groups->Clear();
      for (pugi::xml_node g : node.children("Group")) {
        Ref<QVPivoraGroup> group;
        if (failed(groups->Add(Variant::missing(), group.put()))) return false;
        if (!this->object(g, group.get(), kGroupInterface)) return false;
      }
      // The counter is set only after every Add, so the saved value is the one that remains.
      groups->setIdCounter(node.attribute("NextID").as_uint());
      return true;
    }
    if (m.objectInterface == &kItemsInterface) {
      // Items are appended to whatever the group already holds; a missing Items element adds none.
      auto* items = static_cast<QVPivoraItems*>(static_cast<QVPivoraGroup*>(object)->items());
      for (pugi::xml_node i : node.children("Item")) {
        Ref<QVPivoraItem> item;
        if (failed(items->Add(Variant::missing(), item.put()))) return false;
        if (!this->object(i, item.get(), kItemInterface)) return false;
      }
      return true;
    }
    if (m.objectInterface == &kGroupInterface) {  // an item's nested group
      // Without a nested group element the item gets none; otherwise AddGroup creates it before
      // its members are read.
      if (!node) return true;
      Ref<QVPivoraGroup> nested;
      if (failed(static_cast<QVPivoraItem*>(object)->AddGroup(nested.put()))) return false;
      return this->object(node, nested.get(), kGroupInterface);
    }
    if (!node) return true;
    Variant v;
    // For other objects the held object must already exist; its members are read into it.
    if (failed(m.get(object, v)) || !v.dispatch()) return false;
    return this->object(node, v.dispatch(), *m.objectInterface);
  }

  QVPivora& root_;
};

void writeSettings(pugi::xml_node element, const QVPivora& root) {
  const QVPivora::ProjectSettings& settings = root.projectSettings();
// Each QV_SETTING entry in project_settings.def expands to one writeText, so every setting becomes
// an element named after it.
#define QV_SETTING(Name, Default) writeText(element.append_child(#Name), settings.Name);
#include "model/schema/project_settings.def"
#undef QV_SETTING
}

bool readSettings(pugi::xml_node element, QVPivora& root) {
  QVPivora::ProjectSettings& settings = root.mutableProjectSettings();
  bool ok = true;
// A setting missing from the file keeps its current value; once one read fails, ok stays false and
// the short-circuit skips the remaining readText calls.
#define QV_SETTING(Name, Default) \
  if (pugi::xml_node n = element.child(#Name)) ok = ok && readText(n, settings.Name);
#include "model/schema/project_settings.def"
#undef QV_SETTING
  return ok;
}

}  // namespace

HRESULT writeProjectXml(QVPivora& root, std::string& xml) {
  pugi::xml_document document;
  pugi::xml_node top = document.append_child(kDocumentElement);
  top.append_attribute("format") = kFormatVersion;
  // The model, the settings and Reserved sit side by side under the top element, and
  // readProjectXml finds each by name.
  Writer().object(top.append_child("Pivora"), &root, kRootInterface);
  writeSettings(top.append_child("ProjectSettings"), root);
  pugi::xml_node reserved = top.append_child("Reserved");
  reserved.append_attribute("Short") = root.reserved().reservedShort;
  reserved.append_attribute("Integer") = root.reserved().reservedInteger;
  writeText(reserved.append_child("Text"), root.reserved().reservedText);
  std::ostringstream out;
  // Two-space indentation, UTF-8 output.
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  xml = out.str();
  return S_OK;
}

HRESULT readProjectXml(std::string_view xml, QVPivora& root) {
  pugi::xml_document document;
  // parse_ws_pcdata_single keeps whitespace-only text that is an element's only child, so a
  // caption of only spaces survives the round trip.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  if (!document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8)) return E_FAIL;
  pugi::xml_node top = document.child(kDocumentElement);
  pugi::xml_node model = top.child("Pivora");
  // Both the document element and its Pivora child must be present.
  if (!top || !model) return E_FAIL;
  if (!Reader(root).object(model, &root, kRootInterface)) return E_FAIL;
  if (!readSettings(top.child("ProjectSettings"), root)) return E_FAIL;
  pugi::xml_node reserved = top.child("Reserved");
  // A missing Reserved element or attribute reads as 0; Short is narrowed to 16 bits.
  root.reserved().reservedShort = static_cast<std::int16_t>(reserved.attribute("Short").as_int());
  root.reserved().reservedInteger = reserved.attribute("Integer").as_int();
  if (pugi::xml_node text = reserved.child("Text"); text && !readText(text, root.reserved().reservedText))
    return E_FAIL;
  return S_OK;
}

}  // namespace pivora::convert
