/*
 * Parses the command line's member paths, set values and edit lines. Scanner is a cursor over one
 * text. Its name, quoted, integer, argument, argumentList, segment and path methods each advance
 * past what they accept and return false on the first error, which the scanner keeps with a
 * 1-based column. parsePath and parseValue each run a scanner over their own text. parseEditLine
 * splits a line at its first unquoted '=' and shifts their error columns so they count from the
 * start of the whole line.
 */
#include "tools/core/path_syntax.h"

#include <charconv>
#include <limits>

namespace pivora::cli {
namespace {

bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }
// Blanks are the characters trimmed from the ends and skipped between tokens.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A cursor over the text being parsed that remembers the first error.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  void skipBlanks() {
    while (!atEnd() && isBlank(text_[pos_])) ++pos_;
  }
  bool take(char c) {
    // peek returns '\0' at the end, so the atEnd test keeps take('\0') from succeeding past the
    // text.
    if (peek() != c || atEnd()) return false;
    ++pos_;
    return true;
  }
  std::size_t position() const { return pos_; }

  bool fail(std::string message, std::size_t at) {
    // Only the first error is kept; the failures returned while callers unwind leave it alone. The
    // stored column is the offset plus one, so offset 0 becomes column 1.
    if (error_.message.empty()) error_ = {at + 1, std::move(message)};
    return false;
  }
  bool fail(std::string message) { return fail(std::move(message), pos_); }
  const SyntaxError& error() const { return error_; }

  bool name(std::string& out) {
    // A name starts with a letter or underscore and continues with letters, digits or underscores,
    // e.g. Items2 but not 2Items.
    if (!isNameStart(peek())) return fail("expected a member name");
    const std::size_t start = pos_;
    while (!atEnd() && isNameChar(text_[pos_])) ++pos_;
    out.assign(text_.substr(start, pos_ - start));
    return true;
  }

  // A double-quoted text with backslash escapes; the cursor is on the quote.
  bool quoted(std::string& out) {
    // start is the opening quote's offset, reported when the text never closes.
    const std::size_t start = pos_++;
    out.clear();
    while (!atEnd()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      // A backslash as the last character falls through to the unclosed-quote error.
      if (atEnd()) break;
      switch (text_[pos_++]) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        // The column points at the backslash, since pos_ has already passed both it and the
        // escaped character.
        default: return fail("unknown escape (use \\\" \\\\ \\n \\r or \\t)", pos_ - 2);
      }
    }
    return fail("the quoted text has no closing quote", start);
  }

  bool integer(std::int32_t& out) {
    const std::size_t start = pos_;
    // One sign is allowed; a leading '+' is dropped below because from_chars accepts '-' but not
    // '+'.
    if (peek() == '-' || peek() == '+') ++pos_;
    while (!atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    std::string_view digits = text_.substr(start, pos_ - start);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    // A lone sign, or no digits at all, means neither a number nor a quoted text starts here.
    if (digits.empty() || digits == "-") return fail("expected an integer or a quoted text", start);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    // from_chars reports a value out of range, e.g. 2147483648, and the end test checks that every
    // digit was used.
    if (ec != std::errc() || end != digits.data() + digits.size())
      return fail("the integer does not fit in 32 bits", start);
    // A number run into a name character, e.g. 12ab, is rejected rather than split.
    if (isNameChar(peek())) return fail("expected an integer or a quoted text", start);
    return true;
  }

  bool argument(Argument& out) {
    if (peek() == '"') {
      std::string text;
      if (!quoted(text)) return false;
      out = std::move(text);
      return true;
    }
    std::int32_t number = 0;
    if (!integer(number)) return false;
    out = number;
    return true;
  }

  bool argumentList(std::vector<Argument>& out) {
    skipBlanks();
    // An empty list () is accepted with no arguments.
    if (take(')')) return true;
    for (;;) {
      skipBlanks();
      Argument arg;
      if (!argument(arg)) return false;
      out.push_back(std::move(arg));
      skipBlanks();
      if (take(')')) return true;
      // At the end of the text the message asks for the missing ')'.
      if (!take(',')) return fail(atEnd() ? "missing ')'" : "expected ',' or ')'");
    }
  }

  bool segment(Segment& out) {
    skipBlanks();
    if (!name(out.name)) return false;
    skipBlanks();
    if (take('(')) {
      // emplace records that parentheses were written, so Add() differs from Add.
      out.args.emplace();
      return argumentList(*out.args);
    }
    return true;
  }

  bool path(Path& out) {
    for (;;) {
      Segment segment;
      if (!this->segment(segment)) return false;
      out.segments.push_back(std::move(segment));
      skipBlanks();
      if (atEnd()) return true;
      // After a segment only '.' can continue the path, because segment has already consumed any
      // '('.
      if (!take('.')) return fail("expected '.', '(' or the end of the path");
    }
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  SyntaxError error_;
};

// The position of the first '=' outside quotes, or npos.
std::size_t findAssignment(std::string_view line) {
  bool inQuotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Inside quotes a backslash skips the next character, so an escaped quote does not close the
    // quoted span and an '=' after it still counts as quoted.
    if (inQuotes && c == '\\') {
      ++i;
    } else if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == '=' && !inQuotes) {
      return i;
    }
  }
  return std::string_view::npos;
}

