#pragma once
// The expression language of the command line: member paths such as
// `Groups(0).Items.Add(1)`, the values given to `set`, and the lines that
// `edit` reads (`PATH = VALUE` or `PATH`).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pivora::cli {

// An argument in parentheses: an integer or a double-quoted text (UTF-8).
using Argument = std::variant<std::int32_t, std::string>;

struct Segment {
  std::string name;
  // Present when the member was written with parentheses, even empty ones.
  std::optional<std::vector<Argument>> args;
};

struct Path {
  std::vector<Segment> segments;
  std::string source;  // the path as written, for messages
};

// A value for a property: a text, or the absent text (the keyword `null`).
struct Value {
  std::optional<std::string> text;  // nullopt: absent
};

struct EditLine {
  Path path;
  std::optional<Value> value;  // present for `PATH = VALUE`
};

// Where and why a text could not be parsed; `column` counts from 1.
struct SyntaxError {
  std::size_t column = 0;
  std::string message;
};

template <class T>
struct Parsed {
  std::optional<T> result;
  SyntaxError error;  // meaningful when there is no result
  explicit operator bool() const { return result.has_value(); }
};

Parsed<Path> parsePath(std::string_view text);

// `null` is the absent text; a double-quoted text is read with its escapes
// (\" \\ \n \r \t); anything else is taken literally, so `3`, `True` and
// `#ff0000` need no quotes. `"null"` is the four-letter text.
Parsed<Value> parseValue(std::string_view text);

// Null when the line is blank or a comment (first non-blank character `#`).
Parsed<std::optional<EditLine>> parseEditLine(std::string_view line);

}  // namespace pivora::cli
