/*
 * Resolves dotted member paths against model objects through IDispatch alone. walk wraps the start
 * object and, for each segment, checks that the current value is an object (targetOf). It then
 * looks the name up and reads or calls the member (invokeMember), and the result becomes the next
 * target. A property given arguments is read first, and the arguments go to its value's default
 * member. assignPath walks all but the last segment and then puts the value as text. Failures
 * carry the kind of the reporting object, with descriptions built from type information where the
 * code provides one.
 */
#include "tools/core/evaluator.h"

#include <string>
#include <vector>

#include "model/schema/type_info.h"

namespace pivora::cli {
namespace {

// Segments do not say whether they name a property or a method, so one Invoke serves both.
constexpr std::uint16_t kReadFlags = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

// Type info may be missing; callers then use kClientSource as the kind and skip member details.
const InterfaceInfo* interfaceOf(IDispatch* object) {
  const InterfaceInfo* info = nullptr;
  return succeeded(object->GetTypeInfo(0, &info)) ? info : nullptr;
}

std::string kindOf(const InterfaceInfo* info) { return info ? info->kindName : kClientSource; }

std::string quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

// Member names are ASCII: the path syntax allows nothing else.
std::u16string widen(std::string_view name) { return std::u16string(name.begin(), name.end()); }

// No parentheses and empty parentheses both give no arguments; integers stay 32-bit and texts
// become wide text.
std::vector<Variant> toVariants(const std::optional<std::vector<Argument>>& args) {
  std::vector<Variant> out;
  if (!args) return out;
  for (const Argument& arg : *args) {
    if (const auto* number = std::get_if<std::int32_t>(&arg))
      out.push_back(Variant::fromInt32(*number));
    else
      out.push_back(Variant::fromText(WideText::fromUtf8(std::get<std::string>(arg))));
  }
  return out;
}

// Required means not optional, and a property counts as taking 0 in all. A method with one
// required and one optional parameter gives "'X' takes 1 to 2 arguments."; exactly one required
// parameter gives "takes 1 argument."
std::string arityText(const MemberInfo& member) {
  std::size_t required = 0;
  for (const ParamInfo& p : member.params)
    if (!p.optional) ++required;
  const std::size_t all = member.isProperty() ? 0 : member.params.size();
  std::string text = quoted(member.name) + " takes ";
  text += required == all ? std::to_string(all) : std::to_string(required) + " to " + std::to_string(all);
  return text + (required == all && all == 1 ? " argument." : " arguments.");
}

const char* typeText(ValueType type) {
  switch (type) {
    case ValueType::Bool: return "a boolean (True, False, -1 or 0)";
    case ValueType::Int:
    case ValueType::Enum: return "a 32-bit integer";
    case ValueType::Text: return "a text";
    default: return "a value of its type";
  }
}

// Our own text for a failed call that the model did not describe.
std::string callFailureText(HRESULT code, const MemberInfo* member, std::string_view name) {
  // An empty text here means the code has no description of its own for this failure.
  if (!member) return {};
  switch (code) {
    case DISP_E_BADPARAMCOUNT: return arityText(*member);
    case DISP_E_TYPEMISMATCH:
    case DISP_E_OVERFLOW: return "An argument of " + quoted(name) + " has the wrong type or is out of range.";
    case E_INVALIDARG: return "An argument of " + quoted(name) + " is not valid.";
    default: return {};
  }
}

HRESULT lookUp(IDispatch* object, const InterfaceInfo* info, std::string_view name,
               std::int32_t& dispid, Failure& failure) {
  const HRESULT code = object->GetIDsOfNames(widen(name), &dispid);
  if (failed(code)) {
    const std::string owner = info ? info->name : "this object";
    failure = failureFrom(code, kindOf(info), quoted(name) + " is not a member of " + owner + ".");
  }
  return code;
}

// Reads a property written with arguments: they index its value through
// that value's default member, as `Groups(0)` is `Groups.Item(0)`.
HRESULT indexProperty(IDispatch* object, const InterfaceInfo* info, const MemberInfo& member,
                      std::span<const Variant> args, Variant& result, Failure& failure) {
  Variant holder;
  HRESULT code = object->Invoke(member.dispid, DISPATCH_PROPERTYGET, {}, &holder);
  if (failed(code)) {
    failure = failureFrom(code, kindOf(info));
    return code;
  }
  // A non-object value cannot take arguments, so the arguments are reported as a wrong count.
  IDispatch* inner = holder.isObject() ? holder.dispatch() : nullptr;
  if (!inner) {
    failure = failureFrom(DISP_E_BADPARAMCOUNT, kindOf(info), quoted(member.name) + " takes no arguments.");
    return failure.code;
  }
  const InterfaceInfo* innerInfo = interfaceOf(inner);
  // DISPID_VALUE is the default member: for Groups(0), Groups is read and then the collection is
  // invoked with (0), as Item(0).
  code = inner->Invoke(DISPID_VALUE, kReadFlags, args, &result);
  if (failed(code)) {
    // When the default member is described, its name and arity explain the failure; otherwise the
    // failure is put on the property.
    const MemberInfo* fallback = innerInfo ? innerInfo->findDispid(DISPID_VALUE) : nullptr;
    std::string text = fallback ? callFailureText(code, fallback, fallback->name)
                                : quoted(member.name) + " takes no arguments.";
    failure = failureFrom(code, kindOf(innerInfo), std::move(text));
  }
  return code;
}

// Reads or calls the member `name` of `object`.
HRESULT invokeMember(IDispatch* object, std::string_view name, std::span<const Variant> args,
                     Variant& result, Failure& failure) {
  const InterfaceInfo* info = interfaceOf(object);
  std::int32_t dispid = DISPID_UNKNOWN;
  HRESULT code = lookUp(object, info, name, dispid, failure);
  if (failed(code)) return code;
  const MemberInfo* member = info ? info->findDispid(dispid) : nullptr;
  // Only a known property with arguments is indexed; methods and undescribed members receive the
  // arguments directly.
  if (member && member->isProperty() && !args.empty())
    return indexProperty(object, info, *member, args, result, failure);

  code = object->Invoke(dispid, kReadFlags, args, &result);
  if (failed(code)) {
    failure = failureFrom(code, kindOf(info), callFailureText(code, member, name));
    return code;
  }
  // An object member that gives none (an item without a nested group, a
  // search that found nothing) reads as null.
  if (member && member->type == ValueType::Object && result.isEmpty()) result = Variant::null();
  return S_OK;
}

// The object that segment `index` applies to, or a failure saying why the
// value before it cannot take a member.
IDispatch* targetOf(const Variant& current, std::span<const Segment> segments, std::size_t index,
                    Failure& failure) {
  if (IDispatch* target = current.isObject() ? current.dispatch() : nullptr) return target;
  const std::string previous = index == 0 ? std::string("The start") : quoted(segments[index - 1].name);
  // A null object, empty or null value gives E_POINTER; a scalar gives DISP_E_TYPEMISMATCH. For
  // example, in Groups.Count.Caption: "'Count' is not an object, so 'Caption' cannot follow it."
  const bool none = current.isObject() || current.isEmpty() || current.isNull();
  failure = failureFrom(none ? E_POINTER : DISP_E_TYPEMISMATCH, kClientSource,
                        previous + (none ? " gave no object" : " is not an object") + ", so " +
                            quoted(segments[index].name) + " cannot follow it.");
  return nullptr;
}

// Walks `segments` from `object`; every value but the last must be an object.
HRESULT walk(IDispatch* object, std::span<const Segment> segments, Variant& result, Failure& failure) {
  // Wrapping the start lets the first segment pass the same check; an empty path yields the start
  // object itself.
  Variant current = Variant::fromDispatch(object);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    IDispatch* target = targetOf(current, segments, i, failure);
    if (!target) return failure.code;
    Variant next;
    const HRESULT code = invokeMember(target, segments[i].name, toVariants(segments[i].args), next, failure);
    if (failed(code)) return code;
    current = std::move(next);
  }
  result = std::move(current);
  return S_OK;
}

}  // namespace

