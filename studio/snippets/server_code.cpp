/*
 * Builds the whole server-side code for a project. ServerCodeWriter emits the creation of the root
 * object and its property lines, then each top-level group with its items, recursing into groups
 * nested under items, and last the property lines of the menu bar and the two fonts. Each group
 * level has one variable, declared at the first group written at that level, and all items share
 * one variable declared at the first item; later uses only reassign them.
 */
#include "studio/snippets/server_code.h"

#include <array>

#include "studio/snippets/property_lines.h"

namespace pivora::studio {

namespace {

// One flag per group level; groups nested deeper are not written.
constexpr int kLevelFlags = 200;
// Levels start at 1, so index 0 of groupDeclared_ stays unused and level 199 is the deepest
// written.
constexpr int kDeepestLevel = kLevelFlags - 1;

class ServerCodeWriter {
 public:
  ServerCodeWriter(QVPivora& root, CodeLanguage language, bool highlight)
      : root_(root), language_(language), forms_(languageForms(language)) {
    style_.language = language;
    style_.markers = codeMarkers(highlight);
    style_.serverImagePath = root.projectSettings().ServerImagePath.toWide().toUtf8();
    // The name and the prefix are escaped for the page once here, because everywhere else they are
    // spliced into the code unchanged.
    name_ = escapeForPage(root.values().Name.toWide().toUtf8());
    prefix_ = escapeForPage(root.values().GeneratedPrefix.toWide().toUtf8());
    // With the prefix "qvpv" the item variable is "qvpvItem" and the group variables are
    // "qvpvGroup1", "qvpvGroup2" and so on.
    item_ = prefix_ + "Item";
  }

  std::string write() {
    writeRootCreation();
    writeProperties(root_, name_);
    if (QVPivoraGroups* groups = root_.groups()) {
      for (const Ref<QVPivoraGroup>& group : groups->members()) writeGroup(*group, 1);
    }
    out_ += "\r\n";
    writeChild(root_.menuBar(), "MenuBar");
    writeChild(root_.buttonFont(), "ButtonFont");
    writeChild(root_.itemFont(), "ItemFont");
    // After the move out_ is valid but unspecified and the declaration flags stay set, so a second
    // call would not reproduce the text.
    return std::move(out_);
  }

 private:
  std::string kw(std::string_view word) const {
    std::string out(style_.markers.keywordOpen);
    out.append(word).append(style_.markers.keywordClose);
    return out;
  }

  void writeRootCreation() {
    std::string program(style_.markers.stringOpen);
    program.append("\"Quorvel.QVPivora.6\"").append(style_.markers.stringClose);
    // The two scripting languages create the root through Server.CreateObject with the ProgID; the
    // compiled ones construct the class directly.
    switch (language_) {
      case CodeLanguage::JScript:
        out_ += kw("var") + " " + name_ + " = Server.CreateObject(" + program + ");\r\n";
        break;
      case CodeLanguage::VBScript:
        out_ += kw("Dim") + " " + name_ + "\r\n";
        out_ += kw("Set") + " " + name_ + " = Server.CreateObject(" + program + ")\r\n";
        break;
      case CodeLanguage::CSharp:
      case CodeLanguage::Java:
        out_ += "Quorvel.Pivora.Pivora " + name_ + " = " + kw("new") + " Quorvel.Pivora.Pivora();\r\n";
        break;
      case CodeLanguage::VBNet:
        out_ += kw("Dim") + " " + name_ + " " + kw("As New") + " Quorvel.Pivora.Pivora()\r\n";
        break;
      case CodeLanguage::CppCli:
        out_ += "Quorvel::Pivora::Pivora^ " + name_ + " = " + kw("gcnew") + " Quorvel::Pivora::Pivora();\r\n";
        break;
    }
  }

