#pragma once
// The stored form of the project's five paths: forward slashes, and one
// trailing separator removed (the file system's root stays "/").
#include <string>

namespace pivora::studio {

std::string storedProjectPath(std::string path);

}  // namespace pivora::studio
