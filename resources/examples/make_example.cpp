// Writes the bundled example project (example.pvs) with the model's own
// operations: a small site menu with a nested group. Run it after a change
// to the model's state file and commit the result.
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "model/objects/root.h"

namespace {

using pivora::QVPivoraGroup;
using pivora::QVPivoraItem;
using pivora::Ref;
using pivora::Variant;
using pivora::WideText;

// Caption and URL are given as UTF-8 and converted with WideText::fromUtf8.
struct Entry {
  const char* caption;
  const char* url;
};

// Add gets an empty Variant, so its Index argument is left empty. A failed Add returns null, while
// the results of put_Caption and put_URL are not checked.
Ref<QVPivoraItem> addItem(QVPivoraGroup& group, const Entry& entry) {
  Ref<QVPivoraItem> item;
  if (pivora::failed(group.items()->Add(Variant(), item.put()))) return nullptr;
  item->put_Caption(WideText::fromUtf8(entry.caption));
  item->put_URL(WideText::fromUtf8(entry.url));
  return item;
}

// Items are added in list order, and a failed item is skipped silently. A null result means the
// group itself could not be added.
Ref<QVPivoraGroup> addGroup(pivora::QVPivora& root, const char* caption, std::initializer_list<Entry> items) {
  Ref<QVPivoraGroup> group;
  if (pivora::failed(root.groups()->Add(Variant(), group.put()))) return nullptr;
  group->put_Caption(WideText::fromUtf8(caption));
  for (const Entry& e : items) addItem(*group, e);
  return group;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.pvs\n", argv[0]);
    return 2;
  }
  Ref<pivora::QVPivora> root = pivora::QVPivora::create();
  addGroup(*root, "Home", {{"Welcome", "./index.htm"}, {"News", "./news.htm"}});
  Ref<QVPivoraGroup> products =
      addGroup(*root, "Products", {{"Designer", "./designer.htm"}, {"Runtime", "./runtime.htm"}});
  // products is null if its Add failed, so the nested group is built only under an existing group:
  // "Older Releases" gets an empty URL and, through AddGroup, a group with two items.
  if (products) {
    Ref<QVPivoraItem> more = addItem(*products, {"Older Releases", ""});
    Ref<QVPivoraGroup> nested;
    if (more && pivora::succeeded(more->AddGroup(nested.put()))) {
      addItem(*nested, {"Version 5", "./v5.htm"});
      addItem(*nested, {"Version 4", "./v4.htm"});
    }
  }
  addGroup(*root, "Support", {{"Knowledge Base", "./kb.htm"}, {"Downloads", "./downloads.htm"},
                              {"Contact", "./contact.htm"}});
  // A failure prints the HRESULT as 8 hex digits and exits with 1, while a wrong argument count
  // exits with 2 before anything is built.
  const pivora::HRESULT code = root->SaveState(WideText::fromUtf8(argv[1]));
  if (pivora::failed(code)) {
    std::fprintf(stderr, "could not write %s: 0x%08x\n", argv[1], static_cast<unsigned>(code));
    return 1;
  }
  return 0;
}
