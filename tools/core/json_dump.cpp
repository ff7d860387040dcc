/*
 * Writes a model object tree as indented JSON, walking each object through its type information.
 * An interface with a new-enum member is written as an array of its enumerated members; any other
 * interface becomes an object of its properties in interface order. Object-valued properties and
 * members are written by recursing into them. JsonWriter appends into the caller's string. On the
 * first failed read or enumeration it fills the caller's Failure and returns that code, leaving
 * the output partial; dumpJson starts one writer per call.
 */
#include "tools/core/json_dump.h"

#include <cmath>
#include <cstdio>

#include "model/schema/type_info.h"

namespace pivora::cli {
namespace {

const InterfaceInfo* interfaceOf(IDispatch* object) {
  const InterfaceInfo* info = nullptr;
  // Type info index 0 is requested; a failed call yields null, which object() reports as
  // E_NOINTERFACE.
  return succeeded(object->GetTypeInfo(0, &info)) ? info : nullptr;
}

// A collection is recognised only by exposing DISPID_NEWENUM, whatever other members it has.
bool isCollection(const InterfaceInfo& info) { return info.findDispid(DISPID_NEWENUM) != nullptr; }

class JsonWriter {
 public:
  JsonWriter(std::string& out, Failure& failure) : out_(out), failure_(failure) {}

  HRESULT object(IDispatch* object) {
    const InterfaceInfo* info = interfaceOf(object);
    if (!info) return fail(E_NOINTERFACE, "An object without type information cannot be dumped.");
    return isCollection(*info) ? members(object, *info) : properties(object, *info);
  }

 private:
  // `{ "Name": value, ... }` over the properties in interface order.
  HRESULT properties(IDispatch* object, const InterfaceInfo& info) {
    out_ += '{';
    // depth_ counts open brackets, and each entry is indented two spaces per level. The closing
    // brace is indented after depth_ drops back, so it lines up with the line that opened it.
    ++depth_;
    bool first = true;
    for (const MemberInfo& member : info.members) {
      // Methods are skipped; each property is read with a property get and no arguments.
      if (!member.isProperty()) continue;
      Variant value;
      const HRESULT code = object->Invoke(member.dispid, DISPATCH_PROPERTYGET, {}, &value);
      if (failed(code)) {
        // The first unreadable property ends the dump, with a text such as 'Caption' cannot be
        // read. This text is used unless the thread's error record carries the same code.
        failure_ = failureFrom(code, info.kindName, std::string("'") + member.name + "' cannot be read.");
        return code;
      }
      out_ += first ? "\n" : ",\n";
      first = false;
      indent();
      out_ += jsonString(member.name);
      out_ += ": ";
      const HRESULT written = propertyValue(object, member, value);
      // A nested failure has already filled failure_, so only the code is passed up, leaving that
      // report in place.
      if (failed(written)) return written;
    }
    --depth_;
    // With no entries written the result is {} on one line; otherwise the closing brace goes on
    // its own line.
    if (!first) {
      out_ += '\n';
      indent();
    }
    out_ += '}';
    return S_OK;
  }

  // `[ member, ... ]` in collection order, through the collection's enumerator.
  HRESULT members(IDispatch* collection, const InterfaceInfo& info) {
    Variant holder;
    // Both dispatch flags are passed so the enumerator is obtained whether the collection exposes
    // it as a method or as a property.
    HRESULT code = collection->Invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &holder);
    Ref<IEnumVARIANT> enumerator;
    if (succeeded(code)) enumerator = queryInterface<IEnumVARIANT>(holder.object(), IID_IEnumVARIANT);
    if (!enumerator) {
      // A successful call that returns no IEnumVARIANT is still a failure, reported as
      // E_NOINTERFACE.
      if (succeeded(code)) code = E_NOINTERFACE;
      failure_ = failureFrom(code, info.kindName, "The members cannot be enumerated.");
      return code;
    }
    out_ += '[';
    ++depth_;
    bool first = true;
    for (;;) {
      Variant member;
      std::uint32_t fetched = 0;
      // One member is fetched per call. A success with nothing fetched ends the array, while a
      // failing code stops the whole dump.
      code = enumerator->Next(1, &member, &fetched);
      if (failed(code)) {
        failure_ = failureFrom(code, info.kindName, "The members cannot be enumerated.");
        return code;
      }
      if (fetched == 0) break;
      out_ += first ? "\n" : ",\n";
      first = false;
      indent();
      // Members that are not objects, or are empty objects, are written as null.
      const HRESULT written = objectOrNull(member);
      if (failed(written)) return written;
    }
    --depth_;
    if (!first) {
      out_ += '\n';
      indent();
    }
    out_ += ']';
    return S_OK;
  }

  HRESULT propertyValue(IDispatch* owner, const MemberInfo& member, const Variant& value) {
    switch (member.type) {
      case ValueType::Object:
        return objectOrNull(value);
      case ValueType::Text:
        // Dispatch reads an absent text as empty; the stored field tells
        // them apart, so a diff shows a value cleared to null.
        if (const Text* stored = member.textField ? member.textField(owner) : nullptr;
            stored && stored->absent()) {
          out_ += "null";
          return S_OK;
        }
        break;
      default:
        break;
    }
    scalar(value);
    return S_OK;
  }

  HRESULT objectOrNull(const Variant& value) {
    // An object variant with no dispatch pointer, or any non-object value, is written as null.
    IDispatch* child = value.isObject() ? value.dispatch() : nullptr;
    if (!child) {
      out_ += "null";
      return S_OK;
    }
    return object(child);
  }

  // A value that is not a model object in the tree (a property, or the
  // client's UserData, which may hold anything).
  void scalar(const Variant& value) {
    char buffer[32];
    switch (value.type()) {
      case VarType::Bool: out_ += value.boolValue() ? "true" : "false"; return;
      case VarType::I2: out_ += std::to_string(value.int16Value()); return;
      case VarType::I4: out_ += std::to_string(value.int32Value()); return;
      case VarType::UI4: out_ += std::to_string(value.uint32Value()); return;
      case VarType::I8: out_ += std::to_string(value.int64Value()); return;
      case VarType::R8:
        // JSON has no NaN or infinity, so non-finite doubles fall through to null; %.17g keeps
        // enough digits to read back the same double.
        if (!std::isfinite(value.doubleValue())) break;
        std::snprintf(buffer, sizeof buffer, "%.17g", value.doubleValue());
        out_ += buffer;
        return;
      case VarType::Text: out_ += jsonString(value.text().toUtf8()); return;
      case VarType::Dispatch:
      // An object met here is not walked; it is written as the string "(object)", or null when
      // empty.
      case VarType::Unknown: out_ += value.object() ? "\"(object)\"" : "null"; return;
      default: break;
    }
    // Any other variant type, including empty, writes null.
    out_ += "null";
  }

  void indent() { out_.append(static_cast<std::size_t>(depth_) * 2, ' '); }

  HRESULT fail(HRESULT code, std::string text) {
    failure_ = failureFrom(code, kClientSource, std::move(text));
    return code;
  }

  std::string& out_;
  Failure& failure_;
  int depth_ = 0;
};

}  // namespace

std::string jsonString(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 2);
  out += '"';
  // Only the quote, the backslash and control bytes below 0x20 are escaped. Bytes from 0x80 up
  // pass through unchanged, so valid UTF-8 input stays valid UTF-8.
  for (const char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

HRESULT dumpJson(IDispatch* object, std::string& out, Failure& failure) {
  return JsonWriter(out, failure).object(object);
}

}  // namespace pivora::cli
