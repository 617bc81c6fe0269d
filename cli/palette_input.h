#pragma once

// The input of the commands that take a palette file of any format: its bytes, or its gradients.

#include "format_registry.h"

#include <optional>
#include <string>
#include <vector>

namespace sfumatrix::cli {

// The bytes of a file ("-": standard input), at most kMaxImportBytes;
// nullopt when they cannot be had (already reported).
std::optional<std::string> InputBytes(const std::string& path);

// Every gradient of a palette file of any format the registry reads, in the
// format `from` names or the one ReadRecognised picks;
// nullopt when refused (already reported).
std::optional<std::vector<formats::NamedGradient>> ReadGradients(const std::string& path,
                                                                  const formats::FileFormat* from);

} // namespace sfumatrix::cli
