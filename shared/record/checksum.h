#pragma once
// The checksum that tells file contents apart: the merge journal's "before" marks and the
// installation image's list.
#include <string>
#include <string_view>

namespace record {

// A 64-bit FNV-1a hash of the bytes, 16 hex digits.
std::string Checksum(std::string_view bytes);

}  // namespace record