Variant toVariant(const Value& value) {
  // A bare null has no text and becomes the null wide text, which the model reads as absent.
  return Variant::fromText(value.text ? WideText::fromUtf8(*value.text) : WideText::null());
}

HRESULT evaluatePath(IDispatch* object, const Path& path, Variant& result, Failure& failure) {
  return walk(object, path.segments, result, failure);
}

HRESULT assignPath(IDispatch* object, const Path& path, const Value& value, Failure& failure) {
  const std::span<const Segment> segments = path.segments;
  if (segments.empty()) {
    failure = failureFrom(E_INVALIDARG, kClientSource, "The path is empty.");
    return failure.code;
  }
  const Segment& last = segments.back();
  // The owner of the property: everything before the last segment.
  Variant owner;
  // For a one-segment path nothing is walked, and owner is the start object.
  HRESULT code = walk(object, segments.first(segments.size() - 1), owner, failure);
  if (failed(code)) return code;

  // Passing the last index makes a failure name the segment before it.
  IDispatch* target = targetOf(owner, segments, segments.size() - 1, failure);
  if (!target) return failure.code;
  const InterfaceInfo* info = interfaceOf(target);
  if (last.args) {
    failure = failureFrom(E_INVALIDARG, kindOf(info),
                          "A property to set is written without arguments: " + quoted(last.name) + ".");
    return failure.code;
  }
  std::int32_t dispid = DISPID_UNKNOWN;
  code = lookUp(target, info, last.name, dispid, failure);
  if (failed(code)) return code;
  const MemberInfo* member = info ? info->findDispid(dispid) : nullptr;
  // With type info present, read-only properties and methods are refused before any Invoke;
  // without it, Invoke decides.
  if (member && !member->isSettable()) {
    failure = failureFrom(DISP_E_MEMBERNOTFOUND, kindOf(info),
                          quoted(member->name) + (member->isProperty() ? " is read-only." : " is an operation, not a property."));
    return failure.code;
  }
  const Variant argument = toVariant(value);
  // Exactly one text argument goes in, and the dispatch layer converts it to the property's type.
  code = target->Invoke(dispid, DISPATCH_PROPERTYPUT, {&argument, 1}, nullptr);
  if (failed(code)) {
    std::string text;
    // For example, "abc" set on an integer property P gives "\"abc\" is not a 32-bit integer,
    // which 'P' needs."
    if (member && (code == DISP_E_TYPEMISMATCH || code == DISP_E_OVERFLOW))
      text = (value.text ? "\"" + *value.text + "\"" : std::string("null")) + " is not " +
             typeText(member->type) + ", which " + quoted(member->name) + " needs.";
    failure = failureFrom(code, kindOf(info), std::move(text));
  }
  return code;
}

// Lets callers that already hold variant arguments skip path parsing.
HRESULT invokeByName(IDispatch* object, std::string_view name, std::span<const Variant> args,
                     Variant& result, Failure& failure) {
  return invokeMember(object, name, args, result, failure);
}

}  // namespace pivora::cli
