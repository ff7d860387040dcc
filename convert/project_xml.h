#pragma once
// The XML form of a project (.pvx): every persisted property of every object
// by name, objects nested as in the tree, lossless in both directions. Texts
// that are not plain UTF-8 (or hold characters XML cannot carry) are written
// in hexadecimal so that their bytes survive.
#include <string>
#include <string_view>

#include "model/objects/root.h"

namespace pivora::convert {

// The project held by `root` as an XML document (UTF-8).
HRESULT writeProjectXml(QVPivora& root, std::string& xml);
// Rebuilds `root`'s content from an XML document. A malformed document fails
// with E_FAIL; values are stored as written, without the setters' checks.
HRESULT readProjectXml(std::string_view xml, QVPivora& root);

}  // namespace pivora::convert
