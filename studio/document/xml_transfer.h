#pragma once
// The XML form of a project (.pvx) through the converter component: an
// import reads the XML into a state file that the model then loads; an
// export saves the model's state and has the converter write it as XML. The
// temporary state file is deleted whatever happens.
#include <string>

#include "model/objects/root.h"

namespace pivora::studio {

// Loads `xmlFile` into `root` by way of `temporaryFile`.
HRESULT importXml(const std::string& xmlFile, const std::string& temporaryFile, QVPivora& root);
// Writes `root` to `xmlFile` by way of `temporaryFile`.
HRESULT exportXml(QVPivora& root, const std::string& temporaryFile, const std::string& xmlFile);

}  // namespace pivora::studio