template <class T>
Parsed<T> failure(SyntaxError error) {
  Parsed<T> parsed;
  parsed.error = std::move(error);
  return parsed;
}

}  // namespace

Parsed<Path> parsePath(std::string_view text) {
  Scanner scanner(text);
  Path path;
  // source keeps the trimmed text for messages, while the scanner reads the untrimmed text so that
  // columns match the input.
  path.source = std::string(trim(text));
  // A blank path fails at column 1 before any scanning.
  if (trim(text).empty()) return failure<Path>({1, "the path is empty"});
  if (!scanner.path(path)) return failure<Path>(scanner.error());
  return {std::move(path), {}};
}

Parsed<Value> parseValue(std::string_view text) {
  if (text == "null") return {Value{std::nullopt}, {}};
  // An unquoted value, including the empty text, is kept literally; only the exact word null is
  // absent.
  if (text.empty() || text.front() != '"') return {Value{std::string(text)}, {}};
  Scanner scanner(text);
  std::string quoted;
  if (!scanner.quoted(quoted)) return failure<Value>(scanner.error());
  // Anything after the closing quote is an error, reported at its 1-based column.
  if (!scanner.atEnd()) return failure<Value>({scanner.position() + 1, "text after the closing quote"});
  return {Value{std::move(quoted)}, {}};
}

Parsed<std::optional<EditLine>> parseEditLine(std::string_view line) {
  const std::string_view content = trim(line);
  if (content.empty() || content.front() == '#') return {std::optional<EditLine>(), {}};
  // lead is the number of blank characters trim removed from the front; adding it turns a column
  // in content into a column in line.
  const std::size_t lead = static_cast<std::size_t>(content.data() - line.data());
  const std::size_t equals = findAssignment(content);

  auto shifted = [&](SyntaxError error, std::size_t offset) {
    error.column += offset;
    return failure<std::optional<EditLine>>(std::move(error));
  };
  // With no '=', npos makes substr take the whole content as the path.
  const std::string_view pathText = content.substr(0, equals);
  Parsed<Path> path = parsePath(pathText);
  if (!path) return shifted(path.error, lead);

  EditLine parsed{std::move(*path.result), std::nullopt};
  if (equals != std::string_view::npos) {
    const std::string_view rest = content.substr(equals + 1);
    const std::string_view valueText = trim(rest);
    Parsed<Value> value = parseValue(valueText);
    if (!value) {
      // The value's offset adds the leading blanks, the path part, the '=' and the blanks before
      // the value. For the line   A = "x the offset is 2 + 2 + 1 + 1 = 6, so the unclosed quote at
      // value column 1 is reported at column 7.
      const std::size_t valueStart = lead + equals + 1 + static_cast<std::size_t>(valueText.data() - rest.data());
      return shifted(value.error, valueStart);
    }
    parsed.value = std::move(*value.result);
  }
  return {std::optional<EditLine>(std::move(parsed)), {}};
}

}  // namespace pivora::cli