  // The declaration of a variable of `type` ("Group", "Item"): a line of
  // its own in the Basic dialects, a prefix of the assignment elsewhere.
  std::string declaration(const std::string& variable, std::string_view type) const {
    switch (language_) {
      // JScript declares inline with "var" before the assignment; the Basic dialects return a
      // whole Dim line, and the assignment follows on its own line.
      case CodeLanguage::JScript: return kw("var") + " ";
      case CodeLanguage::VBScript: return kw("Dim") + " " + variable + "\r\n";
      case CodeLanguage::CSharp:
      case CodeLanguage::Java: return "Quorvel.Pivora." + std::string(type) + " ";
      case CodeLanguage::VBNet:
        return kw("Dim") + " " + variable + " " + kw("As") + " Quorvel.Pivora." + std::string(type) + "\r\n";
      case CodeLanguage::CppCli: return "Quorvel::Pivora::" + std::string(type) + "^ ";
    }
    // Reached only for a value outside the six enumerators.
    return {};
  }

  // A property that holds an object: "N.Groups", "N.getGroups()", "N->Groups".
  std::string member(const std::string& owner, std::string_view property) const {
    // Java reads object properties through getters: member("Pivora1", "Groups") gives
    // "Pivora1.getGroups()".
    if (forms_.setterCalls) return owner + ".get" + std::string(property) + "()";
    return owner + std::string(forms_.memberAccess) + std::string(property);
  }

  // "G = N.Groups.Add();" and its forms.
  std::string addToCollection(const std::string& variable, const std::string& owner,
                              std::string_view collection) const {
    // In C++/CLI this gives "qvpvGroup1 = Pivora1->Groups->Add();" followed by CRLF.
    return assignment(variable, member(owner, collection) + std::string(forms_.memberAccess) + "Add()");
  }

  std::string assignment(const std::string& variable, const std::string& expression) const {
    // Only VBScript needs "Set" to assign an object reference; VB.NET assigns without it.
    const std::string set = language_ == CodeLanguage::VBScript ? kw("Set") + " " : "";
    return set + variable + " = " + expression + std::string(forms_.statementEnd) + "\r\n";
  }

  void writeGroup(QVPivoraGroup& group, int level) {
    // Groups deeper than level 199 are dropped, together with their items and everything below
    // them.
    if (level > kDeepestLevel) return;
    const std::string variable = prefix_ + "Group" + std::to_string(level);
    out_ += "\r\n";
    // The flags are never reset, so a later group at the same level elsewhere in the tree reuses
    // the variable declared for the first one.
    if (!groupDeclared_[level]) {
      out_ += declaration(variable, "Group");
      groupDeclared_[level] = true;
    }
    if (level == 1) {
      out_ += addToCollection(variable, name_, "Groups");
    } else {
      // A nested group is added through item_, which at this point still holds the item that owns
      // it, because the recursion follows that item's properties directly.
      out_ += assignment(variable, item_ + std::string(forms_.memberAccess) + "AddGroup()");
    }
    writeProperties(group, variable);

    QVPivoraItems* items = group.items();
    // A group without an items collection ends after its own properties.
    if (!items) return;
    for (const Ref<QVPivoraItem>& item : items->members()) {
      out_ += "\r\n";
      if (!itemDeclared_) {
        out_ += declaration(item_, "Item");
        itemDeclared_ = true;
      }
      out_ += addToCollection(item_, variable, "Items");
      writeProperties(*item, item_);
      // The recursion reassigns item_ and deeper group variables, but the next item of this group
      // is added through `variable`, whose level the recursion never touches.
      if (QVPivoraGroup* nested = item->group()) writeGroup(*nested, level + 1);
    }
  }

  void writeChild(PropertyObject* child, std::string_view property) {
    // A missing child is skipped; a present one is reached through the root, as "Pivora1.MenuBar"
    // or, in Java, "Pivora1.getMenuBar()".
    if (child) writeProperties(*child, member(name_, property));
  }

  void writeProperties(PropertyObject& object, const std::string& objectText) {
    for (const std::string& line : propertyLines(object, objectText, style_)) {
      out_ += line;
      out_ += "\r\n";
    }
  }

  QVPivora& root_;
  CodeLanguage language_;
  // Refers to an entry of the static kForms table, so it stays valid for the writer's whole life.
  const LanguageForms& forms_;
  PropertyLineStyle style_;
  std::string name_;
  std::string prefix_;
  std::string item_;
  std::array<bool, kLevelFlags> groupDeclared_{};
  bool itemDeclared_ = false;
  std::string out_;
};

}  // namespace

std::string serverCode(QVPivora& root, CodeLanguage language, bool highlight) {
  return ServerCodeWriter(root, language, highlight).write();
}

}  // namespace pivora::studio
