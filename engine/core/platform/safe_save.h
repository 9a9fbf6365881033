#pragma once
// Writing a file that must survive a crash or a full disk: the bytes go to
// "path.tmp" in the same folder, which is flushed to the disk and then renamed
// over the path. Until the rename the old file is untouched, and the rename
// swaps the whole file at once.
#include <string>
#include <string_view>

namespace plat {

// On any failure the temporary is removed, the old file stays as it was, one
// line goes to standard error and the answer is false. The folder must exist.
bool saveFileSafely(const std::string& path, std::string_view bytes);

}  // namespace plat
